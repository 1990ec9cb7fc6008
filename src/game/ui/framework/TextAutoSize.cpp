/*
 * Measures a label and sizes the target panel to match. `SetText` does this immediately, while
 * enabling the component only raises a flag that the next `UpdateLayout` consumes. Both paths end
 * in `UpdateSize`, which rounds, adds margins and offset, applies the bounds and then sets the two
 * axes, and which does nothing unless both label and target exist.
 */
#include "game/ui/framework/TextAutoSize.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace text_auto_size_detail {

// 101.2 halves to 50.6, rounds up to 51 and gives 102; an even 100 stays 100.
float RoundUpToEven(float value) {
    return std::ceil(value * 0.5f) * 2.0f;
}

// With a minimum of 100 and a maximum of 200, 300 becomes 200 and 40 becomes 100.
float Bound(float value, float minimum, float maximum) {
    if (maximum > 0.0f && maximum < value) return maximum;
    if (minimum > 0.0f && minimum > value) return minimum;
    return value;
}

}  // namespace text_auto_size_detail

std::string TextAutoSize::Text() const {
    const engine::Text* label = _text.Get();
    return label != nullptr ? label->GetText() : std::string();
}

void TextAutoSize::SetText(std::string text) {
    engine::Text* label = _text.Get();
    if (label == nullptr) return;
    label->SetText(std::move(text));
    // The mesh is refreshed before measuring so the size reflects the new text, and again
    // afterwards because the panel may have changed size.
    label->ForceMeshUpdate();
    UpdateSize();
    label->ForceMeshUpdate();
}

void TextAutoSize::Start() {
    if (_renderQueue != 0) {
        if (engine::Text* label = _text.Get()) label->SetRenderQueue(_renderQueue);
    }
}

void TextAutoSize::UpdateLayout() {
    if (!_isEnable) return;
    // Cleared first, so each enable leads to at most one resize here.
    _isEnable = false;
    UpdateSize();
}

void TextAutoSize::UpdateSize() {
    namespace d = text_auto_size_detail;
    engine::Text* label = _text.Get();
    engine::RectTransform* target = _targetRect.Get();
    if (label == nullptr || target == nullptr) return;

    const bool boxed = _maxSize.x != 0.0f || _maxSize.y != 0.0f;
    // Only the maximum width enters the measuring box; the maximum height takes effect later,
    // through `Bound`.
    const engine::Vector2 box =
        boxed ? engine::Vector2{_maxSize.x > 0.0f ? _maxSize.x : 0.0f, 0.0f} : engine::Vector2{};
    const engine::Vector2 measured = label->PreferredSize(box);
    float width = d::RoundUpToEven(measured.x);
    float height = d::RoundUpToEven(measured.y);

    const engine::Transform* parent = label->Transform().Parent();
    const engine::RectTransform* labelRect = label->GameObject().GetRectTransform();
    if (parent != nullptr && parent == target && labelRect != nullptr) {
        // Absolute values, because the right offset of an inset label is negative: offsets 10 and
        // -10 add 20.
        width += std::fabs(labelRect->OffsetMin().x) + std::fabs(labelRect->OffsetMax().x);
    }
    width += _offset.x;
    height += _offset.y;
    // Bounded last, so margins and offset count towards the limits: 102 + 20 + 8 = 130 becomes 120
    // under a maximum of 120.
    width = d::Bound(width, _minSize.x, _maxSize.x);
    height = d::Bound(height, _minSize.y, _maxSize.y);

    target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace game
