/*
 * These tests drive the settings window through simulated presses in a fully booted headless game.
 * A press goes in as pointer events at an element's centre, and the result is read back from the
 * saved options, the labels, pictures and tints, and the commands sent to a recording audio
 * output. Persistence is tested by ending one session and booting another on the same in-memory
 * preference medium, which the test holds outside both. Game settings and localization are reached
 * through global accessors, so a session has to end before the next one begins.
 */
#include "game/ui/screens/SettingsWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioOutput.h"
#include "engine/input/InputEvent.h"
#include "engine/storage/MemoryPreferenceMedium.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/HeadlessGame.h"
#include "game/core/Context.h"
#include "game/state/GameModel.h"
#include "game/state/GameSettings.h"
#include "game/street/GameResources.h"
#include "game/texts/Localization.h"
#include "game/texts/LocalizationsContainer.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/InterfaceLookup.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/HUDBottomButton.h"

namespace settings_window_tests {

using game::GameSettings;
using game::Language;
using game::SettingsWindow;

/// The whole game booted headless on a preference medium that outlives it, so a second `Session` on the
/// same medium is the next start of the game. Its sound goes to a recorder; the sprite catalogue names
/// the toggles' pictures, so a test can tell which one a toggle shows. Presses go through the interface
/// like a player's finger.
struct Session {
    // The medium is shared, so a test that keeps its own pointer can hand it to a later session
    // and find the saved choices there.
    explicit Session(std::shared_ptr<engine::MemoryPreferenceMedium> medium)
        : game(game_test::HeadlessGame::DefaultOptions(), std::move(medium)) {
        // Registered before boot so that the catalogue has both pictures by the time a window asks
        // for them. Each sprite is named after its key, which is what ShownSprite reads back.
        game::GameResources::AddFiller([](game::GameResources& resources) {
            for (const char* key : {SettingsWindow::ON_SPRITE, SettingsWindow::OFF_SPRITE}) {
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->name = key;
                resources.AddSprite(key, sprite);
            }
        });
        game.Engine().SetAudioOutput(&audio);
        game.Boot();
        game.Frame();
        // Drops what the boot itself sent, so a test sees only the commands its own presses cause.
        audio.Clear();
    }
    // Unhooks the recorder first, so nothing sent while the game shuts down is recorded.
    ~Session() { game.Engine().SetAudioOutput(nullptr); }

    /// A press and release at the centre of the element at `path`; false when there is no such element.
    bool Click(const std::string& path) {
        const std::optional<engine::Vector2> centre = game::InterfaceLookup::ElementCentre(path);
        if (!centre) return false;
        // Press and release go in separate frames, so the game handles the pointer going down
        // before it sees it come up. The release carries no position of its own.
        game.Frame({engine::InputEvent::PointerDown(*centre)});
        game.Frame({engine::InputEvent::PointerUp()});
        return true;
    }
    /// Opens the window with the HUD's gear and lets its animation finish.
    SettingsWindow* OpenWithGear() {
        // Null means that the gear was not found or that the window was not open after 40 frames;
        // callers assert on it before touching any field.
        if (!Click("SettingsButton")) return nullptr;
        game.Frames(40);
        SettingsWindow* window = game::GameUI::Get<SettingsWindow>();
        return window != nullptr && window->IsOpened() ? window : nullptr;
    }
    // Reading also empties the recorder, so each call returns just the commands since the previous
    // one, in the order they were sent.
    std::vector<std::string> AudioCommands() {
        std::vector<std::string> texts;
        for (const auto& entry : audio.Entries())
            texts.push_back(entry.command.ToText());
        audio.Clear();
        return texts;
    }
    /// The label of the HUD's cards button, which reads "closed" while the cards are locked.
    std::string HudCardsLabel() {
        // A missing HUD or button becomes a readable string instead of a null access, so the
        // comparison in the test fails with a message that says why.
        game::HUD* hud = dynamic_cast<game::HUD*>(game::GameModel::Instance()->Hud());
        game::HUDBottomButton* cards = hud != nullptr ? hud->GetHudButton(game::GamePlayElement::CardsButton) : nullptr;
        return cards != nullptr ? cards->_button->Text() : "no cards button";
    }
    std::string HudStoreLabel() {
        game::HUD* hud = dynamic_cast<game::HUD*>(game::GameModel::Instance()->Hud());
        return hud != nullptr && hud->_storeButton ? hud->_storeButton->Text() : "no store button";
    }

    // Order matters here: members are built from top to bottom and destroyed in reverse. The
    // recorder outlives the game that points to it, and the scope, which takes the game's context,
    // is built after the game and goes before it.
    engine::RecordingAudioOutput audio;
    game_test::HeadlessGame game;
    game::ContextScope scope{game.Context()};
};

// "none" stands for both a missing button and a button without a picture, and matches neither
// toggle picture.
std::string ShownSprite(const game::BaseButton* button) {
    return button != nullptr && button->Sprite() ? button->Sprite()->name : "none";
}

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : "no label";
}

// Asks for the language by name, so the result doesn't depend on the one the game is currently
// using.
std::string Translation(const char* token, Language language) {
    return game::LocalizationsContainer::Get(token, language);
}

TEST(SettingsWindow, TheHudsGearOpensItLabelledAndItsCloseButtonShutsIt) {
    Session s(std::make_shared<engine::MemoryPreferenceMedium>());
    EXPECT_EQ(game::InterfaceLookup::WindowStack(), (std::vector<std::string>{"HUD"}));
    SettingsWindow* window = s.OpenWithGear();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(game::InterfaceLookup::WindowStack(), (std::vector<std::string>{"HUD", "SettingsWindow"}));

    // The row refers to the window's own label field instead of copying it, so the rows must not
    // outlive the window.
    struct Row {
        const engine::Ref<engine::Text>& label;
        const char* token;
    };
    const Row rows[] = {
        {window->_title, "setting"},           {window->_musicText, "music"},       {window->_soundText, "sound"},
        {window->_vibrationText, "vibration"}, {window->_languageText, "language"},
    };
    for (const Row& row : rows) {
        const std::string english = Translation(row.token, Language::En);
        // If the text equalled its token, a label showing the raw key would pass the next check.
        EXPECT_NE(english, row.token) << "the shipped texts have " << row.token;
        EXPECT_EQ(TextOf(row.label), english) << row.token;
    }

    ASSERT_TRUE(s.Click("SettingsWindow/CloseButton"));
    // Closing takes some frames too; the window leaves the stack and reports itself closed only
    // after they have run.
    s.game.Frames(20);
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(game::InterfaceLookup::WindowStack(), (std::vector<std::string>{"HUD"}));
}

TEST(SettingsWindow, EachToggleFlipsItsOptionSavesItAndShowsItsPicture) {
    // Ties a toggle's path to the option it changes and the button that shows it. All three
    // options are phrased as "off", so true means the player has switched the thing off.
    struct Case {
        const char* path;
        std::function<bool(const GameSettings&)> option;
        std::function<game::BaseButton*(const SettingsWindow&)> button;
    };
    const Case cases[] = {
        {"SettingsWindow/MusicButton", [](const GameSettings& g) { return g.IsMuteMusic(); },
         [](const SettingsWindow& w) { return w._musicButton.Get(); }},
        {"SettingsWindow/SoundButton", [](const GameSettings& g) { return g.IsMuteSound(); },
         [](const SettingsWindow& w) { return w._soundButton.Get(); }},
        {"SettingsWindow/VibrationButton", [](const GameSettings& g) { return g.IsVibrationOff(); },
         [](const SettingsWindow& w) { return w._vibrationButton.Get(); }},
    };
    // The same three getters without their buttons, used to count how many options are off after a
    // single press.
    const std::vector<std::function<bool(const GameSettings&)>> all = {
        [](const GameSettings& g) { return g.IsMuteMusic(); },
        [](const GameSettings& g) { return g.IsMuteSound(); },
        [](const GameSettings& g) { return g.IsVibrationOff(); },
    };
    for (const Case& c : cases) {
        // Created outside the blocks below, so the saved choice survives the end of each session.
        // Every toggle gets a new medium and so starts from the defaults.
        auto medium = std::make_shared<engine::MemoryPreferenceMedium>();
        {
            Session s(medium);
            // If both keys led to one sprite, the picture checks below could not tell on from off.
            ASSERT_NE(game::GameResources::GetSprite("On"), game::GameResources::GetSprite("Off"));
            SettingsWindow* window = s.OpenWithGear();
            ASSERT_NE(window, nullptr) << c.path;
            game::BaseButton* button = c.button(*window);
            EXPECT_EQ(ShownSprite(button), "On") << c.path << ": a new player has everything on";

            ASSERT_TRUE(s.Click(c.path)) << c.path;
            EXPECT_TRUE(c.option(GameSettings::Instance())) << c.path;
            EXPECT_EQ(ShownSprite(button), "Off") << c.path;
            // Starting from everything on, one press must leave a count of exactly 1; a toggle
            // wired to a second option as well would give 2.
            int switchedOff = 0;
            for (const auto& option : all)
                switchedOff += option(GameSettings::Instance()) ? 1 : 0;
            EXPECT_EQ(switchedOff, 1) << c.path << ": only its own option changes";
        }
        {
            // The next start reads the choice back, and the window shows it before anything is pressed.
            Session next(medium);
            EXPECT_TRUE(c.option(GameSettings::Instance())) << c.path << " after a restart";
            SettingsWindow* window = next.OpenWithGear();
            ASSERT_NE(window, nullptr) << c.path;
            game::BaseButton* button = c.button(*window);
            EXPECT_EQ(ShownSprite(button), "Off") << c.path << " after a restart";

            // This press starts from a loaded value instead of a default, which shows that the
            // toggle flips the stored state.
            ASSERT_TRUE(next.Click(c.path)) << c.path;
            EXPECT_FALSE(c.option(GameSettings::Instance())) << c.path << " pressed again";
            EXPECT_EQ(ShownSprite(button), "On") << c.path << " pressed again";
        }
        // A third start is needed because the second session proved the switch back only in
        // memory, not on the medium.
        Session third(medium);
        EXPECT_FALSE(c.option(GameSettings::Instance())) << c.path << ": switching back is saved too";
    }
}

TEST(SettingsWindow, ChoosingRussianRelabelsTheWindowAndTheHudAndSurvivesARestart) {
    auto medium = std::make_shared<engine::MemoryPreferenceMedium>();
    // Kept outside the first session's block because the second session compares against the same
    // strings.
    std::string englishTitle;
    std::string russianTitle;
    std::string russianLocked;
    {
        Session s(medium);
        englishTitle = Translation("setting", Language::En);
        russianTitle = Translation("setting", Language::Ru);
        russianLocked = Translation("closed", Language::Ru);
        // The two languages must differ for these tokens, or the relabelling checks would pass
        // without any change.
        ASSERT_NE(englishTitle, russianTitle);
        ASSERT_NE(Translation("closed", Language::En), russianLocked);
        // A new game has its cards locked, so this button shows the "closed" text and serves as a
        // HUD label that depends on the language.
        EXPECT_EQ(s.HudCardsLabel(), Translation("closed", Language::En));
        SettingsWindow* window = s.OpenWithGear();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->_enButton->_image->GetColor(), SettingsWindow::SELECTED_TINT);
        EXPECT_EQ(window->_ruButton->_image->GetColor(), SettingsWindow::UNSELECTED_TINT);

        ASSERT_TRUE(s.Click("SettingsWindow/RuButton"));
        // The saved setting and the language in use are separate values, so both are checked.
        EXPECT_EQ(GameSettings::Instance().GetLanguage(), Language::Ru);
        EXPECT_EQ(game::Localization::CurrentLanguage(), Language::Ru);
        EXPECT_EQ(TextOf(window->_title), russianTitle);
        EXPECT_EQ(TextOf(window->_languageText), Translation("language", Language::Ru));
        EXPECT_EQ(s.HudCardsLabel(), russianLocked) << "the HUD hears the language change too";
        EXPECT_EQ(s.HudStoreLabel(), Translation(game::HUD::STORE_BUTTON_KEY, Language::Ru));
        // Rules out a store label that matches only because both languages share one text.
        EXPECT_NE(s.HudStoreLabel(), Translation(game::HUD::STORE_BUTTON_KEY, Language::En));
        EXPECT_EQ(window->_enButton->_image->GetColor(), SettingsWindow::UNSELECTED_TINT);
        EXPECT_EQ(window->_ruButton->_image->GetColor(), SettingsWindow::SELECTED_TINT);
    }
    // The first session has ended by now, so the language can only have come from the medium.
    Session next(medium);
    EXPECT_EQ(GameSettings::Instance().GetLanguage(), Language::Ru) << "the choice is kept";
    EXPECT_EQ(game::Localization::CurrentLanguage(), Language::Ru);
    EXPECT_EQ(next.HudCardsLabel(), russianLocked);
    SettingsWindow* window = next.OpenWithGear();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->_title), russianTitle) << "a window made after the start speaks the language";
    EXPECT_EQ(window->_ruButton->_image->GetColor(), SettingsWindow::SELECTED_TINT);
    EXPECT_EQ(window->_enButton->_image->GetColor(), SettingsWindow::UNSELECTED_TINT);

    // A language without a button leaves both buttons as they were.
    window->SelectLanguage(Language::None);
    EXPECT_EQ(window->_ruButton->_image->GetColor(), SettingsWindow::SELECTED_TINT);
    EXPECT_EQ(window->_enButton->_image->GetColor(), SettingsWindow::UNSELECTED_TINT);

    // Going back to English in a session that started in Russian shows that the switch works both
    // ways.
    ASSERT_TRUE(next.Click("SettingsWindow/EnButton"));
    EXPECT_EQ(TextOf(window->_title), englishTitle);
    EXPECT_EQ(next.HudCardsLabel(), Translation("closed", Language::En));
    EXPECT_EQ(window->_enButton->_image->GetColor(), SettingsWindow::SELECTED_TINT);
    EXPECT_EQ(window->_ruButton->_image->GetColor(), SettingsWindow::UNSELECTED_TINT);
}

// The order of commands is part of what is tested: the mute states go out before the click sound,
// so a press is heard or not according to the state it has just set.
TEST(SettingsWindow, TheTogglesReachTheAudioOutputAndAMutedClickIsSilent) {
    struct Press {
        const char* path;
        std::vector<std::string> commands;
    };
    struct Case {
        const char* name;
        std::vector<Press> presses;
    };
    // A toggle press sends both mute states, not just the one that changed; even vibration, which
    // alters neither, repeats them. The language button sends no mute command, only its click.
    const Case cases[] = {
        {"music",
         {{"SettingsWindow/MusicButton", {"mute music on", "mute effects off", "one-shot ButtonClick"}},
          {"SettingsWindow/MusicButton", {"mute music off", "mute effects off", "one-shot ButtonClick"}}}},
        // The click that mutes the effects is the first one not heard; the click that unmutes them is heard.
        {"sound",
         {{"SettingsWindow/SoundButton", {"mute music off", "mute effects on"}},
          {"SettingsWindow/SoundButton", {"mute music off", "mute effects off", "one-shot ButtonClick"}}}},
        {"vibration",
         {{"SettingsWindow/VibrationButton", {"mute music off", "mute effects off", "one-shot ButtonClick"}}}},
        {"language", {{"SettingsWindow/RuButton", {"one-shot ButtonClick"}}}},
    };
    for (const Case& c : cases) {
        Session s(std::make_shared<engine::MemoryPreferenceMedium>());
        ASSERT_NE(s.OpenWithGear(), nullptr) << c.name;
        // Throws away what opening the window with the gear sent, so the first press is compared
        // with its own commands alone.
        s.AudioCommands();
        for (const Press& press : c.presses) {
            ASSERT_TRUE(s.Click(press.path)) << c.name;
            EXPECT_EQ(s.AudioCommands(), press.commands) << c.name << ": " << press.path;
        }
    }

    // Music muted in the window stays muted at the next start: the first thing the output hears.
    auto medium = std::make_shared<engine::MemoryPreferenceMedium>();
    {
        Session s(medium);
        ASSERT_NE(s.OpenWithGear(), nullptr);
        ASSERT_TRUE(s.Click("SettingsWindow/MusicButton"));
    }
    // The game is built by hand here because a Session clears its recorder after boot, and the
    // boot commands are what this part needs. The recorder is declared before the game so that it
    // is destroyed after it.
    engine::RecordingAudioOutput audio;
    game_test::HeadlessGame next(game_test::HeadlessGame::DefaultOptions(), medium);
    next.Engine().SetAudioOutput(&audio);
    next.Boot();
    next.Engine().SetAudioOutput(nullptr);
    // Reading the front of an empty list is undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(audio.Entries().empty());
    EXPECT_EQ(audio.Entries().front().command.ToText(), "mute music on");
}

}  // namespace settings_window_tests
