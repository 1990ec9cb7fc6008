#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "content/templates/PopupTemplates.h"
#include "engine/ui/Sprite.h"
#include "game/core/EngineExtensionMethods.h"
#include "game/core/Models.h"
#include "game/street/ComboModel.h"
#include "game/street/GameResources.h"
#include "game/street/Pool.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/PopupValueContainer.h"
#include "game/ui/screens/ResourceBubblesContainer.h"

namespace popup_test {

inline std::shared_ptr<const engine::Sprite> Picture(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

/// The interface root with the two reward layers in it, as the game builds it, the pool and the popup
/// templates, a sprite catalogue with the bubble icons, and the street's horde combo, whose hits the popup
/// layer shows. Time moves only through `Advance`, which steps the frame loop's tween clock, the popup
/// layer's update the way the game model does, and the combo's clock.
struct PopupFixture : ui_test::UiFixture {
    game::PopupValueContainer* popups = nullptr;
    game::ResourceBubblesContainer* bubbles = nullptr;
    game::ComboModel* comboModel = nullptr;
    /// Seconds run so far.
    double now = 0.0;

    PopupFixture() {
        game::GameResources::SetProvider([] {
            auto resources = std::make_shared<game::GameResources>();
            for (const char* key : {"IconSoft", "IconHard", "IconPotion", "IconSkull", "Box"})
                resources->AddSprite(key, Picture(key));
            resources->SetPlaceholder(Picture("placeholder"));
            return std::shared_ptr<const game::GameResources>(resources);
        });
        content::RegisterPopupTemplates();
        game::Pool::Init(nullptr);
        BuildRoot([](engine::GameObject& interfaceRoot) {
            game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<game::PopupValueContainer>(),
                                               &interfaceRoot.Transform());
            game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<game::ResourceBubblesContainer>(),
                                               &interfaceRoot.Transform());
        });
        popups = game::GameUI::Get<game::PopupValueContainer>();
        bubbles = game::GameUI::Get<game::ResourceBubblesContainer>();
        comboModel = game::Models::Add<game::ComboModel>();
    }

    /// Runs `seconds` in steps of `step`.
    void Advance(double seconds, float step = 0.01f) {
        const int steps = static_cast<int>(std::lround(seconds / static_cast<double>(step)));
        for (int i = 0; i < steps; ++i) {
            engine.Tweens().ManualStep(step, step);
            popups->UpdateMe(step);
            comboModel->Update(step);
            now += static_cast<double>(step);
        }
    }
};

}  // namespace popup_test
