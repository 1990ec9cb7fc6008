#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiBuilder.h"
#include "game/HeadlessGame.h"
#include "game/app/LoaderModel.h"
#include "game/core/Context.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/GameParam.h"
#include "game/numbers/MathModel.h"
#include "game/numbers/PrettyPrint.h"
#include "game/state/GameData.h"
#include "game/state/GameModel.h"
#include "game/state/PopupValueType.h"
#include "game/state/model/AwayEarnings.h"
#include "game/street/ComboModel.h"
#include "game/texts/Language.h"
#include "game/texts/Localization.h"
#include "game/texts/TimeAndValuesDrawer.h"
#include "game/ui/UiFixture.h"
#include "game/ui/framework/BaseWindow.h"
#include "game/ui/framework/GameUI.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/GoToNextStreetWindow.h"
#include "game/ui/screens/HUD.h"
#include "game/ui/screens/HelicopterWindow.h"
#include "game/ui/screens/HudContainer.h"
#include "game/ui/screens/ItemUI.h"
#include "game/ui/screens/ItemsWindow.h"
#include "game/ui/screens/LoadingWindow.h"
#include "game/ui/screens/MapWindow.h"
#include "game/ui/screens/MessageContainer.h"
#include "game/ui/screens/NewStreetWindow.h"
#include "game/ui/screens/OfflineRewardWindow.h"
#include "game/ui/screens/PopupValueContainer.h"
#include "game/ui/screens/ReturnToGameWindow.h"
#include "game/ui/screens/SettingsWindow.h"
#include "game/ui/screens/SkipTimeWindow.h"
#include "game/ui/screens/SliderProgressUI.h"
#include "game/ui/screens/SponsorBreakWindow.h"
#include "game/ui/screens/TextParamUI.h"

namespace text_fit_test {

using engine::GameObject;
using game::Localization;

// Half a pixel either way is rounding, not an overflow.
constexpr float SLACK = 0.5f;

std::string SizeText(engine::Vector2 size) {
    return std::to_string(static_cast<int>(std::ceil(size.x - 0.01f))) + "\u00d7" +
           std::to_string(static_cast<int>(std::ceil(size.y - 0.01f)));
}

/// Whether a wrapped layout had to break a word between two characters: a line other than the last that
/// ends on neither a space nor a line break.
bool BreaksAWord(const engine::TextLayout& layout) {
    const std::vector<engine::TextLine>& lines = layout.Lines();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::vector<engine::TextCharacter>& characters = lines[i].characters;
        if (characters.empty()) continue;
        const engine::TextCharacter& last = characters.back();
        const bool space = last.kind == engine::TextRun::Kind::Glyphs && last.codepoint == U' ';
        if (!space && last.kind != engine::TextRun::Kind::LineBreak) return true;
    }
    return false;
}

/// Why `label` does not fit its rectangle, as `path: "text" needs W×H, has w×h`; empty when it fits.
/// A label that stays on one line must fit both ways; a label that wraps must fit its lines into its
/// height without breaking a word.
std::string FitProblem(const engine::Text& label, const std::string& path) {
    const std::string& text = label.GetText();
    if (text.empty()) return {};
    const engine::RectTransform* rect = label.GameObject().GetRectTransform();
    if (rect == nullptr) return path + ": \"" + text + "\" has no rectangle";
    const engine::Rect box = rect->GetRect();
    const engine::Vector2 has{box.width, box.height};
    const engine::Vector2 oneLine = label.PreferredSize();
    if (!label.WordWrap() || oneLine.x <= has.x + SLACK) {
        if (oneLine.x <= has.x + SLACK && oneLine.y <= has.y + SLACK) return {};
        return path + ": \"" + text + "\" needs " + SizeText(oneLine) + ", has " + SizeText(has);
    }
    const engine::TextLayout& wrapped = label.Layout();
    const bool broken = BreaksAWord(wrapped);
    if (wrapped.Height() <= has.y + SLACK && !broken) return {};
    // The one-line width tells how much wider the box would have to be to keep the text on one line.
    return path + ": \"" + text + "\" needs " + SizeText(wrapped.Size()) + ", has " + SizeText(has) +
           (broken ? ", breaking a word" : "") + " (on one line " + SizeText(oneLine) + ")";
}

/// Texts a screen shows at run time, by the end of their path below the screen's root (sibling indices
/// left out, so one entry covers every row of a list, and a piece the screen moves is found where it is).
/// Each is checked in turn in place of what the label holds.
using Samples = std::map<std::string, std::vector<std::string>>;

bool EndsWithPath(const std::string& path, const std::string& tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

struct Walk {
    const Samples& samples;
    std::vector<std::string> problems;
    std::set<std::string> sampled;
    int checked = 0;

    void Check(engine::Text& label, const std::string& shownPath, const std::string& plainPath) {
        auto found = samples.begin();
        while (found != samples.end() && !EndsWithPath(plainPath, found->first))
            ++found;
        if (found == samples.end()) {
            if (!label.GetText().empty()) ++checked;
            const std::string problem = FitProblem(label, shownPath);
            if (!problem.empty()) problems.push_back(problem);
            return;
        }
        sampled.insert(found->first);
        for (const std::string& text : found->second) {
            ++checked;
            label.SetText(text);
            const std::string problem = FitProblem(label, shownPath);
            if (!problem.empty()) problems.push_back(problem);
        }
    }

    // Hidden pieces are walked too: the game shows them when their moment comes, with the texts they hold.
    void Visit(GameObject& object, const std::string& shownPath, const std::string& plainPath) {
        if (engine::Text* label = object.GetComponent<engine::Text>()) Check(*label, shownPath, plainPath);
        const engine::Transform& t = object.Transform();
        std::map<std::string, int> seen;
        std::map<std::string, int> count;
        for (int i = 0; i < t.ChildCount(); ++i)
            ++count[t.GetChild(i)->GameObject().Name()];
        for (int i = 0; i < t.ChildCount(); ++i) {
            GameObject& child = t.GetChild(i)->GameObject();
            const std::string& name = child.Name();
            const int index = seen[name]++;
            const std::string shown = count[name] > 1 ? name + "[" + std::to_string(index) + "]" : name;
            Visit(child, shownPath + "/" + shown, plainPath.empty() ? name : plainPath + "/" + name);
        }
    }
};

/// Every text under `root`, with `samples` in place of the run-time ones; a sample whose label is missing
/// is reported too, so the table cannot drift away from the templates unnoticed.
/// `checked` counts the texts measured, so a screen that shows nothing cannot pass unseen.
std::vector<std::string> CheckScreen(GameObject& root, const std::string& name, const Samples& samples,
                                     int* checked = nullptr) {
    Walk walk{samples, {}, {}};
    walk.Visit(root, name, "");
    for (const auto& [path, texts] : samples) {
        if (walk.sampled.count(path) == 0) walk.problems.push_back(name + "/.../" + path + ": no such text");
    }
    if (checked != nullptr) *checked = walk.checked;
    return walk.problems;
}

/// A piece a player reads or presses: the ink of a label (its laid-out text, placed in its rectangle by
/// its alignment), or a button with whatever it holds.
struct Box {
    std::string path;
    engine::Rect rect;
};

/// Where the text of `label` stands on the screen.
engine::Rect InkOf(const engine::Text& label, const engine::RectTransform& rect) {
    const engine::Rect box = rect.WorldRect();
    const engine::Vector2 size =
        label.WordWrap() && label.PreferredSize().x > box.width ? label.Layout().Size() : label.PreferredSize();
    const int align = static_cast<int>(label.Alignment());
    const float across = static_cast<float>(align % 3) * 0.5f;  // left, centre, right
    const float down = static_cast<float>(align / 3) * 0.5f;    // top, middle, bottom
    const float x = box.XMin() + (box.width - size.x) * across;
    const float y = box.YMax() - size.y - (box.height - size.y) * down;
    return {x, y, size.x, size.y};
}

void CollectBoxes(GameObject& object, const std::string& path, std::vector<Box>& boxes) {
    if (!object.ActiveInHierarchy()) return;
    const engine::RectTransform* rect = object.GetRectTransform();
    if (rect != nullptr && object.GetComponent<engine::Button>() != nullptr) {
        // A button is one box with its caption and icon.
        boxes.push_back({path, rect->WorldRect()});
        return;
    }
    if (const engine::Text* label = object.GetComponent<engine::Text>();
        rect != nullptr && label != nullptr && !label->GetText().empty()) {
        boxes.push_back({path, InkOf(*label, *rect)});
    }
    const engine::Transform& t = object.Transform();
    std::map<std::string, int> seen;
    std::map<std::string, int> count;
    for (int i = 0; i < t.ChildCount(); ++i)
        ++count[t.GetChild(i)->GameObject().Name()];
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->GameObject();
        const std::string& name = child.Name();
        const int index = seen[name]++;
        CollectBoxes(child, path + "/" + name + (count[name] > 1 ? "[" + std::to_string(index) + "]" : ""), boxes);
    }
}

/// Every two shown labels or buttons under `root` whose boxes overlap by more than a pixel each way, as
/// `A overlaps B by W×H`. A label's own button holds it, so the two are one box.
std::vector<std::string> OverlapProblems(GameObject& root, const std::string& name) {
    std::vector<Box> boxes;
    CollectBoxes(root, name, boxes);
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            const float w = std::min(a.rect.XMax(), b.rect.XMax()) - std::max(a.rect.XMin(), b.rect.XMin());
            const float h = std::min(a.rect.YMax(), b.rect.YMax()) - std::max(a.rect.YMin(), b.rect.YMin());
            if (w > 1.0f && h > 1.0f) {
                problems.push_back(a.path + " overlaps " + b.path + " by " + SizeText({w, h}));
            }
        }
    }
    return problems;
}

// ---- The checker on a small screen of its own ----

TEST(TextFit, TheCheckerReportsEachWayALabelOverflows) {
    ui_test::UiFixture ui;
    ui.BuildRoot();
    engine::UiBuilder builder(ui.engine.GetScene(), ui.engine.Ui().DefaultFont());
    GameObject& screen = builder.Child(*ui.root, "Board");
    engine::UiBuilder::Stretch(screen);
    auto label = [&](const char* name, engine::Vector2 size, const char* text, bool wrap) -> engine::Text& {
        GameObject& object = builder.Child(screen, name);
        engine::UiBuilder::Place(object, {0.5f, 0.5f}, {}, size);
        engine::Text& t = builder.AddText(object, text, 40.0f, engine::Color::White());
        t.SetWordWrap(wrap);
        return t;
    };
    label("Fits", {400, 60}, "Short", false);
    label("TooWide", {100, 60}, "Far too wide", false);
    label("TooLow", {400, 20}, "Short", false);
    label("WrapsAndFits", {300, 120}, "two lines of text", true);
    label("WrapsTooTall", {300, 60}, "two lines of text", true);
    label("BreaksAWord", {120, 400}, "Unbreakable", true);
    label("Empty", {10, 10}, "", false);
    engine::Text& sampled = label("Sampled", {200, 60}, "ok", false);
    label("Row", {200, 60}, "", false);
    label("Row", {200, 60}, "", false);

    const Samples samples{
        {"Sampled", {"ok", "a sample far too long"}}, {"Row", {"wide as can be, too"}}, {"Missing/Text", {"x"}}};
    const std::vector<std::string> problems = CheckScreen(screen, "Board", samples);

    // Sizes come from the font, so only the shape of each line is pinned here.
    const std::vector<std::string> expectedStarts{
        "Board/TooWide: \"Far too wide\" needs ",           "Board/TooLow: \"Short\" needs ",
        "Board/WrapsTooTall: \"two lines of text\" needs ", "Board/BreaksAWord: \"Unbreakable\" needs ",
        "Board/Sampled: \"a sample far too long\" needs ",  "Board/Row[0]: \"wide as can be, too\" needs ",
        "Board/Row[1]: \"wide as can be, too\" needs ",     "Board/.../Missing/Text: no such text",
    };
    ASSERT_EQ(problems.size(), expectedStarts.size()) << ::testing::PrintToString(problems);
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_EQ(problems[i].rfind(expectedStarts[i], 0), 0u) << problems[i];
    EXPECT_NE(problems[0].find(", has 100\u00d760"), std::string::npos) << problems[0];
    EXPECT_NE(problems[3].find("breaking a word"), std::string::npos) << problems[3];
    EXPECT_EQ(sampled.GetText(), "a sample far too long") << "the last sample stays on the label";
}

// ---- Every screen of the game, in both languages ----

// Large amounts a long game reaches: the third street alone costs two billion.
constexpr double BIG_MONEY = 999.99e9;
constexpr double BIG_CRYSTALS = 99999.0;
constexpr double BIG_WHOLE_MONEY = 999999999.0;
// A late-game payout for a day away: twelve digits.
constexpr double LATE_OFFLINE_MONEY = 987654321098.0;
// A day less one second: the longest a timer of the HUD or the offline window counts.
constexpr float LONGEST_TIME = 86399.0f;

/// The whole game booted in one language, with its interface on the reference screen.
struct ScreenGame {
    game_test::HeadlessGame game;
    game::ContextScope scope{game.Context()};

    explicit ScreenGame(game::Language language) {
        game.Boot();
        Localization::ApplyLanguage(language);
        game.Frames(2);
    }
    game::GameModel& Model() { return *game::GameModel::Instance(); }
    std::shared_ptr<game::GameParam> Param(game::GameParamType type) { return Model().RegionParam(type); }

    template <class W>
    W* Open() {
        W* window = game::GameUI::Get<W>();
        if (window == nullptr) return nullptr;
        window->Open();
        game.Frames(40);
        return window;
    }
};

std::string Big(double value) {
    return game::PrettyPrint::ToFormattedString(value, "0.##");
}

/// One screen to check: how to bring it up with large values, what it then writes at run time.
struct ScreenCase {
    std::string typeName;
    std::function<GameObject*(ScreenGame&, Samples&)> show;
    /// Layers that only hold other screens' pieces show no text of their own.
    bool hasTexts = true;
};

GameObject* RootOf(game::BaseUI* screen) {
    return screen != nullptr ? &screen->GameObject() : nullptr;
}

std::vector<ScreenCase> Screens() {
    using game::GameParamType;
    std::vector<ScreenCase> cases;
    cases.push_back({"HUD", [](ScreenGame& g, Samples& s) {
                         g.Param(GameParamType::Soft)->SetValue(BIG_MONEY);
                         g.Model().FindParam(GameParamType::Hard)->SetValue(BIG_CRYSTALS);
                         const std::string timer = game::TimeAndValuesDrawer::GetTimeStr(LONGEST_TIME, 2, false);
                         for (const char* button : {"VideoBoostButton", "DailyRewards", "StartOffer", "EventButton"})
                             s[std::string(button) + "/TextBack/Text"] = {timer};
                         s["Progression/SliderProgressUI/Text"] = {game::SliderProgressUI::PercentText(1.0)};
                         s["PotionCurrency/Value"] = {"99999"};
                         s["BottomButtons/CardsButton/Label"] = {Localization::Localized("brakkers"),
                                                                 Localization::Localized("closed")};
                         s["BottomButtons/StoreButton/Label"] = {Localization::Localized("store"),
                                                                 Localization::Localized("closed")};
                         g.game.Frames(2);
                         return RootOf(game::GameUI::Get<game::HUD>());
                     }});
    cases.push_back({"ItemsWindow", [](ScreenGame& g, Samples& s) {
                         // The last car with every part one step short of its cap: the largest stats and prices
                         // the shop shows.
                         const auto balance = g.Model().Balance;
                         const int lastCar = static_cast<int>(balance->CapsForCarLevel.size()) - 1;
                         g.Param(GameParamType::CarLevel)->SetLevel(std::max(lastCar, 1));
                         g.Param(GameParamType::Soft)->SetValue(BIG_MONEY);
                         for (GameParamType stat :
                              {GameParamType::MaxOfflineTime, GameParamType::SpawnVictimDelay, GameParamType::Power,
                               GameParamType::PassivePower, GameParamType::CriticalChance,
                               GameParamType::BigVictimCoefficient, GameParamType::SoldierLevel}) {
                             const int cap = std::max(game::ItemUI::CapFor(stat, lastCar), 2);
                             g.Param(stat)->SetLevel(cap - 1);
                             g.Param(game::MathModel::PriceOf(stat))->SetLevel(cap - 1);
                         }
                         game::ItemsWindow* window = g.Open<game::ItemsWindow>();
                         const std::string row = "Window/Content/ItemUI/";
                         s[row + "Buy/Price/Value"] = {game::TextParamUI::Format(GameParamType::PowerPrice, BIG_MONEY)};
                         s[row + "Buy/StateText"] = {Localization::Localized("Buy"), Localization::Localized("Max")};
                         s[row + "IconBack/LevelIndex"] = {"L999"};
                         // Every row's name, whichever rows this car sells, and the locked row's.
                         std::vector<std::string> names{"Soldiers", "Coming soon"};
                         for (const char* token :
                              {"Exhaust pipes", "Engine", "Machine gun", "Battering ram", "Wheel spikes", "Smell"})
                             names.push_back(Localization::Localized(token));
                         s[row + "Name"] = names;
                         s["Window/SliderProgressUI/Bar/Text"] = {game::SliderProgressUI::PercentText(1.0)};
                         s["Window/UpgradeFishButton/UpgradeFishText"] = {
                             Localization::Localized("buy_new_car_price", Big(BIG_MONEY)),
                             Localization::Localized("buy_new_car_level", "99"),
                             Localization::Localized("Coming Soon.")};
                         return RootOf(window);
                     }});
    cases.push_back({"MapWindow", [](ScreenGame& g, Samples& s) {
                         // On the second street the map offers the third, the dearest of them.
                         while (g.Model().Region() < 2)
                             g.Model().CurrentData()->IncRegion();
                         game::MapWindow* window = g.Open<game::MapWindow>();
                         std::vector<std::string> infos{Localization::Localized("Coming Soon.")};
                         for (const char* street : {"Maple Lane", "Rivet Row", "Cinder Yard", "Lantern Fair"})
                             infos.push_back(
                                 Localization::Localized(game::MapWindow::GO_TO_KEY, Localization::Localized(street)));
                         s["MapNextLevel/Info"] = infos;
                         return RootOf(window);
                     }});
    cases.push_back({"GoToNextStreetWindow", [](ScreenGame& g, Samples&) {
                         while (g.Model().Region() < 3)
                             g.Model().CurrentData()->IncRegion();
                         return RootOf(g.Open<game::GoToNextStreetWindow>());
                     }});
    cases.push_back({"NewStreetWindow", [](ScreenGame& g, Samples&) {
                         while (g.Model().Region() < 2)
                             g.Model().CurrentData()->IncRegion();
                         return RootOf(g.Open<game::NewStreetWindow>());
                     }});
    cases.push_back({"OfflineRewardWindow", [](ScreenGame& g, Samples& s) {
                         game::OfflineRewardWindow* window = game::GameUI::Get<game::OfflineRewardWindow>();
                         if (window == nullptr) return static_cast<GameObject*>(nullptr);
                         window->SetOfflineTime(LONGEST_TIME);
                         g.Open<game::OfflineRewardWindow>();
                         game::OfflineRewardWindow::Payout payout;
                         payout.hours = 24.0;
                         payout.capHours = 24.0;
                         payout.money = BIG_WHOLE_MONEY;
                         s["Window/Info"] = {game::OfflineRewardWindow::InfoText(payout)};
                         s["Window/Value"] = {game::OfflineRewardWindow::ValueText(payout)};
                         payout.money = LATE_OFFLINE_MONEY;
                         s["Window/Value"].push_back(game::OfflineRewardWindow::ValueText(payout));
                         return RootOf(window);
                     }});
    cases.push_back({"ReturnToGameWindow", [](ScreenGame& g, Samples&) {
                         game::AwayEarnings::Current().Value = BIG_MONEY;
                         game::AwayEarnings::Current().Time = static_cast<double>(LONGEST_TIME);
                         g.Param(GameParamType::MaxOfflineTime)->SetValue(23.0 + 59.0 / 60.0);
                         return RootOf(g.Open<game::ReturnToGameWindow>());
                     }});
    cases.push_back({"SettingsWindow", [](ScreenGame& g, Samples&) { return RootOf(g.Open<game::SettingsWindow>()); }});
    cases.push_back({"HelicopterWindow", [](ScreenGame& g, Samples& s) {
                         s["Window/Description"] = {Localization::Localized("get") + " 990 <sprite name=Tokens>",
                                                    Localization::Localized("get") + " 5 <sprite name=Hard>"};
                         return RootOf(g.Open<game::HelicopterWindow>());
                     }});
    cases.push_back({"SkipTimeWindow", [](ScreenGame& g, Samples&) {
                         game::SkipTimeWindow* window = game::GameUI::Get<game::SkipTimeWindow>();
                         if (window == nullptr) return static_cast<GameObject*>(nullptr);
                         game::OfferConfig offer;
                         offer.Id = 6;
                         offer.Price = 250.0f;
                         window->Open(BIG_MONEY, offer);
                         g.game.Frames(40);
                         return RootOf(window);
                     }});
    cases.push_back({"SponsorBreakWindow", [](ScreenGame& g, Samples&) {
                         game::SponsorBreakWindow* window = game::GameUI::Get<game::SponsorBreakWindow>();
                         if (window == nullptr) return static_cast<GameObject*>(nullptr);
                         window->Play([](game::AdWatchType) {});
                         // Past the skip's delay, so the skip button is shown too.
                         g.game.Frames(150);
                         return RootOf(window);
                     }});
    cases.push_back(
        {"LoadingWindow", [](ScreenGame&, Samples&) { return RootOf(game::GameUI::Get<game::LoadingWindow>()); }});
    cases.push_back({"MessageContainer", [](ScreenGame& g, Samples& s) {
                         game::MessageContainer* messages = game::GameUI::Get<game::MessageContainer>();
                         if (messages == nullptr) return static_cast<GameObject*>(nullptr);
                         messages->Show("-");
                         g.game.Frames(2);
                         std::vector<std::string> texts;
                         for (const char* token :
                              {"hard_not_enough", "cards_open_in", "store_open_in", "save_restored", "save_lost",
                               "save_failed", "ads_ended", "card_not_enough", "tokens_not_enough"})
                             texts.push_back(Localization::Localized(token));
                         s["MessageUI/Text"] = texts;
                         return RootOf(messages);
                     }});
    cases.push_back({"PopupValueContainer", [](ScreenGame& g, Samples& s) {
                         game::PopupValueContainer* popups = game::GameUI::Get<game::PopupValueContainer>();
                         if (popups == nullptr) return static_cast<GameObject*>(nullptr);
                         popups->Show(game::PopupValueType::Damage, {0.5f, 0.5f}, BIG_MONEY, false);
                         popups->ShowCombo({0.5f, 0.5f}, game::ComboModel::MAX_COMBO, 1);
                         g.game.Frames(1);
                         s["PopupCombo/ComboMultiplicity"] = {"X" + std::to_string(game::ComboModel::MAX_COMBO)};
                         s["PopupCombo/CountOfCombo"] = {"(999)"};
                         return RootOf(popups);
                     }});
    // Layers without texts of their own (the HUD they hold is checked above).
    for (const char* layer : {"HudContainer", "HUDOverlayContainer", "ResourceBubblesContainer"}) {
        cases.push_back({layer,
                         [layer](ScreenGame&, Samples&) {
                             for (const game::ScreenTemplates::Entry& entry : game::ScreenTemplates::BuildAll()) {
                                 if (entry.typeName == layer) return entry.root;
                             }
                             return static_cast<GameObject*>(nullptr);
                         },
                         false});
    }
    return cases;
}

TEST(TextFit, EveryRegisteredScreenIsCovered) {
    ScreenGame g(game::Language::En);
    std::set<std::string> covered;
    for (const ScreenCase& c : Screens())
        covered.insert(c.typeName);
    for (const game::ScreenTemplates::Entry& entry : game::ScreenTemplates::BuildAll())
        EXPECT_EQ(covered.count(entry.typeName), 1u) << entry.typeName << " has no text check: add it to Screens()";
}

TEST(TextFit, EveryTextFitsItsPanelInBothLanguages) {
    for (game::Language language : {game::Language::En, game::Language::Ru}) {
        const std::string languageName = language == game::Language::En ? "English" : "Russian";
        for (const ScreenCase& c : Screens()) {
            SCOPED_TRACE(languageName + " " + c.typeName);
            // A fresh game per screen: one screen's large values never leak into another's.
            ScreenGame g(language);
            ASSERT_FALSE(g.game.Engine().Ui().DefaultFont()->IsFixed()) << "texts are measured with the real font";
            const engine::Screen& screen = g.game.Engine().Ui().GetScreen();
            ASSERT_EQ(screen.Size(), (engine::Vector2{engine::Screen::LOGICAL_WIDTH, engine::Screen::LOGICAL_HEIGHT}))
                << "laid out on the reference screen";
            Samples samples;
            GameObject* root = c.show(g, samples);
            ASSERT_NE(root, nullptr) << c.typeName << " cannot be shown";
            int checked = 0;
            // One failure a line, in the words a layout fix starts from.
            for (const std::string& problem : CheckScreen(*root, c.typeName, samples, &checked))
                ADD_FAILURE() << problem;
            if (c.hasTexts) {
                EXPECT_GT(checked, 0) << c.typeName << " showed no text to check";
            }
        }
    }
}

TEST(TextFit, TheOverlapCheckerFindsBoxesOverEachOtherAndNothingElse) {
    ui_test::UiFixture ui;
    ui.BuildRoot();
    engine::UiBuilder builder(ui.engine.GetScene(), ui.engine.Ui().DefaultFont());
    GameObject& screen = builder.Child(*ui.root, "Board");
    engine::UiBuilder::Stretch(screen);
    auto label = [&](GameObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size, const char* text,
                     engine::TextAlignment alignment) -> GameObject& {
        GameObject& object = builder.Child(parent, name);
        engine::UiBuilder::Place(object, {0.5f, 0.5f}, at, size);
        builder.AddText(object, text, 40.0f, engine::Color::White(), alignment);
        return object;
    };
    using engine::TextAlignment;
    auto button = [&](const char* name, engine::Vector2 at, engine::Vector2 size) -> GameObject& {
        GameObject& object = label(screen, name, at, size, "", TextAlignment::Center);
        object.AddComponent<engine::Button>();
        return object;
    };
    // A long right-aligned text whose ink runs under a button: the fault.
    label(screen, "Name", {-100, 300}, {600, 100}, "Vibration", TextAlignment::Right);
    button("Toggle", {250, 300}, {200, 100});
    // The same box with its text kept to the other side is clear of a button there.
    label(screen, "Short", {-100, 0}, {600, 100}, "Music", TextAlignment::Left);
    label(button("Switch", {250, 0}, {200, 100}), "Caption", {0, 0}, {200, 100}, "On", TextAlignment::Center);
    // Boxes whose edges only touch, an empty label and a hidden one: no fault either.
    button("Above", {0, -300}, {400, 100});
    button("Below", {0, -400}, {400, 100});
    label(screen, "Blank", {250, 0}, {400, 100}, "", TextAlignment::Center);
    label(screen, "Hidden", {250, 0}, {400, 100}, "hidden", TextAlignment::Center).SetActive(false);

    const std::vector<std::string> problems = OverlapProblems(screen, "Board");
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0].rfind("Board/Name overlaps Board/Toggle by ", 0), 0u) << problems[0];
}

TEST(TextFit, NoLabelOrButtonOfAScreenLiesOverAnotherAtAnyCarLevel) {
    for (game::Language language : {game::Language::En, game::Language::Ru}) {
        for (const ScreenCase& c : Screens()) {
            // Value popups float over the street where the hits are; they may cross each other.
            if (c.typeName == "PopupValueContainer") continue;
            SCOPED_TRACE((language == game::Language::En ? "English " : "Russian ") + c.typeName);
            ScreenGame g(language);
            Samples samples;
            GameObject* root = c.show(g, samples);
            ASSERT_NE(root, nullptr) << c.typeName << " cannot be shown";
            for (const std::string& problem : OverlapProblems(*root, c.typeName))
                ADD_FAILURE() << problem;
        }
    }
    // The shop changes with the car: each car sells its own rows, and the list must stay clear of the
    // new-car button whichever car it is.
    ScreenGame probe(game::Language::En);
    const int cars = static_cast<int>(probe.Model().Balance->CapsForCarLevel.size());
    ASSERT_GT(cars, 1);
    for (int car = 1; car <= cars; ++car) {
        SCOPED_TRACE("the items window with car " + std::to_string(car));
        ScreenGame g(game::Language::En);
        g.Param(game::GameParamType::CarLevel)->SetLevel(car);
        game::ItemsWindow* window = g.Open<game::ItemsWindow>();
        ASSERT_NE(window, nullptr);
        for (const std::string& problem : OverlapProblems(window->GameObject(), "ItemsWindow"))
            ADD_FAILURE() << problem;
    }
}

TEST(TextFit, EveryRowOfTheShopTellsItsNumberAtEveryCarLevel) {
    ScreenGame probe(game::Language::En);
    const int cars = static_cast<int>(probe.Model().Balance->CapsForCarLevel.size());
    for (game::Language language : {game::Language::En, game::Language::Ru}) {
        for (int car = 1; car <= cars; ++car) {
            SCOPED_TRACE((language == game::Language::En ? "English, car " : "Russian, car ") + std::to_string(car));
            ScreenGame g(language);
            g.Param(game::GameParamType::CarLevel)->SetLevel(car);
            game::ItemsWindow* window = g.Open<game::ItemsWindow>();
            ASSERT_NE(window, nullptr);
            int rows = 0;
            std::vector<game::ItemUI*> shop;
            window->GameObject().GetComponentsInChildren(shop);
            for (game::ItemUI* row : shop) {
                const engine::Text* info = row->_info.Get();
                if (info == nullptr || !info->GameObject().ActiveInHierarchy()) continue;
                ++rows;
                const std::string& text = info->GetText();
                EXPECT_NE(text.find_first_of("0123456789"), std::string::npos)
                    << row->_name.Get()->GetText() << ": \"" << text << "\" tells no number";
            }
            EXPECT_GT(rows, 0) << "the shop showed no row";
        }
    }
}

TEST(TextFit, EachSettingsLabelStandsBesideItsToggle) {
    ScreenGame g(game::Language::Ru);
    game::SettingsWindow* window = g.Open<game::SettingsWindow>();
    ASSERT_NE(window, nullptr);
    const engine::Transform& panel = window->Transform();
    for (const auto& [labelName, toggleName] : std::vector<std::pair<const char*, const char*>>{
             {"MusicText", "MusicButton"}, {"SoundText", "SoundButton"}, {"VibrationText", "VibrationButton"}}) {
        SCOPED_TRACE(labelName);
        const engine::Transform* labelObject = panel.FindByPath(std::string("Window/") + labelName);
        const engine::Transform* toggleObject = panel.FindByPath(std::string("Window/") + toggleName);
        ASSERT_TRUE(labelObject != nullptr && toggleObject != nullptr);
        const engine::Text* label = labelObject->GameObject().GetComponent<engine::Text>();
        ASSERT_NE(label, nullptr);
        const engine::Rect ink = InkOf(*label, *labelObject->GameObject().GetRectTransform());
        const engine::Rect toggle = toggleObject->GameObject().GetRectTransform()->WorldRect();
        EXPECT_NEAR(ink.y + ink.height * 0.5f, toggle.y + toggle.height * 0.5f, 1.0f)
            << "the label's line runs through the middle of its toggle";
        EXPECT_LT(ink.XMax(), toggle.XMin()) << "the label ends before its toggle";
    }
}

}  // namespace text_fit_test
