/*
 * Guards the shipped game texts from four sides: the JSON asset itself, the amounts and times
 * formatted with it, the workbook it is imported from, and the keys the game looks up. The first
 * tests read the asset through ReadShippedTexts and turn it into a container with ToContainer. The
 * workbook tests start from the source root instead, importing the sheets afresh or passing each
 * row to CheckWorkbookRow, which has a test of its own. The last test boots a headless game,
 * gathers keys from code, balance and templates, and looks each one up in both languages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/storage/JsonValue.h"
#include "game/HeadlessGame.h"
#include "game/core/BaseBehaviour.h"
#include "game/core/EnumTools.h"
#include "game/core/TestContext.h"
#include "game/numbers/BalanceFixture.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/LocalizationSheets.h"
#include "game/numbers/PrettyPrint.h"
#include "game/numbers/SheetAsset.h"
#include "game/numbers/SheetImporter.h"
#include "game/numbers/SheetReader.h"
#include "game/state/GameSave.h"
#include "game/street/Prefabs.h"
#include "game/texts/Localization.h"
#include "game/texts/LocalizationsContainer.h"
#include "game/texts/TimeAndValuesDrawer.h"
#include "game/ui/framework/BaseUIBehaviour.h"
#include "game/ui/framework/ScreenTemplates.h"
#include "game/ui/screens/ItemsWindow.h"

namespace shipped_localization_tests {

using engine::JsonValue;
using game::Language;
using game::LocalizationsContainer;

// The path is relative, so the file is looked for under the working directory of the test run. A
// file that cannot be opened gives nothing without recording a failure, while text that does not
// parse also fails the test with the parser's error. Callers therefore assert on the result before
// using it.
std::optional<JsonValue> ReadShippedTexts() {
    std::ifstream file("assets/LocalizationsContainer.json", std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto parsed = JsonValue::Parse(text.str(), &error);
    EXPECT_TRUE(parsed.has_value()) << error;
    return parsed;
}

// Reads the asset's entries the way the save's JSON rules lay them out, checking the layout as it goes.
std::shared_ptr<LocalizationsContainer> ToContainer(const JsonValue& json) {
    // Only the "Localization" list is carried over; the container's other lists stay as
    // constructed. If that list is absent or not an array, the container comes back without
    // entries and no failure is recorded here.
    auto container = std::make_shared<LocalizationsContainer>();
    const JsonValue* list = json.Find("Localization");
    if (list == nullptr || !list->IsArray()) return container;
    for (const JsonValue& item : list->AsArray()) {
        game::LocalizationData entry;
        EXPECT_TRUE(item.IsObject());
        if (!item.IsObject()) continue;
        // Members are checked by position, not just by name, so an entry with "Translations"
        // written before "Token" fails although both lookups below would still find their values.
        EXPECT_EQ(item.AsObject().at(0).first, "Token");
        EXPECT_EQ(item.AsObject().at(1).first, "Translations");
        entry.Token = item.Find("Token")->AsString();
        for (const JsonValue& text : item.Find("Translations")->AsArray())
            entry.Translations.push_back(text.AsString());
        container->Localization.push_back(std::move(entry));
    }
    return container;
}

TEST(ShippedLocalization, TheAssetDeclaresItsListsInOrder) {
    const std::optional<JsonValue> json = ReadShippedTexts();
    ASSERT_TRUE(json.has_value()) << "assets/LocalizationsContainer.json is missing next to the tests";
    ASSERT_TRUE(json->IsObject());
    std::vector<std::string> members;
    for (const auto& member : json->AsObject())
        members.push_back(member.first);
    // Comparing whole vectors checks names, order and number together: a swapped, extra or lost
    // member fails.
    EXPECT_EQ(members, (std::vector<std::string>{"Localization", "Exp", "Tutorial"}));
}

TEST(ShippedLocalization, EveryTimeUnitAndNumberSuffixHasBothLanguages) {
    game_test::TestContext test;
    const std::optional<JsonValue> json = ReadShippedTexts();
    ASSERT_TRUE(json.has_value());
    auto container = ToContainer(*json);
    // This must be a copy, since OnParsed works on the container's own list and a reference would
    // compare the result with itself.
    const auto before = container->Localization;
    container->OnParsed();  // importing again changes nothing: every entry is complete and lower case
    // An assertion rather than an expectation, because the loop indexes both lists with the same i
    // and must not run past the shorter one.
    ASSERT_EQ(container->Localization.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(container->Localization[i].Token, before[i].Token);
        EXPECT_EQ(container->Localization[i].Translations, before[i].Translations) << before[i].Token;
    }
    EXPECT_TRUE(test.log.Entries().empty()) << "no repeated token";

    struct Case {
        const char* token;
        const char* english;
    };
    // All the time units but the last carry their own trailing space, because they are joined
    // without a separator: 1, "d ", 1, "h ", 1, "m ", 1, "s" reads "1d 1h 1m 1s".
    const Case cases[] = {
        {"dd", "d "},    {"hh", "h "},    {"mm", "m "},    {"ss", "s"},     {"exp3", "K"},
        {"exp6", "M"},   {"exp9", "B"},   {"exp12", "T"},  {"exp15", "Qa"}, {"exp18", "Qi"},
        {"exp21", "Sx"}, {"exp24", "Sp"}, {"exp27", "Oc"}, {"exp30", "No"}, {"exp33", "Dc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(container->Find(c.token, Language::En), c.english);
        const std::string russian = container->Find(c.token, Language::Ru);
        // A text equal to its token is treated as missing, since a lookup without a text shows the
        // token itself.
        EXPECT_NE(russian, c.token) << c.token << " has no Russian text";
        EXPECT_NE(russian, c.english) << c.token << " is not translated";
    }
}

TEST(ShippedLocalization, AmountsAndTimesReadWellInBothLanguages) {
    game_test::TestContext test;
    const std::optional<JsonValue> json = ReadShippedTexts();
    ASSERT_TRUE(json.has_value());
    std::shared_ptr<const LocalizationsContainer> container = ToContainer(*json);
    // The lambda holds its own shared pointer, so the container lives as long as the provider
    // does, even after this test's local variable is gone.
    LocalizationsContainer::SetProvider([container] { return container; });
    game::Localization::ApplyLanguage(Language::En);
    game::PrettyPrint::Init();
    // One suffix for every third power of ten from exp3 to exp33: (33 - 3) / 3 + 1 = 11.
    EXPECT_EQ(game::PrettyPrint::LocalizedPrefixes().size(), 11u);
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(1500.0), "1.50K");
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(2.5e33), "2.50Dc");
    // The suffixes end at exp33, so 2.5e33 is still "2.50Dc", while the next step of a thousand
    // has no suffix and falls back to the exponent form.
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(2.5e36), "2.50e36");
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit, so a unit that is dropped or
    // miscounted shows up in the text.
    EXPECT_EQ(game::TimeAndValuesDrawer::GetTimeStr(90061, 0, false), "1d 1h 1m 1s");

    // PrettyPrint::Init is not called again after this switch, so the amounts below also show that
    // changing the language is enough to change the suffixes.
    game::Localization::ApplyLanguage(Language::Ru);
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(1500.0), "1.50 тыс.");
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(3e6), "3.00 млн");
    // 3661 seconds are 3600 + 60 + 1. The limit of 2 keeps the hour and the minute and drops the
    // second, and the space at the end belongs to the minute unit.
    EXPECT_EQ(game::TimeAndValuesDrawer::GetTimeStr(3661, 2, false), "1ч 1м ");
}

namespace fs = std::filesystem;

// Shared by the stale asset message and the missing key message, so both name the same command.
const char* const IMPORT_HINT = "run undead-avenue-cli import-balance assets/localization";

// The first line where the two texts differ, both ways, so a stale asset points at the changed entry.
std::string FirstDifference(const std::string& fresh, const std::string& shipped) {
    std::istringstream a(fresh);
    std::istringstream b(shipped);
    std::string lineA;
    std::string lineB;
    // The loop has no condition of its own: each turn takes a line from both texts, and it returns
    // at the first difference or once both have run out. Lines are counted from 1, as editors do.
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        // Reachable even for texts that are not equal, because getline drops the line ends: "a"
        // and "a" followed by a newline differ as strings but have the same lines.
        if (!moreA && !moreB) return "the same lines";
        // A text that ends early counts as a difference, and its side of the message is shown as
        // empty quotes.
        if (!moreA || !moreB || lineA != lineB) {
            return "line " + std::to_string(line) + ": the import writes '" + (moreA ? lineA : "") +
                   "', the file has '" + (moreB ? lineB : "") + "'";
        }
    }
}

TEST(ShippedLocalization, TheAssetIsTheImportOfTheWorkbook) {
    const fs::path root = game_test::SourceRoot();
    ASSERT_FALSE(root.empty()) << "UA_FIXTURES names the fixtures folder";
    game_test::TestContext t;
    LocalizationsContainer imported;
    game::SheetAsset<LocalizationsContainer> target("LocalizationsContainer", imported);
    game::SheetImportLog log;
    const int sheets =
        game::SheetImporter::ParseCSVToObject(target, root / "assets" / "localization", "localization", log);
    // All three sheets are there, so the import lower-cases the tokens and completes every entry.
    EXPECT_EQ(sheets, 3);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.WarningCount(), 0u);
    EXPECT_TRUE(t.log.Entries().empty()) << "a token is written twice in the workbook";
    const std::string fresh = target.ToJsonText();
    const std::string shipped = game_test::ReadFileText(root / "assets" / "LocalizationsContainer.json");
    // The comparison is byte for byte, so spacing and order in the asset count as well as the
    // words. EXPECT_TRUE is used with a message because EXPECT_EQ would print both texts in full;
    // the message, and the search for the first difference, is only evaluated on failure.
    EXPECT_TRUE(fresh == shipped) << "assets/LocalizationsContainer.json is stale (" << FirstDifference(fresh, shipped)
                                  << "): " << IMPORT_HINT;
}

// Counts matches that do not overlap, by moving on a whole piece after each one: "##/##" holds
// "##" twice, but "###" holds it once. The piece must not be empty, or the search would never
// advance.
std::size_t CountOf(const std::string& text, std::string_view piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

// Cyrillic letters are two bytes in UTF-8, led by 0xD0 or 0xD1.
bool HasCyrillic(const std::string& text) {
    // One such byte is enough, so a text mixing Russian with Latin names or digits passes. Looking
    // at single bytes works because UTF-8 continuation bytes lie between 0x80 and 0xBF and cannot
    // be mistaken for these two.
    for (char c : text) {
        // Where char is signed, a byte such as 0xD0 is negative and would never equal the constant
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0xD0 || byte == 0xD1) return true;
    }
    return false;
}

// What a workbook row says wrong, or nothing. An empty cell would show the token itself in the game, a text
// that lost a placeholder would drop its value, and English copied into the Russian column goes unnoticed
// in the game unless someone plays in Russian.
std::vector<std::string> CheckWorkbookRow(const game::DataRow& row) {
    std::vector<std::string> problems;
    const std::string place = "Localization.csv:" + std::to_string(row.Line) + ": ";
    // This is the one fault that ends the check early, because the lines below index cells 0 to 2.
    // Other faults are collected, so a single row can report several.
    if (row.CellsCount() != 3) {
        problems.push_back(place + "a row is a token and two texts, not " + std::to_string(row.CellsCount()) +
                           " cells");
        return problems;
    }
    const std::string& token = row.Cells[0].RawData;
    const std::string& russian = row.Cells[1].RawData;
    const std::string& english = row.Cells[2].RawData;
    if (russian.empty()) problems.push_back(place + token + " has no Russian text");
    if (english.empty()) problems.push_back(place + token + " has no English text");
    // Texts that read the same in both languages.
    static const std::set<std::string> NEUTRAL = {"non"};
    // An empty Russian cell is left out here because it has already been reported above, and one
    // fault should give one message.
    if (!russian.empty() && !HasCyrillic(russian) && NEUTRAL.count(token) == 0)
        problems.push_back(place + token + " is not translated into Russian");
    for (std::string_view placeholder : {"{0}", "##", "%1", "<sprite name=Soft>"}) {
        // Only the number of placeholders is compared, not their place, so a translation may
        // reorder its words. "Away ##/## h" has two of "##", so a Russian text with one is
        // reported.
        if (CountOf(russian, placeholder) != CountOf(english, placeholder))
            problems.push_back(place + token + ": the texts disagree on " + std::string(placeholder));
        // Catches what the comparison above cannot: for the token "Level {0}" with "Уровень" and
        // "Level", both texts count zero and agree, yet the value would be lost. Looking at the
        // English text is enough, since a placeholder missing only from the Russian one already
        // fails the comparison.
        if (CountOf(token, placeholder) > 0 && CountOf(english, placeholder) == 0)
            problems.push_back(place + token + ": the format key's text has no " + std::string(placeholder));
    }
    return problems;
}

TEST(ShippedLocalization, EveryRowOfTheWorkbookHasBothTextsWithTheirPlaceholders) {
    const fs::path root = game_test::SourceRoot();
    ASSERT_FALSE(root.empty()) << "UA_FIXTURES names the fixtures folder";
    const std::string text = game_test::ReadFileText(root / "assets" / "localization" / "Localization.csv");
    ASSERT_FALSE(text.empty()) << "assets/localization/Localization.csv is missing";
    const game::DataTable table =
        game::SheetReader::ParseTable("Localization.csv", text, game::SheetImporter::SEPARATOR);
    // Requires a row besides the header, so a workbook that lost its texts cannot pass by having
    // nothing to check.
    ASSERT_GE(table.RowsCount(), 2u);
    const game::DataRow& header = table.Rows[0];
    // The header has two cells although every row below needs three: "Translations" stands once
    // for both text columns. That is why the header is checked here and the loop starts at row 1.
    ASSERT_EQ(header.CellsCount(), 2u);
    EXPECT_EQ(header.Cells[0].RawData, "Token");
    EXPECT_EQ(header.Cells[1].RawData, "Translations");
    // Problems from all rows are gathered before the single comparison, so one run lists
    // everything there is to correct.
    std::vector<std::string> problems;
    for (std::size_t r = 1; r < table.RowsCount(); ++r) {
        const std::vector<std::string> found = CheckWorkbookRow(table.Rows[r]);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST(ShippedLocalization, TheRowCheckerCatchesEachFault) {
    struct Case {
        std::vector<std::string> cells;
        std::vector<std::string> expected;
    };
    // The first two rows must pass, the second only because its token is on the neutral list. Each
    // of the others breaks a single rule and expects exactly one message, so a check that also
    // fires for a neighbouring fault makes the comparison fail.
    const Case cases[] = {
        {{"go", "Вперёд!", "Go!"}, {}},
        {{"non", "—", "—"}, {}},
        {{"go", "", "Go!"}, {"Localization.csv:2: go has no Russian text"}},
        {{"go", "Вперёд!", ""}, {"Localization.csv:2: go has no English text"}},
        {{"go", "Вперёд!"}, {"Localization.csv:2: a row is a token and two texts, not 2 cells"}},
        {{"go", "Go!", "Go!"}, {"Localization.csv:2: go is not translated into Russian"}},
        {{"Level {0}", "Уровень", "Level {0}"}, {"Localization.csv:2: Level {0}: the texts disagree on {0}"}},
        {{"Level {0}", "Уровень", "Level"}, {"Localization.csv:2: Level {0}: the format key's text has no {0}"}},
        {{"offline_info", "Тебя не было ## ч", "Away ##/## h"},
         {"Localization.csv:2: offline_info: the texts disagree on ##"}},
    };
    for (const Case& c : cases) {
        game::DataRow row;
        // The rows are built by hand without the sheet reader, so the line number has to be set
        // here; it becomes the "Localization.csv:2: " at the start of each expected message.
        row.Line = 2;
        for (const std::string& cell : c.cells) {
            game::DataCell data;
            data.RawData = cell;
            row.Cells.push_back(data);
        }
        EXPECT_EQ(CheckWorkbookRow(row), c.expected) << c.cells[0];
    }
}

// A key the game asks for, and where it asks.
struct AskedKey {
    // Kept in the spelling of whoever asks. The lookup lower-cases a copy, so a failure message
    // quotes the key as it can be searched for in the code or the balance.
    std::string key;
    std::string where;
};

// The keys the code looks up by a literal. Each line names the code that asks.
std::vector<AskedKey> CodeKeys() {
    // This list is kept by hand: a new literal lookup in the game is not covered until it is added
    // here. The same key may appear under several places, as "continue" does, and is then reported
    // for each of them.
    std::vector<AskedKey> keys;
    const auto add = [&keys](const char* where, std::initializer_list<const char*> tokens) {
        for (const char* token : tokens)
            keys.push_back({token, where});
    };
    add("TimeAndValuesDrawer time units", {"dd", "hh", "mm", "ss"});
    add("PrettyPrint number suffixes",
        {"exp3", "exp6", "exp9", "exp12", "exp15", "exp18", "exp21", "exp24", "exp27", "exp30", "exp33"});
    // These come from the game's own constants, so a changed token is followed here without
    // editing the list.
    keys.push_back({std::string(game::GameSave::RESTORED_TOKEN), "GameSave message"});
    keys.push_back({std::string(game::GameSave::LOST_TOKEN), "GameSave message"});
    keys.push_back({std::string(game::GameSave::SAVE_FAILED_TOKEN), "GameSave message"});
    add("NewStreetWindow", {"new_street", "you_got_the_following", "continue", "cash_title"});
    add("GoToNextStreetWindow",
        {"go_to_a_new_street", "you_will_get_the_following", "you_will_keep_the_following", "continue", "cash_title"});
    add("ReturnToGameWindow", {"welcome_back", "welcome_back_text", "hard_not_enough"});
    add("HUDBottomButton labels and locked messages",
        {"brakkers", "store", "closed", "cards_open_in", "store_open_in"});
    add("ItemUI state", {"Buy", "Max"});
    add("ItemUI row names", {"Exhaust pipes", "Engine", "Machine gun", "Battering ram", "Wheel spikes", "Smell"});
    add("ItemUI row infos",
        {"Offline driving for {0} hours", "Increase engine power", "You get {0}<sprite name=Soft> for shooting",
         "You get {0}<sprite name=Soft> for ram zombies", "Chance {0}% to critical shot",
         "Increase chance to spawn big victim by {0}", "Upgrade soldiers weapon"});
    add("ItemsWindow, MapWindow and MapNextLevelUI on the last car or street", {"Coming Soon."});
    add("ItemsWindow new-car button",
        {game::ItemsWindow::NEW_CAR_PRICE_KEY, game::ItemsWindow::NEW_CAR_LEVEL_KEY, game::ItemsWindow::NEW_CAR_KEY});
    return keys;
}

// The keys the shipped balance names: offers, cards and their qualities, and tasks (a task without a name
// reads "quest_" and its kind).
std::vector<AskedKey> BalanceKeys(const game::GameBalance& balance) {
    std::vector<AskedKey> keys;
    for (const game::OfferConfig& offer : balance.Offers)
        keys.push_back({offer.Name, "offer " + std::to_string(offer.Id)});
    for (const game::CardConfig& card : balance.Cards) {
        keys.push_back({card.Name, "card " + std::to_string(card.Id)});
        keys.push_back({"quality_" + game::EnumName(card.CardQuality), "card " + std::to_string(card.Id)});
    }
    // Random tasks have no fallback: the name is taken as it stands, unlike the street tasks
    // below, where an empty name is replaced by "quest_" and the kind.
    for (const game::RandomTask& task : balance.RandomTasks)
        keys.push_back({task.Name, "random task " + game::EnumName(task.Type)});
    for (const game::Tasks& task : balance.Tasks) {
        keys.push_back({task.Name.empty() ? "quest_" + game::EnumName(task.TaskType) : task.Name,
                        "task " + std::to_string(task.ID) + " of street " + std::to_string(task.Region)});
    }
    return keys;
}

// Each UI element in the tree reports its own keys, so text added to a template is covered without
// touching this test as long as its element reports it. The keys are appended to the caller's
// list, all under the one place given.
void AddTemplateKeys(const engine::GameObject& root, const std::string& where, std::vector<AskedKey>& keys) {
    std::vector<game::BaseUIBehaviour*> elements;
    root.GetComponentsInChildren(elements, true);
    std::vector<std::string> found;
    for (const game::BaseUIBehaviour* element : elements)
        element->CollectLocalizationKeys(found);
    for (std::string& key : found)
        keys.push_back({std::move(key), where});
}

TEST(ShippedLocalization, EveryKeyTheGameAsksForHasBothTexts) {
    game_test::HeadlessGame game;
    // The boot comes before the balance and the templates are asked for, and the scope below keeps
    // this game's context in force for the rest of the test.
    game.Boot();
    game::ContextScope scope(game.Context());
    const std::shared_ptr<const game::GameBalance> balance = game::GameBalance::Current();
    ASSERT_NE(balance, nullptr);

    std::vector<AskedKey> keys = CodeKeys();
    const std::vector<AskedKey> fromBalance = BalanceKeys(*balance);
    keys.insert(keys.end(), fromBalance.begin(), fromBalance.end());
    const std::vector<game::ScreenTemplates::Entry> screens = game::ScreenTemplates::BuildAll();
    // An empty list would leave the loop with nothing to do and the test would pass without
    // looking at a single screen; the prefabs below are guarded in the same way.
    ASSERT_FALSE(screens.empty());
    for (const game::ScreenTemplates::Entry& entry : screens) {
        ASSERT_NE(entry.root, nullptr) << entry.typeName;
        AddTemplateKeys(*entry.root, "screen " + entry.typeName, keys);
    }
    const std::vector<game::BaseBehaviour*> templates = game::Prefabs::All();
    ASSERT_FALSE(templates.empty());
    for (const game::BaseBehaviour* prefab : templates)
        AddTemplateKeys(prefab->GameObject(), "template " + prefab->GameObject().Name(), keys);

    std::vector<std::string> missing;
    for (Language language : {Language::Ru, Language::En}) {
        const std::map<std::string, std::string> dictionary = LocalizationsContainer::GetDictionary(language);
        ASSERT_FALSE(dictionary.empty()) << "the shipped texts must load";
        for (const AskedKey& asked : keys) {
            // The dictionary is keyed by lower-case tokens, so "Coming Soon." is looked up as
            // "coming soon.". Without this step, keys written with capitals would be reported as
            // missing.
            const auto found = dictionary.find(game::EnumTools::ToLowerAscii(asked.key));
            // A token that is present with an empty text counts as missing too. A key lacking both
            // languages is listed twice, once for each.
            if (found == dictionary.end() || found->second.empty())
                missing.push_back(asked.where + ": no " + game::EnumName(language) + " text for \"" + asked.key + "\"");
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << "add the keys to assets/localization, then " << IMPORT_HINT;
}

}  // namespace shipped_localization_tests
