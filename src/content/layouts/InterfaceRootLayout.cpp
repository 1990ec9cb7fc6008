#include "content/layouts/InterfaceRootLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EngineExtensionMethods.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/HUDOverlayContainer.h"
#include "game/ui/framework/ScaleGuiAnim.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/HudContainer.h"
#include "game/ui/screens/LoadingWindow.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/PopupValueContainer.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace content {

engine::GameObject& BuildInterfaceRoot(engine::Scene& scene) {
    // Built inactive so every screen is in place when the registry wakes and takes them in.
    engine::GameObject& root = scene.CreateGameObject("GameUI", nullptr, true);
    root.SetActive(false);
    engine::UiBuilder::Stretch(root);
    root.AddComponent<engine::Canvas>();
    // The default window animation: the panel grows from 0.5 to 1 in 0.3 s and shrinks to 0.7 in 0.1 s.
    root.AddComponent<game::ScaleGuiAnim>();

    // The HUD container with HUD 1 comes first, so it is drawn under every other screen.
    game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<game::HudContainer>(), &root.Transform());
    // The value popups sit right above the HUD, below every window; screens made later are drawn between
    // them and the overlay. The reward bubbles fly from a window's button to a HUD counter, so they sit
    // above the windows and the overlay, under only the loading window.
    game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<game::PopupValueContainer>(), &root.Transform());
    game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<game::HUDOverlayContainer>(), &root.Transform());
    game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<game::ResourceBubblesContainer>(),
                                       &root.Transform());
    // The toast messages: a layer that is on for the whole game and comes to the front with each message.
    game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<game::MessageContainer>(), &root.Transform());
    game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<game::LoadingWindow>(), &root.Transform());

    root.AddComponent<game::GameUI>();
    root.SetActive(true);

    if (game::LoadingWindow* loading = game::GameUI::GetBeforeInit<game::LoadingWindow>()) {
        loading->Init();
        loading->Open();
    }
    return root;
}

}  // namespace content
