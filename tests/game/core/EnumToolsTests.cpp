/*
 * Exercises the name tables and conversions of EnumTools on five of the game's enumerations. One
 * template sends the members through name, parser and back, and the remaining tests pin what a
 * round trip can't show: the numbers themselves, their order, and the rejection of undeclared
 * input. Failed conversions come back as an empty optional. Several expectations are literal
 * counts and numbers, so adding or renumbering a member means changing them together with the
 * enumeration.
 */
#include "game/core/EnumTools.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameEvents.h"
#include "game/core/GameFlag.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/Progress.h"
#include "game/texts/Language.h"

namespace enum_tools_tests {

using game::EnumName;
using game::EnumParse;
using game::EnumTools;
using game::GameEvents;
using game::GameFlag;
using game::GameParamType;
using game::Language;

// Walks the declared values including zero, turns each into its name and parses that name back,
// once as written and once in lower case. The set holds the lower-case names; its insert reports
// false for a repeated one. Two names that differ only in case would make parsing without regard
// to case ambiguous.
template <class T>
void ExpectEveryMemberRoundTripsByName(const char* enumName) {
    std::set<std::string> lowerNames;
    for (T member : EnumTools::GetValues<T>(false)) {
        const std::string name = EnumName(member);
        EXPECT_EQ(EnumParse<T>(name), member) << enumName << "." << name;
        EXPECT_EQ(EnumParse<T>(EnumTools::ToLowerAscii(name)), member) << enumName << "." << name;
        EXPECT_TRUE(lowerNames.insert(EnumTools::ToLowerAscii(name)).second)
            << enumName << "." << name << " is not unique ignoring case";
    }
}

TEST(EnumTools, EveryTableParsesBackEachOfItsNamesInAnyCase) {
    ExpectEveryMemberRoundTripsByName<GameParamType>("GameParamType");
    ExpectEveryMemberRoundTripsByName<GameFlag>("GameFlag");
    ExpectEveryMemberRoundTripsByName<GameEvents>("GameEvents");
    ExpectEveryMemberRoundTripsByName<Language>("Language");
    ExpectEveryMemberRoundTripsByName<game::Progress::State>("Progress.State");
}

TEST(EnumTools, ParameterTypesAreNumberedWithoutGapsFromNoneToSoldierLevelPrice) {
    const std::vector<GameParamType> values = EnumTools::GetValues<GameParamType>(false);
    // The members run from 0 to 81, which makes 82. The loop then requires the value at index i to
    // be i, so a gap, a duplicate or a wrong order fails there.
    ASSERT_EQ(values.size(), 82u);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(values[i]), i);
    struct Case {
        GameParamType member;
        int value;
        const char* name;
    };
    // The loop above would still pass if two members swapped places, since the numbers would stay
    // dense. These samples tie particular names to their numbers.
    const Case cases[] = {
        {GameParamType::None, 0, "None"},
        {GameParamType::Soft, 1, "Soft"},
        {GameParamType::LevelProgression, 5, "LevelProgression"},
        {GameParamType::MaxOfflineTime, 34, "MaxOfflineTime"},
        {GameParamType::Power, 48, "Power"},
        {GameParamType::ParamLevelCap, 69, "ParamLevelCap"},
        {GameParamType::CarLevel, 75, "CarLevel"},
        {GameParamType::SoldierLevelPrice, 81, "SoldierLevelPrice"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.member), c.value) << c.name;
        EXPECT_EQ(EnumName(c.member), c.name);
    }
}

TEST(EnumTools, ValuesComeInAscendingOrderAndCanLeaveOutTheZeroMember) {
    // The argument true leaves out the member with value 0, which is None for the flags, so the
    // list starts at TutorialFinished.
    const std::vector<GameFlag> flags = EnumTools::GetValues<GameFlag>(true);
    ASSERT_EQ(flags.size(), 18u);
    EXPECT_EQ(flags.front(), GameFlag::TutorialFinished);
    EXPECT_EQ(flags.back(), GameFlag::FourthStreetWelcomed);
    EXPECT_EQ(EnumTools::GetValues<GameFlag>(false).front(), GameFlag::None);
    // The zero member of the languages is Ru, not None: leaving out "the default" means leaving out 0.
    EXPECT_EQ(EnumTools::GetValues<Language>(false),
              (std::vector<Language>{Language::None, Language::Ru, Language::En}));
    // None of the languages is -1 and therefore stays in the list, ahead of En; Ru is the one that
    // goes.
    EXPECT_EQ(EnumTools::GetValues<Language>(true), (std::vector<Language>{Language::None, Language::En}));
    const std::vector<GameEvents> events = EnumTools::GetValues<GameEvents>(false);
    EXPECT_EQ(events.size(), 30u);
    // Starts at 1 because each event is compared with the one before it. The comparison is strict,
    // so two equal numbers would fail as well.
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_LT(static_cast<int>(events[i - 1]), static_cast<int>(events[i]));
}

TEST(EnumTools, ParsingAcceptsOnlyDeclaredMemberNames) {
    struct Case {
        const char* text;
        std::optional<GameParamType> expected;
    };
    // Case is ignored, but nothing is trimmed or completed: a trailing space, a prefix or a
    // shortened name gives no value. "48" is refused although 48 is the number of Power.
    const Case cases[] = {
        {"Power", GameParamType::Power},
        {"power", GameParamType::Power},
        {"POWER", GameParamType::Power},
        {"pOwErPrice", GameParamType::PowerPrice},
        {"48", std::nullopt},  // numbers are not names
        {"", std::nullopt},
        {"Power ", std::nullopt},
        {"param_Power", std::nullopt},
        {"Pow", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnumParse<GameParamType>(c.text), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(EnumParse<GameEvents>("rewarded_10"), GameEvents::Rewarded_10);
    EXPECT_EQ(EnumParse<Language>("EN"), Language::En);
}

TEST(EnumTools, NumbersMapOnlyToDeclaredMembersAndUndeclaredValuesPrintAsNumbers) {
    EXPECT_EQ(EnumTools::FromNumber<GameEvents>(14), GameEvents::TaskReceived);
    // The events have a hole at 12 and 13, just before TaskReceived at 14, so being within the
    // range of the numbers is not enough.
    EXPECT_EQ(EnumTools::FromNumber<GameEvents>(12), std::nullopt);
    EXPECT_EQ(EnumTools::FromNumber<GameEvents>(13), std::nullopt);
    EXPECT_EQ(EnumTools::FromNumber<Language>(-1), Language::None);
    EXPECT_EQ(EnumTools::FromNumber<Language>(2), std::nullopt);
    // One past the last member, SoldierLevelPrice at 81.
    EXPECT_EQ(EnumTools::FromNumber<GameParamType>(82), std::nullopt);
    EXPECT_EQ(EnumTools::FromNumber<GameFlag>(2), std::nullopt);

    // A value without a name prints as its decimal number, sign included, so the text still
    // identifies it.
    EXPECT_EQ(EnumName(static_cast<GameEvents>(12)), "12");
    EXPECT_EQ(EnumName(static_cast<GameParamType>(-7)), "-7");
    EXPECT_FALSE(EnumTools::IsDefined(static_cast<GameFlag>(3)));
    EXPECT_TRUE(EnumTools::IsDefined(GameFlag::PassivePower));
}

}  // namespace enum_tools_tests
