#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {

/// A bar that shows a value between a minimum and a maximum by how far its fill rectangle reaches from the
/// left (progress bars, health bars).
///
/// A component content adds with a fill child: setting the value stretches the fill's anchors from 0 to
/// the normalised value along x. The game sets values; the player does not drag them.
class Slider final : public ComponentOf<Slider> {
public:
    template <class V>
    void Fields(V& v) {
        v(_value);
        v(_minValue);
        v(_maxValue);
        v(_fillRect);
    }

    float Value() const { return _value; }
    /// Clamped into [min, max]; NaN reads as the minimum. Raises `OnValueChanged` when the value changes.
    void SetValue(float value);
    /// The value as a fraction of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    /// Sets the range and clamps the value into it.
    void SetRange(float minValue, float maxValue);

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* fill);

    Event<float> OnValueChanged;

private:
    void UpdateFill();

    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    Ref<RectTransform> _fillRect;
};

}  // namespace engine
