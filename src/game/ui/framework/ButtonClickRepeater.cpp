#include "game/ui/framework/ButtonClickRepeater.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputGroup.h"
#include "engine/ui/PointerEventTrigger.h"
#include "game/core/Context.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"

namespace game {

ButtonClickRepeater::ButtonClickRepeater() {
    WantUpdate(true);
}

void ButtonClickRepeater::OnEnable() {
    if (_state == State::WaitingForInitialization) {
        Initialize();
        return;
    }
    _state = State::Waiting;
}

void ButtonClickRepeater::Initialize() {
    BaseButton* button = GetComponent<BaseButton>();
    if (button == nullptr) {
        _state = State::Disabled;
        return;
    }
    _baseButton = button;
    _interactableSubscription =
        engine::Event<>::Subscription(button->InteractableChangedEvent, [this] { OnInteractableChanged(); });
    // A window that starts closing takes the finger away from whatever it held.
    if (Context::TryCurrent() != nullptr) {
        _interruptSubscription =
            engine::Event<>::Subscription(BaseWindow::InterruptInputEvent(), [this] { OnWindowClosing(); });
    }
    _state = State::Waiting;
    engine::PointerEventTrigger* trigger = GetComponent<engine::PointerEventTrigger>();
    if (trigger == nullptr) trigger = &GameObject().AddComponent<engine::PointerEventTrigger>();
    _trigger = trigger;
    _downSubscription =
        engine::Event<>::Subscription(trigger->EntryFor(engine::PointerEventType::PointerDown), [this] { OnStart(); });
    _upSubscription =
        engine::Event<>::Subscription(trigger->EntryFor(engine::PointerEventType::PointerUp), [this] { OnEnd(); });
    _exitSubscription =
        engine::Event<>::Subscription(trigger->EntryFor(engine::PointerEventType::PointerExit), [this] { OnEnd(); });
}

void ButtonClickRepeater::OnDisable() {
    if (_state != State::Disabled && _state != State::WaitingForInitialization) _state = State::Waiting;
}

void ButtonClickRepeater::OnDestroy() {
    _interactableSubscription.Reset();
    _interruptSubscription.Reset();
    _downSubscription.Reset();
    _upSubscription.Reset();
    _exitSubscription.Reset();
}

void ButtonClickRepeater::OnStart() {
    if (_state == State::Disabled) return;
    Break = false;
    _state = State::WaitingFirstDelay;
    _leftDelay = _firstDelay;
    // A press that ended off the button after a repeat never got its engine click; its swallow flag must
    // not eat this press's click.
    if (BaseButton* button = _baseButton.Get()) button->SkipEngineButtonClickCallback = false;
}

void ButtonClickRepeater::OnEnd() {
    if (_state == State::WaitingFirstDelay || _state == State::WaitingRepeatDelay) _state = State::Waiting;
}

void ButtonClickRepeater::OnWindowClosing() {
    // The closing window has already left the open list. A repeater outside any window stops on every
    // close, as the whole input is interrupted then.
    const BaseWindow* window = GameObject().GetComponentInParent<BaseWindow>();
    if (window != nullptr) {
        const std::vector<BaseWindow*> open = BaseWindow::AllOpened();
        if (std::find(open.begin(), open.end(), window) != open.end()) return;
    }
    OnEnd();
}

void ButtonClickRepeater::OnInteractableChanged() {
    if (_state == State::Disabled || _state == State::WaitingForInitialization) return;
    BaseButton* button = _baseButton.Get();
    if (button != nullptr && button->Interactable()) {
        _leftDelay = _repeatDelay;
    } else {
        _state = State::Waiting;
    }
}

void ButtonClickRepeater::Update(float deltaTime) {
    if (Break) return;
    if (_state != State::WaitingFirstDelay && _state != State::WaitingRepeatDelay) return;
    if (_leftDelay < 0.0f) return;
    _leftDelay -= deltaTime;
    if (_leftDelay > 0.0f) return;
    BaseButton* button = _baseButton.Get();
    if (button == nullptr) return;
    // The delay is used up before the click: only a redraw during the click arms the next one, so a delay
    // that lands exactly on 0 cannot fire twice.
    _leftDelay = -1.0f;
    // The purchase is checked when it fires, not when the press began: the button must still take input
    // now (interactable, shown, its window neither closing nor covered).
    const engine::Button* engineButton = button->EngineButton();
    if (engineButton == nullptr || !engineButton->IsInteractable() ||
        !engine::InputGroup::AllowsRays(button->GameObject())) {
        _state = State::Waiting;
        return;
    }
    button->Click();
    button->SkipEngineButtonClickCallback = true;
}

}  // namespace game
