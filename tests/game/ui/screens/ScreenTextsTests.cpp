/*
 * These tests read the text off the labels of a headless game, in English and in Russian. Most
 * boot a fresh game for each table row, set the language and state the row needs, open a window
 * and compare its label with the expected string. The last two run a shared list of windows
 * through a scanner that reports English words left in active labels. One switches to Russian
 * before opening the window and the other while it is open, so both building and refreshing the
 * texts are covered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/PrettyPrint.h"
#include "game/state/GameModel.h"
#include "game/texts/Language.h"
#include "game/texts/Localization.h"
#include "game/ui/framework/BaseButton.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/screens/GoToNextStreetWindow.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/ItemsWindow.h"
#include "game/ui/screens/MapFixture.h"
#include "game/ui/screens/MapNextLevelUI.h"
#include "game/ui/screens/MapWindow.h"
#include "game/ui/screens/NewStreetWindow.h"
#include "game/ui/screens/OfflineRewardWindow.h"
#include "game/ui/screens/SettingsWindow.h"

namespace screen_texts_tests {

using game::Language;
using game::Localization;
using map_test::MapGame;

// ---- The map's prices read like every other amount ----

TEST(ScreenTexts, TheMapsPriceIsWrittenInTheGamesNumberForm) {
    struct Case {
        Language language;
        double price;
        const char* shown;
    };
    // 999 and 1000 sit on either side of the first suffix: one stays a plain number, the other
    // becomes 1.00K. 12340000 / 1000000 = 12.34 keeps both decimals, while 150000 / 1000 = 150
    // shows none. The currency tag follows the number with no space.
    const Case cases[] = {
        {Language::En, 999.0, "999<sprite name=Soft>"},
        {Language::En, 1000.0, "1.00K<sprite name=Soft>"},
        {Language::En, 150000.0, "150K<sprite name=Soft>"},
        {Language::En, 2.0e9, "2.00B<sprite name=Soft>"},
        {Language::Ru, 1000.0, "1.00 тыс.<sprite name=Soft>"},
        {Language::Ru, 12340000.0, "12.34 млн<sprite name=Soft>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        MapGame g;
        // Language and price are both set before the window opens, so the label is judged as first
        // built.
        Localization::ApplyLanguage(c.language);
        g.SetStreetPrice(0, c.price);
        game::MapWindow* window = g.OpenWindow<game::MapWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->NextLevel()->_price->GetText(), c.shown);
    }
}

TEST(ScreenTexts, TheNextStreetsPriceIsWrittenInTheSameFormOnceTheStreetIsBought) {
    MapGame g;
    g.SetStreetPrice(0, 10.0);
    // The balance is edited as a copy that then replaces the model's pointer, so other holders of
    // the old object don't see the new price. Index 1 is the street price shown once the first
    // purchase has moved the region from 1 to 2.
    auto balance = std::make_shared<game::GameBalance>(*g.Model().Balance);
    balance->LevelParams.at(1).RequestMoney = 150000.0;
    g.Model().Balance = balance;
    // Exactly the price of 10, so the purchase must go through with nothing to spare.
    g.SetSoft(10.0);
    game::MapWindow* window = g.OpenWindow<game::MapWindow>();
    ASSERT_NE(window, nullptr);
    window->NextLevel()->Button()->SimulateClick();
    // Without this stop a failed purchase would show up only as a puzzling price mismatch below.
    ASSERT_EQ(g.Model().Region(), 2);
    EXPECT_EQ(window->NextLevel()->_price->GetText(), "150K<sprite name=Soft>");
}

// ---- The new-car button reads on two lines: what it sells, then the price or the level it waits for ----

TEST(ScreenTexts, TheNewCarButtonPutsItsOfferOnTheFirstLineAndThePriceOrLevelOnTheSecond) {
    struct Case {
        Language language;
        bool shopFull;
        const char* firstLine;
        const char* secondLineStart;
    };
    // An empty second-line start matches any text, so the full-shop rows rely on the price
    // comparison further down.
    const Case cases[] = {
        {Language::En, false, "Buy new car", "Level 2"},
        {Language::En, true, "Buy new car", ""},
        {Language::Ru, false, "Новая машина", "Нужен уровень 2"},
        {Language::Ru, true, "Новая машина", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firstLine) + (c.shopFull ? ", full shop" : ", shop to fill"));
        MapGame g;
        Localization::ApplyLanguage(c.language);
        game::ItemsWindow* window = g.OpenWindow<game::ItemsWindow>();
        ASSERT_NE(window, nullptr);
        // Raising the completion event directly moves the button from the awaited level to the
        // price, with no need to play the shop full.
        if (c.shopFull) window->ProgressOnCompletedEvent();
        const std::string text = window->_upgradeFishText->GetText();
        const std::size_t split = text.find('\n');
        ASSERT_NE(split, std::string::npos) << text;
        EXPECT_EQ(text.substr(0, split), c.firstLine);
        const std::string second = text.substr(split + 1);
        EXPECT_EQ(second.find('\n'), std::string::npos) << "two lines, not more: " << text;
        // rfind with position 0 can match only at the very start, which makes this a "begins with"
        // check.
        EXPECT_EQ(second.rfind(c.secondLineStart, 0), 0u) << second;
        if (c.shopFull) {
            // The expected string is built from the same price, so a zero would agree with itself;
            // this rules that out.
            EXPECT_GT(window->CarPrice(), 0.0);
            // Unlike the map's price, this label has a space before the currency tag.
            EXPECT_EQ(second, game::PrettyPrint::ToFormattedString(window->CarPrice(), "0.##") + " <sprite name=Soft>");
        }
        // One line break in the string doesn't prove two lines on screen, since wrapping could add
        // a third; the layout is counted too.
        EXPECT_EQ(window->_upgradeFishText->Layout().Lines().size(), 2u) << "the label lays out two lines";
    }
}

// ---- Every window speaks the chosen language ----

// Words the game shows in English whatever the language: the soldiers' row keeps its English name, and the
// language buttons name each language in its own tongue.
const std::set<std::string> KEPT_IN_ENGLISH = {"Soldiers", "English"};

/// The English words of a text outside its tags: runs of two or more Latin letters.
std::vector<std::string> EnglishWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    bool inTag = false;
    // Ends the current run and keeps it only if it has two letters or more and is not an allowed
    // name. "L12" gives the run "L", which is dropped.
    auto flush = [&] {
        if (word.size() >= 2 && KEPT_IN_ENGLISH.count(word) == 0) words.push_back(word);
        word.clear();
    };
    // The scan goes byte by byte. Cyrillic letters in UTF-8 consist of bytes outside both Latin
    // ranges, so they end a word just as a space does.
    for (char c : text) {
        // In "<color=#5ECC82>Take</color>" the tag state hides "color" and "ECC", and the "<" of
        // the closing tag ends the run "Take".
        if (c == '<') inTag = true;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && !inTag) {
            word.push_back(c);
        } else {
            flush();
        }
        if (c == '>') inTag = false;
    }
    // A word that reaches the end of the text has no separator after it to end it.
    flush();
    return words;
}

/// Every text the player sees under `root` that still holds English words, as `"text" (Word)`.
std::vector<std::string> EnglishLeftIn(const engine::GameObject& root) {
    std::vector<engine::Text*> labels;
    root.GetComponentsInChildren(labels, false);
    std::vector<std::string> found;
    for (const engine::Text* label : labels) {
        // Labels on inactive objects may hold stale or placeholder text that nobody sees, so they
        // don't count.
        if (!label->GameObject().ActiveInHierarchy()) continue;
        const std::vector<std::string> words = EnglishWords(label->GetText());
        // One entry per label, quoting just its first English word; the object's name in front
        // tells which label to look for.
        if (!words.empty())
            found.push_back(label->GameObject().Name() + ": \"" + label->GetText() + "\" (" + words[0] + ")");
    }
    return found;
}

TEST(ScreenTexts, TheEnglishWordFinderSkipsTagsNumbersAndKeptNames) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    // "X" and "L12" fall under the two-letter minimum, while "to" just meets it.
    const Case cases[] = {
        {"1.50 тыс.<sprite name=Soft>", {}},
        {"X", {}},
        {"L12", {}},
        {"Soldiers", {}},
        {"Карта", {}},
        {"Go to Rivet Row", {"Go", "to", "Rivet", "Row"}},
        {"<color=#5ECC82>Take</color>", {"Take"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnglishWords(c.text), c.words) << c.text;
}

/// The game booted headless; the window under test is opened with the values a late game shows.
struct Board {
    MapGame g;

    void Offline() {
        game::OfflineRewardWindow* window = game::GameUI::Get<game::OfflineRewardWindow>();
        ASSERT_NE(window, nullptr);
        // Three hours in seconds, 10800, set before the window opens so that it has a reward to
        // show.
        window->SetOfflineTime(3.0 * 3600.0);
        g.OpenWindow<game::OfflineRewardWindow>();
    }
};

struct WindowCase {
    const char* name;
    // Gets the board so it can prepare the state first; the caller checks the result for null.
    std::function<game::BaseUI*(Board&)> open;
};

// A new window joins both language tests by being added here. State such as the region is set
// before opening, and the HUD is only fetched, because it is expected to be up already.
std::vector<WindowCase> Windows() {
    return {
        {"MapWindow", [](Board& b) { return b.g.OpenWindow<game::MapWindow>(); }},
        {"MapWindow on the last street",
         [](Board& b) {
             b.g.SetRegion(3);
             return b.g.OpenWindow<game::MapWindow>();
         }},
        {"OfflineRewardWindow",
         [](Board& b) {
             b.Offline();
             return game::GameUI::Get<game::OfflineRewardWindow>();
         }},
        {"ItemsWindow", [](Board& b) { return b.g.OpenWindow<game::ItemsWindow>(); }},
        {"SettingsWindow", [](Board& b) { return b.g.OpenWindow<game::SettingsWindow>(); }},
        {"GoToNextStreetWindow", [](Board& b) { return b.g.OpenWindow<game::GoToNextStreetWindow>(); }},
        {"NewStreetWindow",
         [](Board& b) {
             b.g.SetRegion(2);
             return b.g.OpenWindow<game::NewStreetWindow>();
         }},
        {"HUD", [](Board&) { return static_cast<game::BaseUI*>(game::GameUI::Get<game::HUD>()); }},
    };
}

TEST(ScreenTexts, EveryWindowOpenedInRussianSpeaksRussian) {
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.name);
        Board board;
        Localization::ApplyLanguage(Language::Ru);
        game::BaseUI* window = c.open(board);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->IsOpened());
        EXPECT_EQ(EnglishLeftIn(window->GameObject()), std::vector<std::string>{});
    }
}

TEST(ScreenTexts, AnOpenWindowFollowsALanguageChange) {
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.name);
        Board board;
        game::BaseUI* window = c.open(board);
        ASSERT_NE(window, nullptr);
        // The finder must catch something in English first, or an empty result after the switch
        // would prove nothing.
        ASSERT_FALSE(EnglishLeftIn(window->GameObject()).empty()) << "opened in English";
        Localization::ApplyLanguage(Language::Ru);
        // Gives the open window two frames to show its new texts before they are read.
        board.g.game.Frames(2);
        EXPECT_EQ(EnglishLeftIn(window->GameObject()), std::vector<std::string>{});
    }
}

}  // namespace screen_texts_tests
