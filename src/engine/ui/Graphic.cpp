/*
 * Answers the pointer's hit test, rejecting on the graphic's own state first, so that the
 * rectangle is tested only for enabled ray targets.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!_raycastTarget || !IsActiveAndEnabled()) return false;
    const RectTransform* rect = GameObject().GetRectTransform();
    return rect != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

}  // namespace engine
