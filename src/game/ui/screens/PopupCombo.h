#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/BaseUIBehaviour.h"
#include "game/ui/screens/PopupBlink.h"

namespace game {

/// The combo counter shown while squad and horde kills follow each other: the multiplier ("X3") and the
/// hits of the combo ("(7)").
///
/// Pooled (one is warmed up by `PopupValueContainer::Init`). The container takes it from the pool at the
/// first hit of a combo, calls `ComboHit` on every hit and hands it back with `OnAnimPlayed` when the
/// combo has been quiet for a moment. It stays where the first hit of its run put it.
class PopupCombo final : public engine::ComponentOf<PopupCombo, BaseUIBehaviour> {
public:
    PopupCombo() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_defaultPos);
        v(_comboMultiplicity);
        v(_countOfCombo);
        v(_animation);
    }

    // Editor values.
    engine::Vector2 _defaultPos;
    /// "X{multiplier}".
    engine::Ref<engine::Text> _comboMultiplicity;
    /// "({hits})".
    engine::Ref<engine::Text> _countOfCombo;
    /// The "Blink" clip, played on the multiplier label.
    PopupBlink _animation;

    /// A hit of the combo at `pos` (an anchored position relative to the container's centre); only the first
    /// hit since the popup was taken from the pool places it.
    void ComboHit(engine::Vector2 pos, int combo, int countOfCombo, bool isBlink);
    /// Ends the run and returns to the pool.
    void OnAnimPlayed();
    void PlaceAtPos(engine::Vector2 pos);
    void PlaceAtDefaultPos();
    engine::Vector2 SizeDelta();

    bool IsStarted() const { return _isStarted; }
    engine::Vector2 TargetPosition() const { return _targetPosition; }
    /// The labels' texts, empty without the label.
    const std::string& MultiplierLabel() const;
    const std::string& CountLabel() const;

protected:
    void OnDestroy() override;

private:
    engine::Tween _tween;
    engine::Sequence _sequence;
    engine::Vector2 _targetPosition;
    bool _isStarted = false;
};

}  // namespace game
