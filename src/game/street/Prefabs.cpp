/*
 * Builds templates from registered builders and indexes them by run-time type. Registration only
 * queues a builder until `Init` has succeeded; later ones are built and indexed at once. `Single`
 * and `Group` start `Init` on demand, whereas `All` and `IsValid` look only at what is already
 * built.
 */
#include "game/street/Prefabs.h"

#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/Context.h"
#include "game/core/EngineServices.h"

namespace game {

namespace prefabs_detail {

struct Registration {
    std::string name;
    std::function<BaseBehaviour*(engine::GameObject& root)> build;
    bool built = false;
};

struct PrefabsState {
    std::vector<Registration> registrations;
    std::vector<engine::Ref<BaseBehaviour>> prefabs;
    bool initialized = false;
    // Looked up by type only, never walked into the game's logic.
    std::map<std::type_index, engine::Ref<BaseBehaviour>> single;
    // Types with two or more templates; such a type has no entry in `single`.
    std::map<std::type_index, std::vector<engine::Ref<BaseBehaviour>>> groups;
};

PrefabsState& State() {
    return Context::Current().Get<PrefabsState>();
}

engine::GameObject& TemplatesRoot(engine::Scene& scene) {
    if (engine::GameObject* root = scene.FindRoot(Prefabs::TEMPLATES_ROOT)) return *root;
    // Made as the screen templates make it, so whichever comes first serves both.
    engine::GameObject& root = scene.CreateGameObject(Prefabs::TEMPLATES_ROOT, nullptr, true);
    root.SetActive(false);
    return root;
}

void BuildPending(PrefabsState& state) {
    engine::Scene& scene = EngineServices::GetScene();
    // By index: a builder may register a further template.
    for (std::size_t i = 0; i < state.registrations.size(); ++i) {
        if (state.registrations[i].built) continue;
        // Set before the builder runs, because a builder that registers another template after
        // `Init` re-enters this function and would otherwise build this one again.
        state.registrations[i].built = true;
        engine::GameObject& root =
            scene.CreateGameObject(state.registrations[i].name, &TemplatesRoot(scene).Transform());
        state.prefabs.emplace_back(state.registrations[i].build(root));
    }
}

void BuildCaches(PrefabsState& state) {
    state.single.clear();
    state.groups.clear();
    bool hasNull = false;
    for (const engine::Ref<BaseBehaviour>& item : state.prefabs)
        hasNull = hasNull || item.Get() == nullptr;
    // The indexing loop dereferences each item, so nulls must be gone first. One error is logged
    // however many there are.
    if (hasNull) {
        engine::Log::Error("Prefabs asset has null entries");
        std::vector<engine::Ref<BaseBehaviour>> kept;
        for (const engine::Ref<BaseBehaviour>& item : state.prefabs) {
            if (item.Get() != nullptr) kept.push_back(item);
        }
        state.prefabs = std::move(kept);
    }
    for (const engine::Ref<BaseBehaviour>& item : state.prefabs) {
        const BaseBehaviour& component = *item.Get();
        // Taken through a reference, this gives the most derived type, so a lookup by a base class
        // does not find the template.
        const std::type_index type(typeid(component));
        // Groups are checked first. With three templates of one type, the first goes to `single`,
        // the second moves both into a group, and the third joins it here instead of landing in
        // `single` again.
        auto group = state.groups.find(type);
        if (group != state.groups.end()) {
            group->second.push_back(item);
            continue;
        }
        auto single = state.single.find(type);
        if (single != state.single.end()) {
            state.groups[type] = {single->second, item};
            state.single.erase(single);
            continue;
        }
        state.single[type] = item;
    }
}

PrefabsState& Ready() {
    PrefabsState& state = State();
    if (!state.initialized) Prefabs::Init();
    return state;
}

}  // namespace prefabs_detail

void Prefabs::RegisterImpl(std::string name, std::function<BaseBehaviour*(engine::GameObject& root)> build) {
    namespace d = prefabs_detail;
    d::PrefabsState& state = d::State();
    state.registrations.push_back(d::Registration{std::move(name), std::move(build), false});
    if (!state.initialized) return;
    d::BuildPending(state);
    d::BuildCaches(state);
}

bool Prefabs::Init() {
    namespace d = prefabs_detail;
    d::PrefabsState& state = d::State();
    if (state.initialized) return true;
    // Nothing has been built at this point, so a failed call can simply be repeated later.
    if (state.registrations.empty() || !EngineServices::Available()) return false;
    d::BuildPending(state);
    // Set only after building: a builder that registers more during the first build just queues
    // it, and the running loop picks it up.
    state.initialized = true;
    d::BuildCaches(state);
    return true;
}

bool Prefabs::IsInitialized() {
    return prefabs_detail::State().initialized;
}

bool Prefabs::IsValid(std::vector<std::string>& errors) {
    bool valid = true;
    for (const engine::Ref<BaseBehaviour>& item : prefabs_detail::State().prefabs) {
        if (item.Get() != nullptr) continue;
        errors.emplace_back("Missing prefab!");
        valid = false;
    }
    return valid;
}

std::vector<BaseBehaviour*> Prefabs::All() {
    std::vector<BaseBehaviour*> out;
    for (const engine::Ref<BaseBehaviour>& item : prefabs_detail::State().prefabs)
        out.push_back(item.Get());
    // Templates destroyed since the last indexing come back as null pointers.
    return out;
}

// Null also for a type with several templates, which only `Group` finds.
BaseBehaviour* Prefabs::Single(const std::type_info& type) {
    prefabs_detail::PrefabsState& state = prefabs_detail::Ready();
    auto found = state.single.find(std::type_index(type));
    return found != state.single.end() ? found->second.Get() : nullptr;
}

// The pointer leads into the index, which is cleared and rebuilt by a registration after `Init`,
// so don't hold it across one. A type with exactly one template gives null.
const std::vector<engine::Ref<BaseBehaviour>>* Prefabs::Group(const std::type_info& type) {
    prefabs_detail::PrefabsState& state = prefabs_detail::Ready();
    auto found = state.groups.find(std::type_index(type));
    return found != state.groups.end() ? &found->second : nullptr;
}

}  // namespace game
