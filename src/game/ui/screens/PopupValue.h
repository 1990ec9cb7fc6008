#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/state/PopupValueType.h"
#include "game/ui/framework/BaseUIBehaviour.h"
#include "game/ui/screens/PopupBlink.h"

namespace game {

/// One "+value" label that pops up where a zombie or a boss was hit: it rises 50 units while growing to
/// 1.25 times its size, then sinks back and shrinks, and goes back to the pool after 0.5 s.
///
/// Pooled (60 are warmed up by `PopupValueContainer::Init`); the container takes one from the pool for
/// every hit and calls `Show`. The popup returns itself to the pool when its sequence completes (`Hide`).
/// Its tweens run on the frame loop's clock, so they follow the game's time scale.
class PopupValue final : public engine::ComponentOf<PopupValue, BaseUIBehaviour> {
public:
    /// How high the popup rises above the point it starts from.
    static constexpr float RISE = 50.0f;
    /// Seconds of each half of the pop (up and back).
    static constexpr float HALF_TIME = 0.25f;
    /// Size at the top of the pop, relative to the size it had when shown.
    static constexpr float GROWTH = 1.25f;
    /// A damage popup moves by a whole number in [-DAMAGE_JITTER, DAMAGE_JITTER) on each axis, so hits in a
    /// row do not stack into one label.
    static constexpr int DAMAGE_JITTER = 100;

    PopupValue() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_defaultPos);
        v(_text);
        v(_animation);
    }

    // Editor values.
    /// Where `PlaceAtDefaultPos` puts the popup.
    engine::Vector2 _defaultPos;
    engine::Ref<engine::Text> _text;
    /// The "Blink" clip, played on the label when a hit asks for it.
    PopupBlink _animation;

    /// Shows the popup at `pos` (an anchored position relative to the container's centre).
    void Show(PopupValueType type, engine::Vector2 pos, double value, bool isBlink);
    /// Stops everything, resets the label to white and returns to the pool.
    void Hide();
    /// Stops the sequence and returns to the pool.
    void OnAnimPlayed();
    void PlaceAtPos(engine::Vector2 pos);
    void PlaceAtDefaultPos();
    /// Its rectangle's size.
    engine::Vector2 SizeDelta();

    engine::Vector2 TargetPosition() const { return _targetPosition; }
    /// The label's text, empty without a label.
    const std::string& Label() const;

protected:
    void OnDestroy() override;

private:
    void KillTweens();

    engine::Tween _tween;
    engine::Sequence _sequence;
    engine::Vector2 _targetPosition;
};

}  // namespace game
