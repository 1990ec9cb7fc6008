#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/framework/BaseUIBehaviour.h"

namespace engine {
class PointerEventTrigger;
}

namespace game {

class BaseButton;

/// Turns a held button into a repeating one: after `_firstDelay` seconds of holding the button clicks,
/// and it clicks again `_repeatDelay` seconds after each time its screen sets it interactable. A screen
/// that redraws its button after every click therefore buys once per `_repeatDelay` while the player holds
/// and can afford it, and stops by itself when the button turns non-interactable.
///
/// Placed by content beside a `BaseButton` on the same object. The first enabling finds the button and
/// hooks a pointer trigger on the object (press starts, release and exit stop); the engine's per-frame
/// update counts the delay. Every repeated click goes through the button's full click path, which checks
/// the button again at that moment; a repeat also needs the engine button to take input right then (its
/// window not closing or covered). Repeating stops on release, on pointer exit, when the button turns
/// non-interactable, when the object is switched off and when any window starts closing. The engine click
/// that comes with the release after a repeated click is swallowed, so the press does not buy once more.
class ButtonClickRepeater final : public engine::ComponentOf<ButtonClickRepeater, BaseUIBehaviour> {
public:
    enum class State {
        WaitingForInitialization = 0,
        Waiting = 1,
        WaitingFirstDelay = 2,
        WaitingRepeatDelay = 3,
        Disabled = 4
    };

    ButtonClickRepeater();
    template <class V>
    void Fields(V& v) {
        BaseUIBehaviour::Fields(v);
        v(_firstDelay);
        v(_repeatDelay);
    }

    // Editor values.
    /// Seconds of holding before the first repeated click.
    float _firstDelay = 0.8f;
    /// Seconds between later repeated clicks.
    float _repeatDelay = 0.2f;

    /// While set, nothing repeats until the next press.
    bool Break = false;

    State GetState() const { return _state; }
    /// Seconds left before the next repeated click; below 0 once a click has used it up.
    float LeftDelay() const { return _leftDelay; }
    /// The button on the same object, once found.
    BaseButton* Button() const { return _baseButton.Get(); }
    /// Stops repeating until the next press.
    void Reset() { Break = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float deltaTime) override;

private:
    void Initialize();
    void OnStart();
    void OnEnd();
    void OnInteractableChanged();
    void OnWindowClosing();

    engine::Ref<BaseButton> _baseButton;
    engine::Ref<engine::PointerEventTrigger> _trigger;
    State _state = State::WaitingForInitialization;
    float _leftDelay = 0.0f;
    engine::Event<>::Subscription _interactableSubscription;
    engine::Event<>::Subscription _interruptSubscription;
    engine::Event<>::Subscription _downSubscription;
    engine::Event<>::Subscription _upSubscription;
    engine::Event<>::Subscription _exitSubscription;
};

}  // namespace game
