/*
 * Holds a buy button down frame by frame and checks how many clicks come out. A press starts a
 * first delay, and when it runs out the repeater clicks the button; another click follows after
 * the repeat delay if the button was set interactable again in the meantime. Shop does that
 * re-arming in its ClickedEvent handler, so click, redraw and next repeat form a loop, which the
 * tests break by emptying the wallet, moving the finger or closing the window. Clicks are read
 * from the board's counters after a known number of frames.
 */
#include "game/ui/framework/ButtonClickRepeater.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/PointerEventTrigger.h"
#include "game/ui/ButtonBoard.h"

namespace button_click_repeater_tests {

using engine::InputEvent;
using game::BaseButton;
using game::ButtonClickRepeater;
using game::GameUI;
using ui_test::ButtonBoard;

// Length of one simulated frame in seconds. It turns the frame counts below into time: 30 held
// frames are 0.5 s and fall short of the 0.8 s first delay, while 55 are about 0.92 s and lie past
// it.
constexpr double FRAME = 1.0 / 60.0;

// A held buy button whose screen redraws it after each purchase, as the shop rows do: it stays interactable
// while the wallet covers another purchase.
struct Shop : ButtonBoard {
    // Purchases the wallet still covers. The handler lowers it before the redraw, so with 1 left
    // the click brings it to 0 and the button turns non-interactable at once.
    int affordable = 1000;
    std::vector<double> clickTimes;

    explicit Shop(bool redraws = true, const std::function<void()>& registerMore = {})
        : ButtonBoard(true, registerMore) {
        // The base constructor has already opened the window and found `buy`, so it can be
        // subscribed to here. The handler captures `this`: a copied or moved Shop would leave the
        // event pointing at the old object.
        buy->ClickedEvent.Subscribe([this, redraws] {
            clickTimes.push_back(engine.Time().Time());
            --affordable;
            if (redraws) buy->SetInteractable(affordable > 0);
        });
    }
    void Press() { Frame({InputEvent::PointerDown(CentreOf(*buy))}); }
    void Release() { Frame({InputEvent::PointerUp()}); }
};

// The rows of 30 and 55 frames both give one click, but in different ways: at 30 the release makes
// the normal click, at 55 the repeat has made it and the release adds none. With 3 purchases
// affordable the handler counts down 2, 1, 0, and the 0 ends the repeats although the finger stays
// down.
TEST(ButtonClickRepeater, AHeldButtonRepeatsOnlyAsLongAsItsScreenReArmsIt) {
    struct Row {
        const char* what;
        int heldFrames;
        bool redraws;
        int affordable;
        int clicks;
    };
    const Row rows[] = {
        {"released before the first delay: the normal click", 30, true, 1000, 1},
        {"just past the first delay", 55, true, 1000, 1},
        {"one more repeat", 67, true, 1000, 2},
        {"held almost two seconds", 115, true, 1000, 6},
        {"no redraw: one repeat per press", 115, false, 1000, 1},
        {"the money runs out after three", 115, true, 3, 3},
        {"money for a single purchase", 115, true, 1, 1},
    };
    for (const Row& row : rows) {
        Shop shop(row.redraws);
        shop.affordable = row.affordable;
        shop.Hold(*shop.buy, row.heldFrames);
        EXPECT_EQ(shop.buyCounts.callbacks, row.clicks) << row.what;
        EXPECT_EQ(shop.repeater->GetState(), ButtonClickRepeater::State::Waiting) << row.what;
        // Nothing more once the finger is up.
        shop.Frames(60);
        EXPECT_EQ(shop.buyCounts.callbacks, row.clicks) << row.what;
    }
}

TEST(ButtonClickRepeater, TheFirstRepeatComesAfterTheFirstDelayAndTheNextOnesAfterTheRepeatDelay) {
    Shop shop;
    // Set before the press, because the press is what starts the first delay.
    shop.repeater->_firstDelay = 0.5f;
    shop.repeater->_repeatDelay = 0.25f;
    shop.Press();
    // The clock already includes the press frame, so one frame is taken off to get the moment the
    // delay began to run.
    const double pressed = shop.engine.Time().Time() - FRAME;
    shop.Frames(100);
    shop.Release();
    // The hold lasts 101 frames, about 1.68 s. Clicks fall due at 0.5, 0.75, 1.0, 1.25 and 1.5 s,
    // and a sixth at 1.75 s would come too late.
    ASSERT_EQ(shop.clickTimes.size(), 5u);
    // Clicks land on whole frames, so a deviation of one frame is allowed, plus a little for
    // rounding.
    EXPECT_NEAR(shop.clickTimes[0] - pressed, 0.5, FRAME + 1e-6);
    for (std::size_t i = 1; i < shop.clickTimes.size(); ++i)
        EXPECT_NEAR(shop.clickTimes[i] - shop.clickTimes[i - 1], 0.25, FRAME + 1e-6) << i;
}

TEST(ButtonClickRepeater, RepeatingStopsWhenTheFingerOrTheWindowGoes) {
    struct Row {
        const char* what;
        std::function<void(Shop&)> interrupt;
        // Clicks after the interruption, while the finger stays down for another second.
        int laterClicks;
    };
    // The two rows that expect 5 are controls: 55 frames before and 60 after make 115, and 1 + 5
    // clicks match the 6 of the 115-frame row in the table above. They show that the zeros come
    // from the interruption and not from the repeater running dry.
    const Row rows[] = {
        {"the finger slides off",
         [](Shop& s) {
             s.Frame({InputEvent::PointerMove({5, 5})});
         },
         0},
        {"the button is switched off", [](Shop& s) { s.buy->GameObject().SetActive(false); }, 0},
        {"its window closes", [](Shop& s) { s.window->Close(); }, 0},
        {"a window opens over it", [](Shop&) { GameUI::Get<ui_test::WindowB>()->Open(); }, 0},
        {"the screen breaks the repeat", [](Shop& s) { s.repeater->Reset(); }, 0},
        {"the button turns non-interactable", [](Shop& s) { s.buy->SetInteractable(false); }, 0},
        {"nothing happens", [](Shop&) {}, 5},
        {"a window outside the stack closes", [](Shop&) { GameUI::Get<ui_test::WindowC>()->Close(); }, 5},
    };
    for (const Row& row : rows) {
        Shop shop(true, [] {
            ui_test::RegisterWindow<ui_test::WindowB>({.panel = false});
            ui_test::RegisterWindow<ui_test::WindowC>({.panel = false, .stacked = false});
        });
        // Opened before the press, so that closing it later is a real change and its opening can't
        // be the interruption.
        GameUI::Get<ui_test::WindowC>()->Open();
        shop.Press();
        shop.Frames(54);
        ASSERT_EQ(shop.buyCounts.callbacks, 1) << row.what;
        row.interrupt(shop);
        shop.Frames(60);
        EXPECT_EQ(shop.buyCounts.callbacks, 1 + row.laterClicks) << row.what;
        // The release must add no click either, even in the rows where repeating had stopped: this
        // press has already repeated.
        shop.Release();
        EXPECT_EQ(shop.buyCounts.callbacks, 1 + row.laterClicks) << row.what;
    }
}

TEST(ButtonClickRepeater, APressThatRepeatedAndLeftTheButtonDoesNotSwallowTheNextTap) {
    Shop shop;
    shop.Press();
    shop.Frames(54);
    ASSERT_EQ(shop.buyCounts.callbacks, 1);
    shop.Frame({InputEvent::PointerMove({5, 5})});
    shop.Release();
    EXPECT_EQ(shop.buyCounts.callbacks, 1);

    // A press that has repeated gets no click from its release. If that suppression outlived the
    // press, it would eat this tap and the count would stay at 1.
    shop.TapOn(*shop.buy);
    EXPECT_EQ(shop.buyCounts.callbacks, 2);
}

TEST(ButtonClickRepeater, ANewPressStartsTheFirstDelayAgain) {
    Shop shop;
    shop.Hold(*shop.buy, 55);
    ASSERT_EQ(shop.buyCounts.callbacks, 1);
    shop.Press();
    EXPECT_EQ(shop.repeater->GetState(), ButtonClickRepeater::State::WaitingFirstDelay);
    EXPECT_NEAR(shop.repeater->LeftDelay(), 0.8 - FRAME, 1e-5);
    // With the press frame this makes 41 frames, about 0.68 s and short of 0.8. Ten more make 51,
    // or 0.85 s, and the second click has come.
    shop.Frames(40);
    EXPECT_EQ(shop.buyCounts.callbacks, 1);
    shop.Frames(10);
    EXPECT_EQ(shop.buyCounts.callbacks, 2);
    shop.Release();
}

TEST(ButtonClickRepeater, WithoutAButtonBesideItTheRepeaterStaysOff) {
    ui_test::UiFixture ui;
    ui.BuildRoot();
    engine::GameObject& object = ui.engine.GetScene().CreateGameObject("Plain", &ui.root->Transform(), true);
    engine::UiBuilder::Place(object, {0.5f, 0.5f}, {0, 0}, {400, 100});
    ButtonClickRepeater& repeater = object.AddComponent<ButtonClickRepeater>();
    EXPECT_EQ(repeater.GetState(), ButtonClickRepeater::State::Disabled);
    EXPECT_EQ(repeater.Button(), nullptr);
    EXPECT_EQ(object.GetComponent<engine::PointerEventTrigger>(), nullptr);
    // A later enabling only says it waits: with no trigger hooked, no press ever reaches it.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(repeater.GetState(), ButtonClickRepeater::State::Waiting);
    EXPECT_EQ(object.GetComponent<engine::PointerEventTrigger>(), nullptr);
    ui.Frame({InputEvent::PointerDown({540, 960})});
    ui.Frames(60);
    EXPECT_EQ(repeater.GetState(), ButtonClickRepeater::State::Waiting);
}

TEST(ButtonClickRepeater, ACopiedButtonRepeatsOnItsOwn) {
    Shop shop;
    engine::GameObject* copy =
        game::EngineExtensionMethods::Copy(&shop.buy->GameObject(), &shop.window->Transform(), "BuyCopy", true);
    ASSERT_NE(copy, nullptr);
    // The copy starts on the same spot as "Buy" and must be moved clear before it is pressed:
    // "Buy" covers heights 150 to 250 above the window's centre, the copy then 450 to 550.
    copy->GetRectTransform()->SetAnchoredPosition({0, 500});
    ButtonClickRepeater* repeater = copy->GetComponent<ButtonClickRepeater>();
    BaseButton* button = copy->GetComponent<BaseButton>();
    ASSERT_NE(repeater, nullptr);
    // The copied repeater must refer to the button beside it. If it still held the source's
    // button, the hold below would raise `buyCounts` and leave `copyClicks` at 0.
    EXPECT_EQ(repeater->Button(), button);
    int copyClicks = 0;
    button->SetCallback([&] { ++copyClicks; });
    shop.Hold(*button, 55);
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(shop.buyCounts.callbacks, 0);
}

}  // namespace button_click_repeater_tests
