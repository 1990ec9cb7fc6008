/*
 * Clamps the fill amount and samples the sprite's alpha under a point, going from screen to
 * rectangle to pixel coordinates.
 */
#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN fails the first comparison and lands on 0; 1.5 passes it, fails the second and becomes
    // 1.
    _fillAmount = amount > 0.0f ? (amount < 1.0f ? amount : 1.0f) : 0.0f;
}

std::optional<bool> Image::IsTransparentAt(Vector2 screenPoint) const {
    if (_sprite == nullptr || !_sprite->Readable()) return std::nullopt;
    const RectTransform* rect = GameObject().GetRectTransform();
    if (rect == nullptr) return false;
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPoint(*rect, screenPoint);
    if (!local) return false;
    const std::optional<PixelPoint> pixel =
        RectTransformUtility::LocalPointToPixel(*rect, *local, _sprite->width, _sprite->height);
    if (!pixel) return false;
    return _sprite->AlphaAt(pixel->x, pixel->y) == 0;
}

}  // namespace engine
