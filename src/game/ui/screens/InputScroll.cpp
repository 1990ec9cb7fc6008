#include "game/ui/screens/InputScroll.h"

#include "game/numbers/GameParam.h"
#include "game/state/GameModel.h"
#include "game/street/CarModel.h"
#include "game/street/CarView.h"
#include "game/street/ScrollCameraView.h"

namespace game {

InputScroll::~InputScroll() = default;

void InputScroll::StartMe() {
    TakeGarageTurntable();
    GameModel* game = GameModel::Instance();
    if (game == nullptr) return;
    _carLevel = game->RegionParam(GameParamType::CarLevel);
    // The game model rebuilds the car on the same change before this runs (it subscribed first), so the
    // garage copy read here is the new one.
    _carLevelSubscription = engine::Event<>::Subscription(_carLevel->LevelChanged, [this] { TakeGarageTurntable(); });
}

void InputScroll::TakeGarageTurntable() {
    Release();
    _scrollCamera.Reset();
    GameModel* game = GameModel::Instance();
    CarModel* car = game != nullptr ? game->Car() : nullptr;
    CarView* garage = car != nullptr ? car->GarageVersion() : nullptr;
    if (garage != nullptr) _scrollCamera = garage->ScrollCamera();
}

void InputScroll::OnDrag(engine::PointerEventData& eventData) {
    ScrollCameraView* turntable = _scrollCamera.Get();
    if (turntable != nullptr) turntable->IsInteractable = true;
    OnValueChanged.Invoke(eventData.delta);
    // The turntable turns only while it is started; a copy back in the pool ignores the strip.
    if (turntable != nullptr && turntable->IsActive()) turntable->OnDrag(eventData.delta);
}

void InputScroll::OnEndDrag(engine::PointerEventData&) {
    Release();
}

void InputScroll::OnPointerUp(engine::PointerEventData&) {
    Release();
}

void InputScroll::Release() {
    if (ScrollCameraView* turntable = _scrollCamera.Get()) turntable->IsInteractable = false;
}

}  // namespace game
