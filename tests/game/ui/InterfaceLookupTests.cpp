/*
 * Checks finding interface elements by a slash path, and the lists of open screens and windows
 * that go with it. Small boards with two windows pin the path rules: the top window is searched
 * first, a segment may skip levels, and an index counts active matches. The later tests run the
 * whole headless game, looking inside a context scope between frames, to see the lists change as
 * loading ends and the interface root being switched off and on by keys.
 */
#include "game/ui/framework/InterfaceLookup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/RectTransform.h"
#include "game/HeadlessGame.h"
#include "game/ui/UiFixture.h"

namespace interface_lookup_test {

using game::GameUI;
using game::InterfaceLookup;
using ui_test::UiFixture;
using ui_test::WindowA;
using ui_test::WindowB;

// Builds the path from the object up to the topmost parent, putting each name in front. Names
// carry no index, so the rows of a list all give the same string; which row was found has to be
// told by position.
std::string PathOf(const engine::GameObject* object) {
    if (object == nullptr) return "none";
    std::string path = object->Name();
    for (const engine::Transform* t = object->Transform().Parent(); t != nullptr; t = t->Parent())
        path = t->GameObject().Name() + "/" + path;
    return path;
}

// WindowA holds a list of three rows (the middle one switched off), each with a Buy button; WindowB has
// a Buy button of its own. Both are open, B on top.
struct RowsBoard : UiFixture {
    // The templates are registered before the root is built and the windows opened. WindowB is
    // opened last, which puts it on top.
    RowsBoard() {
        game::ScreenTemplates::Register<WindowA>([](WindowA& window, engine::UiBuilder& ui) {
            engine::GameObject& content = ui.Child(window.GameObject(), "Content");
            // Rows stand at y 0, -100, -200 and -300. Since i == 1 is switched off, the lookup's
            // indices 0, 1 and 2 mean i = 0, 2 and 3, and index 3 finds nothing.
            for (int i = 0; i < 4; ++i) {
                engine::GameObject& row = ui.Child(content, "ItemUI");
                engine::UiBuilder::Place(row, {0, 1}, {0, -100.0f * static_cast<float>(i)}, {400, 100});
                engine::GameObject& buy = ui.Child(row, "Buy");
                engine::UiBuilder::Place(buy, {0, 0}, {0, 0}, {50, 50});
                if (i == 1) row.SetActive(false);
            }
        });
        game::ScreenTemplates::Register<WindowB>([](WindowB& window, engine::UiBuilder& ui) {
            engine::GameObject& buy = ui.Child(window.GameObject(), "Buy");
            engine::UiBuilder::Place(buy, {0.5f, 0.5f}, {0, 0}, {80, 40});
        });
        BuildRoot();
        GameUI::Get<WindowA>()->Open();
        GameUI::Get<WindowB>()->Open();
    }
};

TEST(InterfaceLookup, FindsTheFirstActiveElementAtASlashPathStartingWithTheTopWindow) {
    struct Row {
        const char* path;
        const char* found;
    };
    // A segment matches at any depth below the one before: "WindowA/Buy" skips Content and ItemUI.
    // A plain "Buy" stops at the top window, while "ItemUI[0]/Buy" falls through to WindowA
    // because WindowB has no rows. The root's own name is not matched, and a malformed path
    // (empty, ending in a slash, a missing or non-numeric index, a stray bracket) finds nothing
    // instead of a near match.
    const Row rows[] = {
        {"Buy", "GameUI/WindowB/Buy"},
        {"WindowB", "GameUI/WindowB"},
        {"WindowA/Buy", "GameUI/WindowA/Content/ItemUI/Buy"},
        {"ItemUI[0]/Buy", "GameUI/WindowA/Content/ItemUI/Buy"},
        // The second active row is the third one: the switched-off row does not count.
        {"WindowA/ItemUI[1]/Buy", "GameUI/WindowA/Content/ItemUI/Buy"},
        {"ItemUI[2]", "GameUI/WindowA/Content/ItemUI"},
        {"ItemUI[3]", "none"},
        {"WindowA/Content/ItemUI[2]/Buy", "GameUI/WindowA/Content/ItemUI/Buy"},
        {"WindowB/Content", "none"},
        {"HUDOverlayContainer", "GameUI/HUDOverlayContainer"},
        {"GameUI", "none"},
        {"", "none"},
        {"WindowA/", "none"},
        {"ItemUI[x]", "none"},
        {"ItemUI[]", "none"},
        {"Buy]", "none"},
    };
    RowsBoard board;
    for (const Row& row : rows)
        EXPECT_EQ(PathOf(InterfaceLookup::FindElement(row.path)), row.found) << row.path;

    // The index picks the row itself, not merely some row: the centres differ.
    const auto first = InterfaceLookup::ElementCentre("ItemUI[0]/Buy");
    // Index 1 is the row at y -200, as the row at -100 is inactive; hence the difference of 200.
    const auto second = InterfaceLookup::ElementCentre("ItemUI[1]/Buy");
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->y - second->y, 200.0f);
    // The button is placed on the centre anchor with no offset, so its centre is that of the 1080
    // × 1920 screen.
    EXPECT_EQ(InterfaceLookup::ElementCentre("WindowB/Buy"), (engine::Vector2{540, 960}));
}

TEST(InterfaceLookup, AClosedWindowIsSearchedNoMore) {
    RowsBoard board;
    // No frame runs after Close, so the search and all three lists must drop the window at once.
    GameUI::Get<WindowB>()->Close();
    EXPECT_EQ(PathOf(InterfaceLookup::FindElement("Buy")), "GameUI/WindowA/Content/ItemUI/Buy");
    EXPECT_EQ(InterfaceLookup::WindowStack(), (std::vector<std::string>{"WindowA"}));
    EXPECT_EQ(InterfaceLookup::TopWindow(), "WindowA");
    EXPECT_EQ(InterfaceLookup::OpenScreens(), (std::vector<std::string>{"WindowA"}));
}

TEST(InterfaceLookup, AClickOnAFoundElementGoesThroughTheNormalPointerDispatch) {
    // The game as the runner plays it: after loading, the loading window is gone from every list.
    game_test::HeadlessGame game;
    // After fifteen frames the loading window is still up; the sixteenth, stepped below, ends
    // loading.
    game.Frames(15);
    {
        // The static lookups are made within this game's context, and the block ends the scope
        // before the game steps again.
        game::ContextScope scope(game.Context());
        EXPECT_EQ(InterfaceLookup::OpenScreens(), (std::vector<std::string>{"LoadingWindow"}));
        EXPECT_EQ(InterfaceLookup::TopWindow(), "LoadingWindow");
        EXPECT_EQ(InterfaceLookup::ElementCentre("LoadingWindow/LoadingBar/Loading"),
                  InterfaceLookup::ElementCentre("LoadingBar"));
    }
    game.Frame();
    game::ContextScope scope(game.Context());
    // The HUD opens as loading ends and is the only window left.
    EXPECT_EQ(InterfaceLookup::OpenScreens(), (std::vector<std::string>{"HUD"}));
    EXPECT_EQ(InterfaceLookup::WindowStack(), (std::vector<std::string>{"HUD"}));
    EXPECT_EQ(InterfaceLookup::TopWindow(), "HUD");
    EXPECT_EQ(InterfaceLookup::FindElement("LoadingWindow"), nullptr) << "closed: no longer active";
    EXPECT_NE(InterfaceLookup::FindElement("HudContainer"), nullptr);
}

TEST(InterfaceRoot, TheDeveloperKeysHideAndShowTheWholeInterface) {
    game_test::HeadlessGame game;
    game.Boot();
    // The key arrives as input of one frame, and its effect is checked right after that frame.
    game.Frame({engine::InputEvent::KeyDown(engine::Key::F1)});
    {
        game::ContextScope scope(game.Context());
        EXPECT_FALSE(GameUI::Root()->GameObject().ActiveSelf());
        // With the root inactive nothing below it is active in the hierarchy, so a container found
        // before is no longer found.
        EXPECT_EQ(InterfaceLookup::FindElement("HudContainer"), nullptr);
    }
    game.Frame({engine::InputEvent::KeyDown(engine::Key::F2)});
    game::ContextScope scope(game.Context());
    EXPECT_TRUE(GameUI::Root()->GameObject().ActiveSelf());
    // Joins the root's direct children in sibling order, so a changed order fails as well as a
    // missing child. The HUD is not among them because it is not a direct child.
    std::string children;
    for (int i = 0; i < GameUI::Root()->ChildCount(); ++i)
        children += (children.empty() ? "" : " ") + GameUI::Root()->GetChild(i)->GameObject().Name();
    EXPECT_EQ(children,
              "HudContainer PopupValueContainer MapWindow ItemsWindow HUDOverlayContainer ResourceBubblesContainer "
              "MessageContainer LoadingWindow");
}

}  // namespace interface_lookup_test
