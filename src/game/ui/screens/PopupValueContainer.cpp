/*
 * Turns street events into pooled popups on one layer. Each event ends in `Show` or `ShowCombo`,
 * which convert the viewport point to an anchored one, fill the popup and then report it to
 * `PopupWatch`. A single combo counter is held in `_popupCombo` for the length of a run.
 * `UpdateMe` feeds the timer, and the timer's completion event leads to `ComboComplete`, which
 * gives the counter back and pauses the timer until the next run.
 */
#include "game/ui/screens/PopupValueContainer.h"

#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/GameProgress.h"
#include "game/street/Pool.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/PopupCombo.h"
#include "game/ui/screens/PopupValue.h"
#include "game/ui/screens/PopupWatch.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace game {

PopupValueContainer::PopupValueContainer() = default;

PopupValueContainer::~PopupValueContainer() = default;

void PopupValueContainer::Init() {
    // Repeated calls must not warm the pool again or replace the timer under a running combo.
    if (IsNotInitialized()) {
        Pool::Spawn<PopupValue>(POPUP_WARM_UP);
        Pool::Spawn<PopupCombo>(COMBO_WARM_UP);
        _timer = std::make_shared<GameProgress>(GameParamType::Timer, HIDE_TIME, true);
        _timer->Pause();
        _timerDone = engine::Event<>::Subscription(_timer->CompletedEvent, [this] { ComboComplete(); });
        _zombieKilled = engine::Event<const ZombieKill&>::Subscription(
            StreetEvents::ZombieKilled(), [this](const ZombieKill& kill) { OnZombieKilled(kill); });
        _comboHit = engine::Event<const ComboStep&>::Subscription(
            StreetEvents::ComboHit(),
            [this](const ComboStep& step) { ShowCombo(step.Viewport, step.Multiplier, step.Count); });
        _bossValueShown = engine::Event<const BossValue&>::Subscription(
            StreetEvents::BossValueShown(),
            [this](const BossValue& value) { Show(value.Type, value.Viewport, value.Value, false); });
    }
    BaseWindow::Init();
    // Never opened: the layer is on for the whole game although its state stays closed.
    GameObject().SetActive(true);
}

void PopupValueContainer::UpdateMe(float deltaTime) {
    // A paused timer ignores the time, so only a counter on screen counts down.
    if (_timer) _timer->Change(static_cast<double>(deltaTime));
    BaseWindow::UpdateMe(deltaTime);
}

void PopupValueContainer::Show(PopupValueType type, engine::Vector2 viewportPos, double value, bool isBlink) {
    PopupValue* popup = Pool::Pop<PopupValue>(&Transform(), true);
    if (popup == nullptr) return;
    popup->Show(type, CalculateToScreen(viewportPos), value, isBlink);
    // Told after the popup's `Show`, so the label already holds the new text.
    PopupWatch::Tell(EnumName(type), popup->Label(), popup->GetRectTransform());
}

void PopupValueContainer::ShowCombo(engine::Vector2 viewportPos, int multiplier, int count) {
    // The timer is made in `Init`; a combo hit before that is ignored.
    if (!_timer) return;
    // Every hit starts the quiet time over: with hits at 0 s and 0.4 s the counter stays until
    // about 0.9 s.
    _timer->SetValue(0.0, true);
    // An empty reference means no run is on. If the pool gives nothing, it stays empty and the
    // next hit tries again.
    if (_popupCombo == nullptr) {
        _timer->Play();
        _popupCombo = Pool::Pop<PopupCombo>(&Transform(), true);
    }
    if (PopupCombo* popup = _popupCombo.Get()) {
        popup->ComboHit(CalculateToScreen(viewportPos), multiplier, count, true);
        PopupWatch::Tell("Combo", popup->MultiplierLabel() + " " + popup->CountLabel(), popup->GetRectTransform());
    }
}

void PopupValueContainer::OnZombieKilled(const ZombieKill& kill) {
    Show(PopupValueType::Soft, kill.Viewport, kill.Shown, kill.Critical);
    // A coin flies from the kill to the soft counter; the reward layer keeps a crowd's coins to a handful.
    if (GameUI::IsInitialized()) {
        for (ResourceBubblesContainer* bubbles : GameUI::GetAll<ResourceBubblesContainer>())
            bubbles->ShowKillCoin(kill.Viewport);
    }
}

engine::Vector2 PopupValueContainer::CalculateToScreen(engine::Vector2 pos) const {
    const engine::RectTransform* canvas = _canvasRect.Get();
    // Falls back to the layer's own rectangle; with neither, the viewport point comes back
    // unchanged.
    if (canvas == nullptr) canvas = GameObject().GetRectTransform();
    if (canvas == nullptr) return pos;
    const engine::Rect rect = canvas->GetRect();
    // On a 1000 x 500 canvas (0.75, 0.5) becomes (250, 0), and (0.5, 0.5) is the origin.
    return {rect.width * pos.x - rect.width * 0.5f, rect.height * pos.y - rect.height * 0.5f};
}

PopupCombo* PopupValueContainer::ComboPopup() const {
    return _popupCombo.Get();
}

void PopupValueContainer::ComboComplete() {
    if (PopupCombo* popup = _popupCombo.Get()) popup->OnAnimPlayed();
    // Dropping the reference is what marks the run as over, so the next hit takes a counter from
    // the pool and starts the timer again.
    _popupCombo = nullptr;
    _timer->Pause();
}

}  // namespace game
