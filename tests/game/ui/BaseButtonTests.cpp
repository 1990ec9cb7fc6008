/*
 * Drives buttons through taps, hot key, holding and clicks from code, and checks who is told about
 * each click. Most tests build a fresh ButtonBoard with two buttons, one with a click sound and
 * one silent; it feeds input frames and collects callbacks, click events and sound ids. A click
 * has to pass the interactable state and the tutorial's permission before anything is raised. The
 * final test uses a booted game to follow the click event as far as the audio output.
 */
#include "game/ui/framework/BaseButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioOutput.h"
#include "engine/ui/Image.h"
#include "game/HeadlessGame.h"
#include "game/ui/ButtonBoard.h"
#include "game/ui/framework/InteractableUIItem.h"
#include "game/ui/framework/WorldSpaceButton.h"

namespace base_button_tests {

using engine::InputEvent;
using engine::Key;
using game::BaseButton;
using game::GameUI;
using ui_test::ButtonBoard;

// Runs every way to click through one table, enabled and disabled. The hot key is the odd one out:
// it runs the callback but raises no click event and no sound.
TEST(BaseButton, EveryClickPathRunsTheCallbackOnceAndOnlyWhileInteractable) {
    struct Row {
        const char* what;
        bool withRepeater;
        std::function<void(ButtonBoard&)> act;
        bool interactable;
        int callbacks;
        // The click events and the sound come with every path but the hot key.
        int clicked;
        // Ids in the order they were raised, so an extra or doubled sound fails as well. The buy
        // button's id is 7.
        std::vector<int> sounds;
    };
    const auto tap = [](ButtonBoard& b) { b.TapOn(*b.buy); };
    const auto hotKey = [](ButtonBoard& b) {
        b.buy->SetHotKey(Key::P);
        // The key has to arrive in an input frame first, since the hot key is looked up in the UI
        // update that follows.
        b.Frame({InputEvent::KeyDown(Key::P)});
        GameUI::UpdateMe(1.0f / 60.0f);
    };
    const auto simulate = [](ButtonBoard& b) { b.buy->SimulateClick(); };
    // The item's own tap timing, without the engine button: a quick press and release straight into the
    // handlers must not click a button (or a tap on the screen would click twice).
    const auto timedTapOnly = [](ButtonBoard& b) {
        engine::PointerEventData data;
        b.buy->OnPointerDown(data);
        b.buy->OnPointerUp(data);
        b.buy->OnClick();
    };
    // A second of holding: one repeated click at 0.8 s, and the release does not click again.
    const auto hold = [](ButtonBoard& b) { b.Hold(*b.buy, 60); };
    const Row rows[] = {
        {"engine button tap", false, tap, true, 1, 1, {7}},
        {"hot key", false, hotKey, true, 1, 0, {}},
        {"simulated click", false, simulate, true, 1, 1, {7}},
        {"timed tap of the item alone", false, timedTapOnly, true, 0, 0, {}},
        {"held with a repeater", true, hold, true, 1, 1, {7}},
        {"engine button tap, disabled", false, tap, false, 0, 0, {}},
        {"hot key, disabled", false, hotKey, false, 0, 0, {}},
        {"simulated click, disabled", false, simulate, false, 0, 0, {}},
        {"held with a repeater, disabled", true, hold, false, 0, 0, {}},
    };
    for (const Row& row : rows) {
        // A new board for each row keeps counts, and a button switched off, from reaching the next
        // one.
        ButtonBoard board(row.withRepeater);
        board.buy->SetInteractable(row.interactable);
        row.act(board);
        EXPECT_EQ(board.buyCounts.callbacks, row.callbacks) << row.what;
        EXPECT_EQ(board.buyCounts.clicked, row.clicked) << row.what;
        // This counter listens to the event shared by all buttons, so it must agree with the
        // button's own count.
        EXPECT_EQ(board.anyClicked, row.clicked) << row.what;
        EXPECT_EQ(board.sounds, row.sounds) << row.what;
        EXPECT_EQ(board.otherCounts.callbacks, 0) << row.what;
    }
}

// One tap and one click from code make two of everything except sounds.
TEST(BaseButton, ASilentButtonStillRaisesItsClickEvents) {
    ButtonBoard board;
    board.TapOn(*board.other);
    board.other->SimulateClick();
    EXPECT_EQ(board.otherCounts.callbacks, 2);
    EXPECT_EQ(board.otherCounts.clicked, 2);
    EXPECT_EQ(board.anyClicked, 2);
    EXPECT_TRUE(board.sounds.empty());
}

// While a button is allowed, clicks on others are dropped without using up the permission. The
// first accepted click on the allowed button clears it to null, and from then on all buttons work
// again. The two events at the end are one click on each button.
TEST(BaseButton, TheTutorialLetsOnlyItsButtonWorkForOneClick) {
    ButtonBoard board;
    BaseButton::SetAllowedTutorialButton(board.buy);

    board.TapOn(*board.other);
    board.other->SimulateClick();
    EXPECT_EQ(board.otherCounts.callbacks, 0);
    EXPECT_EQ(board.anyClicked, 0);
    EXPECT_EQ(BaseButton::AllowedTutorialButton(), board.buy);

    // A click the allowed button refuses (it is switched off) does not use the tutorial's click up.
    board.buy->SetInteractable(false);
    board.TapOn(*board.buy);
    EXPECT_EQ(BaseButton::AllowedTutorialButton(), board.buy);
    board.buy->SetInteractable(true);

    board.TapOn(*board.buy);
    EXPECT_EQ(board.buyCounts.callbacks, 1);
    EXPECT_EQ(board.sounds, std::vector<int>{7});
    EXPECT_EQ(BaseButton::AllowedTutorialButton(), nullptr);

    board.TapOn(*board.other);
    EXPECT_EQ(board.otherCounts.callbacks, 1);
    EXPECT_EQ(board.anyClicked, 2);
}

// Ninety frames are 1.5 s, past the first repeat at 0.8 s, so the repeater does get its chance to
// click and has to be stopped by the filter. The permission for the other button must survive
// this.
TEST(BaseButton, TheTutorialFilterHoldsAgainstAHeldRepeatingButton) {
    ButtonBoard board(true);
    BaseButton::SetAllowedTutorialButton(board.other);
    board.buy->ClickedEvent.Subscribe([&] { board.buy->SetInteractable(true); });
    board.Hold(*board.buy, 90);
    EXPECT_EQ(board.buyCounts.callbacks, 0);
    EXPECT_EQ(BaseButton::AllowedTutorialButton(), board.other);
}

// Pressing brings Enter and Down in one frame, releasing brings Up and Exit in the next; the
// string checks their order as well as their number. A disabled button stays silent but still
// updates the last interaction frame and the overlapped item.
TEST(BaseButton, PointerCallbacksRunOnlyWhileInteractableButTheInteractionIsAlwaysRecorded) {
    for (const bool interactable : {true, false}) {
        ButtonBoard board;
        std::string calls;
        board.buy->OnEnter = [&] { calls += "Enter "; };
        board.buy->OnDown = [&] { calls += "Down "; };
        board.buy->OnUp = [&] { calls += "Up "; };
        board.buy->OnExit = [&] { calls += "Exit "; };
        board.buy->SetInteractable(interactable);

        board.Frame({InputEvent::PointerDown(ButtonBoard::CentreOf(*board.buy))});
        EXPECT_EQ(game::InteractableUIItem::LastInteractionFrame(), board.engine.Time().FrameCount());
        EXPECT_EQ(game::InteractableUIItem::CurrentOverlapped(), board.buy);
        board.Frame({InputEvent::PointerUp()});
        EXPECT_EQ(game::InteractableUIItem::LastInteractionFrame(), board.engine.Time().FrameCount());
        EXPECT_FALSE(game::InteractableUIItem::IsOver());
        EXPECT_EQ(calls, interactable ? "Enter Down Up Exit " : "") << interactable;
    }
}

// Left half of the picture fully transparent, right half opaque.
std::shared_ptr<const engine::Sprite> HalfClearSprite(bool readable) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "half";
    sprite->width = 4;
    sprite->height = 2;
    // Four columns by two rows of alpha. Both rows are alike, so the outcome depends on the column
    // alone. Left empty, the picture counts as unreadable.
    if (readable) sprite->alpha = {0, 0, 255, 255, 0, 0, 255, 255};
    return sprite;
}

TEST(BaseButton, TapsOnTransparentPixelsAreIgnoredWhenTheButtonAsksForIt) {
    struct Row {
        const char* what;
        bool ignoreTransparent;
        bool readable;
        // Across the button's width, 0 at its left edge and 1 at its right.
        float across;
        bool clicks;
        bool logsError;
    };
    // The position is scaled to the four columns and rounded down: 0.45 × 4 = 1.8 hits column 1,
    // which is clear, and 0.55 × 4 = 2.2 hits column 2, which is opaque. A picture that cannot be
    // read lets the tap through and logs an error.
    const Row rows[] = {
        {"transparent pixel", true, true, 0.2f, false, false},
        {"last transparent column", true, true, 0.45f, false, false},
        {"first opaque column", true, true, 0.55f, true, false},
        {"opaque pixel", true, true, 0.8f, true, false},
        {"transparent pixel, test off", false, true, 0.2f, true, false},
        {"unreadable picture", true, false, 0.2f, true, true},
    };
    for (const Row& row : rows) {
        ButtonBoard board;
        board.buy->_ignoreTransparentPixel = row.ignoreTransparent;
        board.buy->SetSprite(HalfClearSprite(row.readable));
        const engine::Rect rect = board.buy->GameObject().GetRectTransform()->WorldRect();
        const engine::Vector2 point{rect.x + rect.width * row.across, rect.y + rect.height * 0.5f};
        // Drops anything logged during set-up, so a match below comes from this tap.
        board.log.Clear();
        board.Frame({InputEvent::PointerDown(point)});
        board.Frame({InputEvent::PointerUp()});
        EXPECT_EQ(board.buyCounts.callbacks, row.clicks ? 1 : 0) << row.what;
        EXPECT_EQ(board.log.Contains(engine::LogLevel::Error, "Image: Buy is not readable"), row.logsError) << row.what;
    }
}

// The button has to keep the colour that was set apart from the colour it shows. Dimming
// multiplies the kept colour by DISABLED_TINT channel by channel, so repeated disabling starts
// from gold each time and not from the dimmed result.
TEST(BaseButton, TheDisabledLookDimsThePictureAndGivesBackTheColourTheScreenSet) {
    ButtonBoard board;
    engine::Image& image = *board.buy->GameObject().GetComponent<engine::Image>();
    const engine::Color gold{1.0f, 0.8f, 0.2f, 1.0f};
    const engine::Color dimGold{gold.r * BaseButton::DISABLED_TINT.r, gold.g * BaseButton::DISABLED_TINT.g,
                                gold.b * BaseButton::DISABLED_TINT.b, gold.a * BaseButton::DISABLED_TINT.a};
    board.buy->SetSpriteColor(gold);
    EXPECT_EQ(image.GetColor(), gold);

    board.buy->SetInteractable(false);
    EXPECT_EQ(image.GetColor(), dimGold);
    board.buy->SetInteractable(false);  // twice: dimmed once, not twice
    EXPECT_EQ(image.GetColor(), dimGold);
    // Alpha reports the value that was set, not the one lowered by the tint.
    EXPECT_FLOAT_EQ(board.buy->Alpha(), 1.0f);

    // A colour set while disabled is what comes back; meanwhile it shows dimmed.
    const engine::Color red = engine::Color::Red();
    board.buy->SetSpriteColor(red);
    EXPECT_EQ(image.GetColor(), (engine::Color{BaseButton::DISABLED_TINT.r, 0, 0, BaseButton::DISABLED_TINT.a}));
    board.buy->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(board.buy->Alpha(), 0.5f);
    // The label fades together with the picture.
    EXPECT_FLOAT_EQ(board.buy->_text->GetColor().a, 0.5f);

    board.buy->SetInteractable(true);
    // Brings back red from the colour set while disabled and 0.5 from the alpha set while
    // disabled.
    EXPECT_EQ(image.GetColor(), (engine::Color{1, 0, 0, 0.5f}));
}

// The second call repeats the value that is already set and still raises the event, so a
// subscriber cannot take it as proof of a change.
TEST(BaseButton, EveryInteractableCallIsAnnouncedEvenWithoutAChange) {
    ButtonBoard board;
    int changes = 0;
    board.buy->InteractableChangedEvent.Subscribe([&] { ++changes; });
    board.buy->SetInteractable(true);
    board.buy->SetInteractable(true);
    board.buy->SetInteractable(false);
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(board.buy->Interactable());
}

// The second button has no text object: setting its label must do no harm, and reading it back
// gives an empty string.
TEST(BaseButton, TheLabelGoesToTheTextWhenThereIsOneAndIsIgnoredOtherwise) {
    ButtonBoard board;
    board.buy->SetLabel("Buy 10");
    EXPECT_EQ(board.buy->Text(), "Buy 10");
    EXPECT_EQ(board.buy->_text->GetText(), "Buy 10");
    board.other->SetLabel("nowhere");
    EXPECT_EQ(board.other->Text(), "");
    board.buy->SetTextColor(engine::Color::Green());
    EXPECT_EQ(board.buy->_text->GetColor(), engine::Color::Green());
}

TEST(BaseButton, ASceneButtonClicksLikeAnyOther) {
    ButtonBoard board;
    engine::GameObject& sign = board.engine.GetScene().CreateGameObject("Sign", nullptr, true);
    sign.AddComponent<engine::Button>();
    game::WorldSpaceButton& button = sign.AddComponent<game::WorldSpaceButton>();
    button._clickSound = 3;
    int clicks = 0;
    button.SetCallback([&] { ++clicks; });
    button.SimulateClick();
    button.SetInteractable(false);
    // Refused because the button is off, which is why one callback and one sound remain below.
    button.SimulateClick();
    EXPECT_EQ(clicks, 1);
    // The board hears this sound although it did not create the button, so the sound event is
    // common to all buttons.
    EXPECT_EQ(board.sounds, std::vector<int>{3});
}

// In the booted game the sound player answers every click of a button with a sound id with one button
// click, and a silent button with none.
TEST(BaseButton, EachClickWithASoundPlaysOneButtonClick) {
    // Declared before the game so that it is destroyed after it, since the engine is given only
    // its address.
    engine::RecordingAudioOutput audio;
    game_test::HeadlessGame game;
    game.Engine().SetAudioOutput(&audio);
    game.Boot();
    game::ContextScope scope(game.Context());
    engine::GameObject& object = game.Engine().GetScene().CreateGameObject("Loud", nullptr, true);
    object.AddComponent<engine::Button>();
    BaseButton& loud = object.AddComponent<BaseButton>();
    loud._clickSound = BaseButton::DEFAULT_CLICK_SOUND;
    engine::GameObject& quietObject = game.Engine().GetScene().CreateGameObject("Quiet", nullptr, true);
    quietObject.AddComponent<engine::Button>();
    BaseButton& quiet = quietObject.AddComponent<BaseButton>();
    // Throws away whatever was recorded up to here, leaving just the three clicks below.
    audio.Clear();

    loud.SimulateClick();
    loud.SimulateClick();
    quiet.SimulateClick();
    EXPECT_EQ(audio.OneShotCount("ButtonClick"), 2u);
    // The total equals the number of button clicks, which shows that the quiet button added no
    // sound of any name.
    EXPECT_EQ(audio.Entries().size(), 2u);
    // Detaches the recorder before the local objects are destroyed.
    game.Engine().SetAudioOutput(nullptr);
}

}  // namespace base_button_tests
