#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/BaseUIBehaviour.h"
#include "game/ui/screens/BubbleTypes.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

/// One icon of a reward burst: it bursts out of the point the reward came from to a random point nearby
/// (easing out), waits a moment, then flies to the HUD counter of the resource (easing in).
///
/// Pooled (30 are warmed up by `ResourceBubblesContainer::Init`). The container takes one per bubble,
/// sets it up with the `Set…` calls and `Redraw`, and gets `OnEventCompleted` when the flight has ended;
/// it then returns the bubble to the pool. The bubble stays hidden until its first tween starts (after its
/// stagger delay). Positions are world positions of the overlay (screen pixels). Its tweens run on the
/// frame loop's clock.
class ResourceBubbleUI final : public engine::ComponentOf<ResourceBubbleUI, BaseUIBehaviour> {
public:
    enum class Phase { First = 0, Second = 1 };

    ResourceBubbleUI() = default;
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_image);
    }

    /// Raised when the flight to the target has ended.
    engine::Event<ResourceBubbleUI*> OnEventCompleted;

    // Editor values.
    /// The icon.
    engine::Ref<engine::Image> _image;

    ResourceBubbleUI& SetTimings(float firstPhaseDuration, float secondPhaseDuration, float secondPhaseDelay);
    /// Starts and scatters at `start` (until `SetRange`), flies to `target`; placed at `start`, scale 1, hidden.
    ResourceBubbleUI& SetPositions(engine::Vector2 start, engine::Vector2 target);
    /// Scatters to a random point within `range` of the start.
    ResourceBubbleUI& SetRange(int range);
    /// Delays the running phase tween (only before it has started).
    ResourceBubbleUI& SetDelay(float delay);
    /// Starts the scatter phase with no delay.
    ResourceBubbleUI& Play();
    /// The icon of the kind: the card's avatar for `Card` (`value` is the card id), "Box" for `Box`,
    /// "Icon{kind}" for the currencies and skulls; `Star` keeps its icon.
    ResourceBubbleUI& Redraw(BubbleTypes type, double value);
    /// Ends the flight now: kills the tween and raises `OnEventCompleted`.
    void OnCompleted();

    Phase CurrentPhase() const { return _phase; }
    engine::Vector2 StartMovePos() const { return _startMovePos; }
    engine::Vector2 MiddlePos() const { return _middlePos; }
    engine::Vector2 TargetPos() const { return _targetPos; }
    bool IsFlying() const { return _tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    void StartPhase(float duration, float delay);
    void OnPhaseEnded();
    void ApplyProgress();
    /// The avatar of the card with this id. The card catalogue and its avatars arrive with the cards; until
    /// then every card shows the catalogue's placeholder.
    static std::shared_ptr<const engine::Sprite> CardAvatar(int cardId);

    engine::Vector2 _startMovePos;
    engine::Vector2 _middlePos;
    engine::Vector2 _targetPos;
    engine::Vector2 _delta;
    Phase _phase = Phase::First;
    float _progress = 0.0f;
    float _firstPhaseDuration = 0.2f;
    float _secondPhaseDelay = 0.2f;
    float _secondPhaseDuration = 0.2f;
    engine::Tween _tween;
};

}  // namespace game
