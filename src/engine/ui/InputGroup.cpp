#include "engine/ui/InputGroup.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace input_group_detail {

// Walks up from the object; the first group that says no, or a group that ignores its parents, decides.
template <class Allows>
bool WalkGroups(const engine::GameObject& object, Allows allows) {
    std::vector<InputGroup*> groups;
    for (const engine::Transform* t = &object.Transform(); t != nullptr; t = t->Parent()) {
        t->GameObject().GetComponents(groups);
        bool stop = false;
        for (const InputGroup* group : groups) {
            if (!group->Enabled()) continue;
            if (!allows(*group)) return false;
            if (group->IgnoreParentGroups()) stop = true;
        }
        if (stop) return true;
    }
    return true;
}

}  // namespace input_group_detail

bool InputGroup::AllowsRays(const engine::GameObject& object) {
    return input_group_detail::WalkGroups(object, [](const InputGroup& g) { return g.BlocksRaycasts(); });
}

bool InputGroup::AllowsInteraction(const engine::GameObject& object) {
    return input_group_detail::WalkGroups(object, [](const InputGroup& g) { return g.Interactable(); });
}

}  // namespace engine
