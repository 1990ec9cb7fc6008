/*
 * Tests a screen point against clipping by climbing from an object to its root and stopping at the
 * first enabled mask whose world rectangle does not contain the point.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {

bool RectMask::Shows(const engine::GameObject& object, Vector2 screenPoint) {
    for (const engine::Transform* t = &object.Transform(); t != nullptr; t = t->Parent()) {
        const engine::GameObject& holder = t->GameObject();
        const RectMask* mask = holder.GetComponent<RectMask>();
        if (mask == nullptr || !mask->Enabled()) continue;
        const engine::RectTransform* rect = holder.GetRectTransform();
        // A mask on an object without a rectangle clips nothing.
        if (rect != nullptr && !rect->WorldRect().Contains(screenPoint)) return false;
    }
    return true;
}

}  // namespace engine
