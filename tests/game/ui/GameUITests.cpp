/*
 * Exercises the registry that creates, finds, updates and destroys screens. Tests register screen
 * templates first, then build the root, then ask GameUI for screens; BuildRoot also brings in the
 * HUD overlay, which is why several counts are one higher than the windows a test registers.
 * Screens start closed, join the opened list and the update round through Open, and leave both
 * through Close. Templates and the registry are reached through static calls, so every test begins
 * with its own UiFixture.
 */
#include "game/ui/framework/GameUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/texts/Localization.h"
#include "game/texts/LocalizationsContainer.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/BaseButton.h"

namespace game_ui_test {

using game::BaseUI;
using game::GameUI;
using ui_test::UiFixture;
using ui_test::WindowA;
using ui_test::WindowB;

/// A screen that is not a window.
class Banner final : public engine::ComponentOf<Banner, BaseUI> {
public:
    template <class V>
    void Fields(V& v) {
        BaseUI::Fields(v);
    }
    int updates = 0;
    // Counts the calls, so a test can tell whether GameUI::UpdateMe reached this screen.
    void UpdateMe(float) override { ++updates; }
};

TEST(GameUI, GetMakesAScreenOnceFromItsTemplateAndAnswersTheSameOneAfterwards) {
    UiFixture ui;
    int built = 0;
    // The counter goes up inside the template, so it tells building a screen apart from merely
    // finding it again.
    game::ScreenTemplates::Register<WindowA>([&built](WindowA&, engine::UiBuilder&) { ++built; });
    ui.BuildRoot();
    EXPECT_EQ(built, 0) << "templates are built on first use";

    WindowA* first = GameUI::Get<WindowA>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GameUI::Get<WindowA>(), first);
    // Asked for a base type, the registry answers the first known screen of it: the overlay came first.
    EXPECT_EQ(GameUI::Get<game::BaseWindow>(), GameUI::Get<game::HUDOverlayContainer>());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first->GameObject().Name(), "WindowA");
    EXPECT_EQ(first->Transform().Parent(), GameUI::Root());
    EXPECT_TRUE(first->IsClosed());
    EXPECT_FALSE(first->GameObject().ActiveSelf());
    EXPECT_EQ(first->HudOverlayTransform(), &GameUI::Get<game::HUDOverlayContainer>()->Transform());
    // The repeated Get calls above, by its own type and by a base type, must not have added a
    // second WindowA.
    EXPECT_EQ(GameUI::GetAll<WindowA>().size(), 1u);
    // Drawn below the HUD overlay.
    EXPECT_LT(first->Transform().GetSiblingIndex(),
              GameUI::Get<game::HUDOverlayContainer>()->Transform().GetSiblingIndex());
}

TEST(GameUI, AScreenWithoutATemplateIsLoggedAndAnsweredWithNothing) {
    UiFixture ui;
    ui.BuildRoot();
    EXPECT_EQ(GameUI::Get<ui_test::Unregistered>(), nullptr);
    EXPECT_EQ(GameUI::Load<ui_test::Unregistered>(GameUI::Root()), nullptr);
    EXPECT_EQ(GameUI::GetBeforeInit<ui_test::Unregistered>(), nullptr);
    // One error for each of the three lookups: a failed one is not remembered, so the next one
    // logs again.
    EXPECT_EQ(ui.log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(ui.log.Contains(engine::LogLevel::Error, "There is no screen template of type Unregistered"));
    EXPECT_EQ(GameUI::Root()->ChildCount(), 1) << "only the overlay";
}

TEST(GameUI, ScreensUnderTheRootAtStartAreFoundWithoutTemplatesAndTheirWindowsStartHidden) {
    UiFixture ui;
    ui_test::RegisterWindow<WindowA>({});
    WindowA* placed = nullptr;
    // The callback puts the window under the root while the interface is still being built, so
    // that GameUI::Init meets it there. The template only serves as the source of the copy; Get
    // must later answer this very object and not build another.
    ui.BuildRoot([&](engine::GameObject& root) {
        placed = game::EngineExtensionMethods::Copy(game::ScreenTemplates::Find<WindowA>(), &root.Transform())
                     ->GetComponent<WindowA>();
    });
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(GameUI::Get<WindowA>(), placed);
    EXPECT_EQ(GameUI::GetBeforeInit<WindowA>(), placed);
    EXPECT_TRUE(placed->IsClosed()) << "initialised by GameUI::Init";
    EXPECT_FALSE(placed->GameObject().ActiveSelf());
    // The placed window and the overlay; a third would mean that Get had made a window of its own.
    EXPECT_EQ(GameUI::AllWindows().size(), 2u);
    // The overlay is initialised too and stays visible although it is never opened.
    game::HUDOverlayContainer* overlay = GameUI::Get<game::HUDOverlayContainer>();
    EXPECT_TRUE(overlay->IsClosed());
    EXPECT_TRUE(overlay->GameObject().ActiveSelf());
}

TEST(GameUI, LoadMakesAFreshCopyEachTimeAndDestroyForgetsTheScreen) {
    UiFixture ui;
    ui_test::RegisterWindow<WindowA>({.panel = false});
    ui.BuildRoot();
    // The copies get a parent of their own, so its child count at the end speaks for these two
    // alone.
    engine::GameObject& holder = ui.engine.GetScene().CreateGameObject("Holder", GameUI::Root(), true);
    WindowA* one = GameUI::Load<WindowA>(&holder.Transform());
    WindowA* two = GameUI::Load<WindowA>(&holder.Transform());
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_NE(one, two);
    EXPECT_TRUE(one->IsClosed());
    EXPECT_EQ(GameUI::Get<WindowA>(), two) << "the cache holds the last one loaded";

    two->Open();
    // Destroy goes by the order in which screens became known, not by the cache: Get answers
    // `two`, yet `one` goes first and `two` stays open.
    GameUI::Destroy<WindowA>();  // the first known one
    EXPECT_EQ(GameUI::GetAll<WindowA>().size(), 1u);
    EXPECT_TRUE(two->IsOpened());
    // Now the open window goes. It has to be closed on the way, or the window stack would keep an
    // entry for a destroyed screen.
    GameUI::Destroy<WindowA>();
    EXPECT_TRUE(GameUI::GetAll<WindowA>().empty());
    EXPECT_EQ(UiFixture::Stack(), "") << "closed before it went";
    // The holder's children are counted only after a frame has passed, which leaves room for
    // objects to be removed at the frame's end.
    ui.Frame();
    EXPECT_EQ(holder.Transform().ChildCount(), 0);
    GameUI::Destroy<WindowA>();  // nothing left: nothing happens
}

TEST(GameUI, OpenUpdatableScreensAreUpdatedEachFrameOfTheGame) {
    UiFixture ui;
    game::ScreenTemplates::Register<Banner>([](Banner& banner, engine::UiBuilder&) { banner._updatable = true; });
    ui_test::RegisterWindow<WindowA>({.panel = false, .updatable = true});
    ui_test::RegisterWindow<WindowB>({.panel = false});
    ui.BuildRoot();
    Banner& banner = *GameUI::Get<Banner>();
    WindowA& a = *GameUI::Get<WindowA>();
    WindowB& b = *GameUI::Get<WindowB>();
    // The banner is updatable but not yet open, so this round must pass it by: both conditions are
    // needed.
    GameUI::UpdateMe(0.1f);
    EXPECT_EQ(banner.updates, 0);

    banner.Open();
    a.Open();
    b.Open();
    banner.Open();  // twice: registered once
    GameUI::UpdateMe(0.1f);
    EXPECT_EQ(banner.updates, 1);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 0) << "not updatable";

    banner.Close();
    // Closing takes the banner out of the round, so its count stays at 1 while the still open
    // WindowA reaches 2.
    GameUI::UpdateMe(0.1f);
    EXPECT_EQ(banner.updates, 1);
    EXPECT_EQ(a.updates, 2);
}

TEST(GameUI, OpenedScreensFollowTheOpeningOrderAndDropAScreenWhenItIsToldToClose) {
    UiFixture ui;
    game::ScreenTemplates::Register<Banner>([](Banner&, engine::UiBuilder&) {});
    // WindowA keeps its panel and so has a closing animation to run; WindowB is registered without
    // one.
    ui_test::RegisterWindow<WindowA>({});
    ui_test::RegisterWindow<WindowB>({.panel = false});
    ui.BuildRoot();
    // Joins the type names with single spaces, so one string comparison checks both which screens
    // are open and their order.
    auto names = [] {
        std::string out;
        for (const BaseUI* screen : GameUI::OpenedScreens())
            out += (out.empty() ? "" : " ") + screen->TypeName();
        return out;
    };
    GameUI::Get<WindowB>()->Open();
    GameUI::Get<Banner>()->Open();
    GameUI::Get<WindowA>()->Open();
    EXPECT_EQ(names(), "WindowB Banner WindowA");
    // The list drops the screen as soon as Close is called, while its object stays active for the
    // animation. Code that needs to know whether a screen is still visible can't rely on the list.
    GameUI::Get<WindowA>()->Close();
    EXPECT_EQ(names(), "WindowB Banner") << "the closing animation still runs";
    EXPECT_TRUE(GameUI::Get<WindowA>()->GameObject().ActiveSelf());
    GameUI::Get<WindowB>()->Close();
    // A reopened screen goes to the end of the list instead of taking back its old place, so
    // WindowB now follows Banner.
    GameUI::Get<WindowB>()->Open();
    EXPECT_EQ(names(), "Banner WindowB");
}

TEST(GameUI, ALanguageChangeRelabelsEveryButtonOfEveryScreen) {
    UiFixture ui;
    game::ScreenTemplates::Register<WindowA>([](WindowA& window, engine::UiBuilder& builder) {
        engine::GameObject& ok = builder.Child(window.GameObject(), "OkButton");
        auto& label = builder.AddText(ok, "", 40.0f, engine::Color::White());
        ok.AddComponent<engine::Button>();
        auto& button = ok.AddComponent<game::BaseButton>();
        // Ties the button to the text it labels; the token names the entry whose translation is
        // written there.
        button._text = &label;
        button._localizationToken = "ok";
    });
    ui.BuildRoot();
    auto container = std::make_shared<game::LocalizationsContainer>();
    // The translations stand in the order Russian, English.
    container->Localization.push_back({"ok", {"Хорошо", "Fine"}});
    // Provider and language are set before the window is first asked for, because the button takes
    // its label when it is initialised.
    game::LocalizationsContainer::SetProvider([container] { return container; });
    game::Localization::ApplyLanguage(game::Language::En);

    WindowA& window = *GameUI::Get<WindowA>();
    engine::Text& label = *window.Transform().Find("OkButton")->GameObject().GetComponent<engine::Text>();
    EXPECT_EQ(label.GetText(), "Fine") << "labelled when initialised";
    // Subscribed only after the first label was checked, so "Fine" can't have come from a
    // relabelling. From here on a language change reaches the buttons through UpdateLocalization.
    game::Localization::LanguageChangedEvent().Subscribe([] { GameUI::UpdateLocalization(); });
    game::Localization::ApplyLanguage(game::Language::Ru);
    EXPECT_EQ(label.GetText(), "Хорошо");
}

}  // namespace game_ui_test
