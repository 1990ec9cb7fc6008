// The screens the game model and the save act on.
#include "game/ui/screens/GameModelScreens.h"

#include <vector>

#include "game/core/Context.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/HudContainer.h"
#include "game/ui/screens/LoadingWindow.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/NewStreetWindow.h"
#include "game/ui/screens/OfflineRewardWindow.h"
#include "game/ui/screens/PopupValueContainer.h"

namespace game {

namespace game_model_screens_detail {

/// The interface root's HUD container; looked up, never made, so a game without an interface has none.
HudContainer* Container() {
    if (!GameUI::IsInitialized()) return nullptr;
    const std::vector<HudContainer*> containers = GameUI::GetAll<HudContainer>();
    return containers.empty() ? nullptr : containers.front();
}

/// The HUD in play; before it opens (the street is built first), the HUD that will open, so the street
/// picture, the shop and the progress bar are ready when it shows.
HUD* HudToRefresh() {
    HudContainer* container = Container();
    if (container == nullptr) return nullptr;
    BaseHud* hud = container->CurrentHud();
    if (hud == nullptr) hud = container->GetHud(1);
    return dynamic_cast<HUD*>(hud);
}

}  // namespace game_model_screens_detail

namespace d = game_model_screens_detail;

GameModelScreens& GameModelScreens::Current() {
    return Context::Current().Get<GameModelScreens>();
}

void GameModelScreens::Bind() {
    if (GameUI::IsInitialized()) _popups = GameUI::Get<PopupValueContainer>();
}

void GameModelScreens::UpdatePopups(float deltaTime) {
    // The value popups keep their own update in their window, run from the game model's frame.
    if (PopupValueContainer* popups = _popups.Get()) popups->UpdateMe(deltaTime);
}

BaseHud* GameModelScreens::Hud() const {
    HudContainer* container = d::Container();
    return container != nullptr ? container->CurrentHud() : nullptr;
}

void GameModelScreens::OpenHud() {
    if (HudContainer* container = d::Container()) container->OpenHud(1);
}

void GameModelScreens::RefreshStore() {
    if (HUD* hud = d::HudToRefresh()) hud->UpdateStore();
}

void GameModelScreens::RefreshStreetPicture() {
    if (HUD* hud = d::HudToRefresh()) hud->ChangeCurrentLocationImage();
}

void GameModelScreens::ShowProgress(std::shared_ptr<GameProgress> progress) {
    if (HUD* hud = d::HudToRefresh()) hud->SetProgress(std::move(progress));
}

void GameModelScreens::SetAttackVignette(bool on) {
    if (HUD* hud = d::HudToRefresh()) hud->SetAttackVignette(on);
}

void GameModelScreens::ShowDailyAdStatus() {
    // The HUD never shows the daily ad piece; the request is kept so the HUD decides.
    if (BaseHud* hud = Hud()) hud->ShowGameplayElements({GamePlayElement::DailyAdStatus});
}

bool GameModelScreens::OfflineWindow(double seconds, StartWindow& window) {
    if (!GameUI::IsInitialized()) return false;
    OfflineRewardWindow* offline = GameUI::Get<OfflineRewardWindow>();
    if (offline == nullptr) return false;
    offline->SetOfflineTime(seconds);
    const engine::Ref<OfflineRewardWindow> ref(offline);
    window = StartWindow{"OfflineRewardWindow",
                         [ref] {
                             if (OfflineRewardWindow* shown = ref.Get()) shown->Open();
                         },
                         &offline->Closed};
    return true;
}

void GameModelScreens::OpenNewStreetWindow() {
    if (NewStreetWindow* window = GameUI::Get<NewStreetWindow>()) window->Open();
}

bool GameModelScreens::LoadingWindowOpen() const {
    LoadingWindow* loading = GameUI::IsInitialized() ? LoadingWindow::GetBeforeInit() : nullptr;
    return loading != nullptr && loading->IsOpen();
}

bool GameModelScreens::CanShowMessages() const {
    return GameUI::IsInitialized();
}

bool GameModelScreens::ShowMessage(const std::string& text) {
    MessageContainer* messages = GameUI::Get<MessageContainer>();
    if (messages == nullptr) return false;
    messages->Show(text);
    return true;
}

}  // namespace game
