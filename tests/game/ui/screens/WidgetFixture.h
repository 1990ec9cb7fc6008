#pragma once

#include <cmath>
#include <memory>

#include "content/templates/WidgetTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuilder.h"
#include "game/numbers/PrettyPrint.h"
#include "game/street/Pool.h"
#include "game/texts/Language.h"
#include "game/texts/Localization.h"
#include "game/texts/LocalizationsContainer.h"
#include "game/ui/UiFixture.h"

namespace widget_test {

/// The interface root as the game builds it, the pool, the widget templates, and the thousands suffixes of
/// both languages, read by the short number form. Time moves only through `Advance`, which steps the frame
/// loop's tween clock the way the game loop does. `Panel` is an interface object to build widgets on.
struct WidgetFixture : ui_test::UiFixture {
    engine::GameObject* panel = nullptr;

    WidgetFixture() {
        auto texts = std::make_shared<game::LocalizationsContainer>();
        texts->Localization.push_back({"exp3", {" тыс.", "K"}});
        texts->Localization.push_back({"exp6", {" млн", "M"}});
        game::LocalizationsContainer::SetProvider([texts] { return texts; });
        game::Localization::ApplyLanguage(game::Language::En);
        game::PrettyPrint::Init();
        content::RegisterWidgetTemplates();
        game::Pool::Init(nullptr);
        BuildRoot();
        panel = &engine.GetScene().CreateGameObject("Panel", &root->Transform(), true);
    }

    engine::UiBuilder Builder() { return engine::UiBuilder(engine.GetScene(), engine.Ui().DefaultFont()); }

    /// Runs `seconds` of the frame clock in steps of `step`.
    void Advance(double seconds, float step = 1.0f / 60.0f) {
        const int steps = static_cast<int>(std::lround(seconds / static_cast<double>(step)));
        Steps(steps, step);
    }
    void Steps(int count, float step = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            engine.Tweens().ManualStep(step, step);
    }
};

}  // namespace widget_test
