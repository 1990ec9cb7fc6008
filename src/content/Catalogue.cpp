#include "content/Catalogue.h"

#include "content/templates/HUDOverlayContainerTemplate.h"
#include "content/templates/LoadingWindowTemplate.h"
#include "game/ui/framework/HUDOverlayContainer.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/LoadingWindow.h"

namespace content {

void RegisterCatalogue() {
    // The street, its entities and the screens register their builders here as they are authored.

    // Entity templates (views, effects, popups, list items), in catalogue order: one
    // game::Prefabs::Register<T>(builder) per template. Loading builds them once (Prefabs::Init).

    // Screens, found by type.
    game::ScreenTemplates::Register<game::LoadingWindow>(BuildLoadingWindow);
    game::ScreenTemplates::Register<game::HUDOverlayContainer>(BuildHUDOverlayContainer);
}

}  // namespace content
