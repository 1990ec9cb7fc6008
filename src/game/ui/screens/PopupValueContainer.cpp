#include "game/ui/screens/PopupValueContainer.h"

#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/GameProgress.h"
#include "game/street/Pool.h"
#include "game/ui/screens/PopupCombo.h"
#include "game/ui/screens/PopupValue.h"
#include "game/ui/screens/PopupWatch.h"

namespace game {

PopupValueContainer::PopupValueContainer() = default;

PopupValueContainer::~PopupValueContainer() = default;

void PopupValueContainer::Init() {
    if (IsNotInitialized()) {
        Pool::Spawn<PopupValue>(POPUP_WARM_UP);
        Pool::Spawn<PopupCombo>(COMBO_WARM_UP);
        _timer = std::make_shared<GameProgress>(GameParamType::Timer, HIDE_TIME, true);
        _zeroTimer = std::make_shared<GameProgress>(GameParamType::Timer, RESET_TIME, true);
        _timer->Pause();
        _zeroTimer->Pause();
        _timerDone = engine::Event<>::Subscription(_timer->CompletedEvent, [this] { ComboComplete(); });
        _zeroTimerDone = engine::Event<>::Subscription(_zeroTimer->CompletedEvent, [this] { ClearCombo(); });
    }
    BaseWindow::Init();
    // Never opened: the layer is on for the whole game although its state stays closed.
    GameObject().SetActive(true);
}

void PopupValueContainer::UpdateMe(float deltaTime) {
    // Paused timers ignore the time, so only a running combo counts down.
    if (_timer) _timer->Change(static_cast<double>(deltaTime));
    if (_zeroTimer) _zeroTimer->Change(static_cast<double>(deltaTime));
    BaseWindow::UpdateMe(deltaTime);
}

void PopupValueContainer::Show(PopupValueType type, engine::Vector2 viewportPos, double value, bool isBlink) {
    PopupValue* popup = Pool::Pop<PopupValue>(&Transform(), true);
    if (popup == nullptr) return;
    popup->Show(type, CalculateToScreen(viewportPos), value, isBlink);
    PopupWatch::Tell(EnumName(type), popup->Label(), popup->GetRectTransform());
}

void PopupValueContainer::ShowCombo(engine::Vector3 viewportPos) {
    if (!_timer || !_zeroTimer) return;
    _timer->SetValue(0.0, true);
    _zeroTimer->SetValue(0.0, true);
    ++_countOfCombo;
    if (_popupCombo == nullptr) {
        _timer->Play();
        _zeroTimer->Play();
        _popupCombo = Pool::Pop<PopupCombo>(&Transform(), true);
    }
    if (_combo < _maxCombo) ++_combo;
    if (PopupCombo* popup = _popupCombo.Get()) {
        popup->ComboHit(CalculateToScreen({viewportPos.x, viewportPos.y}), _combo, _countOfCombo, true);
        PopupWatch::Tell("Combo", popup->MultiplierLabel() + " " + popup->CountLabel(), popup->GetRectTransform());
    }
}

engine::Vector2 PopupValueContainer::CalculateToScreen(engine::Vector2 pos) const {
    const engine::RectTransform* canvas = _canvasRect.Get();
    if (canvas == nullptr) canvas = GameObject().GetRectTransform();
    if (canvas == nullptr) return pos;
    const engine::Rect rect = canvas->GetRect();
    return {rect.width * pos.x - rect.width * 0.5f, rect.height * pos.y - rect.height * 0.5f};
}

PopupCombo* PopupValueContainer::ComboPopup() const {
    return _popupCombo.Get();
}

void PopupValueContainer::ComboComplete() {
    if (PopupCombo* popup = _popupCombo.Get()) popup->OnAnimPlayed();
    _popupCombo = nullptr;
    _timer->Pause();
}

void PopupValueContainer::ClearCombo() {
    _countOfCombo = 0;
    _combo = 1;
    _zeroTimer->Pause();
}

}  // namespace game
