// The HUD side of the game model: what the street asks of the HUD it keeps open.
#include "game/state/GameModel.h"

#include <vector>

#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/HudContainer.h"

namespace game {

namespace game_model_hud_detail {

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

}  // namespace game_model_hud_detail

void GameModel::RefreshHudStore() {
    if (HUD* hud = game_model_hud_detail::HudToRefresh()) hud->UpdateStore();
}

void GameModel::RefreshHudStreetPicture() {
    if (HUD* hud = game_model_hud_detail::HudToRefresh()) hud->ChangeCurrentLocationImage();
}

void GameModel::ShowHudProgress() {
    if (HUD* hud = game_model_hud_detail::HudToRefresh()) hud->SetProgress(_gameProgress);
}

void GameModel::OpenHud() {
    if (HudContainer* container = game_model_hud_detail::Container()) container->OpenHud(1);
}

void GameModel::SetAttackVignette(bool on) {
    if (HUD* hud = game_model_hud_detail::HudToRefresh()) hud->SetAttackVignette(on);
}

void GameModel::ShowDailyAdStatus() {
    // The HUD never shows the daily ad piece; the request is kept so the HUD decides.
    if (BaseHud* hud = Hud()) hud->ShowGameplayElements({GamePlayElement::DailyAdStatus});
}

BaseHud* GameModel::Hud() const {
    HudContainer* container = game_model_hud_detail::Container();
    return container != nullptr ? container->CurrentHud() : nullptr;
}

}  // namespace game
