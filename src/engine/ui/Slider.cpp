/*
 * Routes value and range changes through SetValue, which clamps, stretches the fill and then
 * notifies listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) {
    // NaN fails this comparison and so takes the minimum.
    float clamped = value >= _minValue ? value : _minValue;
    if (clamped > _maxValue) clamped = _maxValue;
    if (clamped == _value) {
        // The range may have moved around an unchanged value: 5 fills half of 0..10 but a quarter
        // of 0..20.
        UpdateFill();
        return;
    }
    _value = clamped;
    UpdateFill();
    OnValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    const float range = _maxValue - _minValue;
    return range > 0.0f ? (_value - _minValue) / range : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(_minValue + (_maxValue - _minValue) * fraction);
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    // A reversed range collapses to minValue, where NormalizedValue gives 0.
    _maxValue = maxValue >= minValue ? maxValue : minValue;
    SetValue(_value);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    UpdateFill();
}

void Slider::UpdateFill() {
    RectTransform* fill = _fillRect.Get();
    if (fill == nullptr) return;
    fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
    fill->SetAnchorMax({NormalizedValue(), fill->AnchorMax().y});
}

}  // namespace engine
