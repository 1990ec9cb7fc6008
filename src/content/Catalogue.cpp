#include "content/Catalogue.h"

#include "content/meshes/MeshCatalogue.h"
#include "content/templates/AdTemplates.h"
#include "content/templates/BossTemplates.h"
#include "content/templates/CarTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/HUDOverlayContainerTemplate.h"
#include "content/templates/HudTemplates.h"
#include "content/templates/ItemsTemplates.h"
#include "content/templates/LoadingWindowTemplate.h"
#include "content/templates/MapTemplates.h"
#include "content/templates/OfflineTemplates.h"
#include "content/templates/PopupTemplates.h"
#include "content/templates/SettingsTemplates.h"
#include "content/templates/SwipeTrailTemplate.h"
#include "content/templates/WeaponTemplates.h"
#include "content/templates/WidgetTemplates.h"
#include "content/templates/ZombieTemplates.h"
#include "game/ui/framework/HUDOverlayContainer.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/LoadingWindow.h"

namespace content {

void RegisterCatalogue() {
    // Meshes first: the entity templates below look their meshes up while they are built.
    RegisterMeshes();

    // Entity templates (views, effects, popups, list items), in catalogue order. Loading builds them once
    // (Prefabs::Init).
    RegisterCarTemplates();
    RegisterWeaponTemplates();
    RegisterZombieTemplates();
    RegisterBossTemplates();
    RegisterSwipeTrailTemplate();
    RegisterEffectTemplates();

    // Screens, found by type.
    game::ScreenTemplates::Register<game::LoadingWindow>(BuildLoadingWindow);
    game::ScreenTemplates::Register<game::HUDOverlayContainer>(BuildHUDOverlayContainer);
    // The popup and bubble layers, with their pooled popups, counters and bubbles.
    RegisterPopupTemplates();
    // The toast messages and their pooled banners.
    RegisterWidgetTemplates();
    // The HUD container with the HUD, and the screens the HUD opens.
    RegisterHudTemplates();
    RegisterItemsTemplates();
    RegisterMapTemplates();
    RegisterOfflineTemplates();
    RegisterAdTemplates();
    RegisterSettingsTemplates();
}

}  // namespace content
