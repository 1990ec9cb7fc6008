#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/JsonValue.h"
#include "game/frame/TestContext.h"
#include "game/frame/TimeAndValuesDrawer.h"
#include "game/numbers/PrettyPrint.h"
#include "game/state/Localization.h"
#include "game/state/LocalizationsContainer.h"

namespace shipped_localization_tests {

using engine::JsonValue;
using game::Language;
using game::LocalizationsContainer;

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
    auto container = std::make_shared<LocalizationsContainer>();
    const JsonValue* list = json.Find("Localization");
    if (list == nullptr || !list->IsArray()) return container;
    for (const JsonValue& item : list->AsArray()) {
        game::LocalizationData entry;
        EXPECT_TRUE(item.IsObject());
        if (!item.IsObject()) continue;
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
    EXPECT_EQ(members, (std::vector<std::string>{"Localization", "Exp", "Tutorial"}));
}

TEST(ShippedLocalization, EveryTimeUnitAndNumberSuffixHasBothLanguages) {
    game_test::TestContext test;
    const std::optional<JsonValue> json = ReadShippedTexts();
    ASSERT_TRUE(json.has_value());
    auto container = ToContainer(*json);
    const auto before = container->Localization;
    container->OnParsed();  // importing again changes nothing: every entry is complete and lower case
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
    const Case cases[] = {
        {"dd", "d "},    {"hh", "h "},    {"mm", "m "},    {"ss", "s"},     {"exp3", "K"},
        {"exp6", "M"},   {"exp9", "B"},   {"exp12", "T"},  {"exp15", "Qa"}, {"exp18", "Qi"},
        {"exp21", "Sx"}, {"exp24", "Sp"}, {"exp27", "Oc"}, {"exp30", "No"}, {"exp33", "Dc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(container->Find(c.token, Language::En), c.english);
        const std::string russian = container->Find(c.token, Language::Ru);
        EXPECT_NE(russian, c.token) << c.token << " has no Russian text";
        EXPECT_NE(russian, c.english) << c.token << " is not translated";
    }
}

TEST(ShippedLocalization, AmountsAndTimesReadWellInBothLanguages) {
    game_test::TestContext test;
    const std::optional<JsonValue> json = ReadShippedTexts();
    ASSERT_TRUE(json.has_value());
    std::shared_ptr<const LocalizationsContainer> container = ToContainer(*json);
    LocalizationsContainer::SetProvider([container] { return container; });
    game::Localization::ApplyLanguage(Language::En);
    game::PrettyPrint::Init();
    EXPECT_EQ(game::PrettyPrint::LocalizedPrefixes().size(), 11u);
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(1500.0), "1.50K");
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(2.5e33), "2.50Dc");
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(2.5e36), "2.50e36");
    EXPECT_EQ(game::TimeAndValuesDrawer::GetTimeStr(90061, 0, false), "1d 1h 1m 1s");

    game::Localization::ApplyLanguage(Language::Ru);
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(1500.0), "1.50 тыс.");
    EXPECT_EQ(game::PrettyPrint::ToFormattedString(3e6), "3.00 млн");
    EXPECT_EQ(game::TimeAndValuesDrawer::GetTimeStr(3661, 2, false), "1ч 1м ");
}

}  // namespace shipped_localization_tests
