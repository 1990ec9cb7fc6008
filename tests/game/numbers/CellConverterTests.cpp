/*
 * Covers the step from the text of a sheet cell to a typed field, and from a reward text to a
 * Reward. The Converter helper joins a CellConverter to an import log and a captured game log and
 * fixes one place, which is why expected messages start with CarParams.csv:3:2. An unreadable cell
 * gives the field its type's default and logs an error, whereas an empty cell takes the default
 * without an entry. ConvertElement, used for pieces of a list, also tells the caller by its return
 * value whether the piece was read.
 */
#include "game/numbers/CellConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/numbers/BalanceEnums.h"
#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameParamType.h"
#include "game/numbers/Reward.h"

namespace cell_converter_tests {

using game::CellConverter;
using game::SheetImportLog;

// Declaration order matters: scope uses sink and converter uses log, so each is built after the
// object it refers to and destroyed before it.
struct Converter {
    engine::CapturingLogSink sink;
    engine::ScopedLogSink scope{sink};
    SheetImportLog log;
    CellConverter converter{log};

    Converter() { converter.SetPlace("CarParams.csv", 3, 2); }

    // A start value other than the default shows that a refused or empty cell overwrites the field
    // instead of leaving it alone.
    template <class T>
    T Convert(std::string_view text, T start = T{}) {
        T field = start;
        converter.Convert(text, field);
        return field;
    }
};

TEST(CellConverter, NumbersFollowTheSheetRule) {
    struct Case {
        const char* text;
        float expected;
    };
    // Spaces and the no-break space (bytes C2 A0) may group digits, and either a comma or a point
    // marks the decimals. The second literal is split because a hex escape takes in every hex
    // digit that follows, so the 234 would otherwise become part of \xA0.
    const Case cases[] = {
        {"1 234,5", 1234.5f},
        {"1\xC2\xA0"
         "234.5",
         1234.5f},
        {"-2.5", -2.5f},
        {"+7", 7.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {" 12 ", 12.0f},
        {"2E-1", 0.2f},
        {"0", 0.0f},
    };
    for (const Case& c : cases) {
        Converter t;
        EXPECT_EQ(t.Convert<float>(c.text), c.expected) << c.text;
        EXPECT_EQ(t.log.ErrorCount(), 0u) << c.text;
    }
}

TEST(CellConverter, ARefusedCellIsReportedWithItsPlaceAndTakesTheDefault) {
    struct Case {
        const char* text;
        std::string message;
    };
    // Several of these are forms that the C library's strtof accepts, such as inf, nan and 0x10,
    // so a plain call to it would not pass. 1e39 is well formed but exceeds the largest float,
    // about 3.4e38.
    const Case floats[] = {
        {"abc", "CarParams.csv:3:2: Cant convert abc to float, returning default value (0)"},
        {"1,2.3", "CarParams.csv:3:2: Cant convert 1,2.3 to float, returning default value (0)"},
        {"inf", "CarParams.csv:3:2: Cant convert inf to float, returning default value (0)"},
        {"nan", "CarParams.csv:3:2: Cant convert nan to float, returning default value (0)"},
        {"0x10", "CarParams.csv:3:2: Cant convert 0x10 to float, returning default value (0)"},
        {"1e39", "CarParams.csv:3:2: Cant convert 1e39 to float, returning default value (0)"},
        {"e5", "CarParams.csv:3:2: Cant convert e5 to float, returning default value (0)"},
    };
    for (const Case& c : floats) {
        Converter t;
        // The field starts at 9 and must end at 0, so the default is really written.
        EXPECT_EQ(t.Convert<float>(c.text, 9.0f), 0.0f) << c.text;
        ASSERT_EQ(t.log.Entries().size(), 1u) << c.text;
        EXPECT_EQ(t.log.Entries()[0].text, c.message);
        EXPECT_TRUE(t.sink.Contains(engine::LogLevel::Error, c.message)) << "the game log sees it too";
    }
}

TEST(CellConverter, IntegersRoundHalvesToEvenAndMustFitTheirField) {
    // One Converter serves the whole test, so its log keeps growing and the entry indexes below
    // follow the order of the refused calls.
    Converter t;
    EXPECT_EQ(t.Convert<std::int32_t>("2.5"), 2);
    EXPECT_EQ(t.Convert<std::int32_t>("3.5"), 4);
    EXPECT_EQ(t.Convert<std::int32_t>("-2.5"), -2);
    EXPECT_EQ(t.Convert<std::int32_t>("1e9"), 1000000000);
    EXPECT_EQ(t.Convert<std::uint8_t>("255"), 255);
    EXPECT_EQ(t.log.ErrorCount(), 0u);

    // Out-of-range numbers become 0 and are not clamped: 3e10 is above the int32 limit of
    // 2147483647, and 256 and -1 fall outside 0 to 255.
    EXPECT_EQ(t.Convert<std::int32_t>("3e10", 5), 0);
    EXPECT_EQ(t.Convert<std::uint8_t>("256", 5), 0);
    EXPECT_EQ(t.Convert<std::uint8_t>("-1", 5), 0);
    ASSERT_EQ(t.log.ErrorCount(), 3u);
    // Messages use the sheet's own type names, int and byte, not the C++ ones.
    EXPECT_EQ(t.log.Entries()[0].text, "CarParams.csv:3:2: Cant convert 3e10 to int, returning default value (0)");
    EXPECT_EQ(t.log.Entries()[1].text, "CarParams.csv:3:2: Cant convert 256 to byte, returning default value (0)");
}

TEST(CellConverter, DoublesPassThroughSinglePrecision) {
    Converter t;
    EXPECT_EQ(t.Convert<double>("0.1"), static_cast<double>(0.1f));
    EXPECT_EQ(t.Convert<double>("2000000000"), 2e9);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so it comes back as
    // 16777216. Parsing straight to double would keep the last digit and change imported values.
    EXPECT_EQ(t.Convert<double>("16777217"), 16777216.0);
}

TEST(CellConverter, EnumerationsReadByNameInAnyCaseOrByADeclaredNumber) {
    Converter t;
    EXPECT_EQ(t.Convert<game::CarType>("Buggy"), game::CarType::Buggy);
    EXPECT_EQ(t.Convert<game::CarType>("pickup"), game::CarType::PickUp);
    EXPECT_EQ(t.Convert<game::CarType>("3"), game::CarType::Truck);
    EXPECT_EQ(t.Convert<game::GameParamType>("POWERPRICE"), game::GameParamType::PowerPrice);
    EXPECT_EQ(t.log.ErrorCount(), 0u);

    // A number has to belong to a declared member, so 7 is refused, and it has to be written as a
    // whole number, so 1.0 is refused as well.
    EXPECT_EQ(t.Convert<game::CarType>("7", game::CarType::Buggy), game::CarType::None);
    EXPECT_EQ(t.Convert<game::CarType>("Jalopy", game::CarType::Buggy), game::CarType::None);
    EXPECT_EQ(t.Convert<game::CarType>("1.0", game::CarType::Buggy), game::CarType::None);
    ASSERT_EQ(t.log.ErrorCount(), 3u);
    EXPECT_EQ(t.log.Entries()[0].text, "CarParams.csv:3:2: Cant convert 7 to CarType, returning default value (None)");
    EXPECT_EQ(t.log.Entries()[1].text,
              "CarParams.csv:3:2: Cant convert Jalopy to CarType, returning default value (None)");
}

TEST(CellConverter, AnEmptyCellTakesTheDefaultSilently) {
    Converter t;
    EXPECT_EQ(t.Convert<game::CarType>("", game::CarType::Truck), game::CarType::None);
    // Without a None member the first value is the default.
    EXPECT_EQ(t.Convert<game::CardQuality>("", game::CardQuality::Epic), game::CardQuality::Common);
    EXPECT_EQ(t.Convert<float>("", 3.0f), 0.0f);
    EXPECT_EQ(t.Convert<bool>("", true), false);
    EXPECT_EQ(t.Convert<std::string>("", "x"), "");
    // The whole entry list is checked, not just the error count, so a warning would fail the test
    // too.
    EXPECT_EQ(t.log.Entries().size(), 0u);
}

TEST(CellConverter, BooleansTextsAndColours) {
    Converter t;
    EXPECT_TRUE(t.Convert<bool>("TRUE"));
    EXPECT_FALSE(t.Convert<bool>("false", true));
    // Text keeps its outer spaces, unlike a number cell, where " 12 " reads as 12.
    EXPECT_EQ(t.Convert<std::string>("  kept as written "), "  kept as written ");
    // Each pair of hex digits is one channel: 59 is 89, so red is 89 / 255, and the fourth pair is
    // alpha, here 0. With only six digits alpha becomes 1.
    const engine::Color color = t.Convert<engine::Color>("#59595900");
    EXPECT_NEAR(color.r, 89.0f / 255.0f, 1e-6f);
    EXPECT_EQ(color.a, 0.0f);
    EXPECT_EQ(t.Convert<engine::Color>("#E05A47").a, 1.0f);
    EXPECT_EQ(t.log.ErrorCount(), 0u);

    EXPECT_FALSE(t.Convert<bool>("yes", true));
    t.Convert<engine::Color>("red");
    ASSERT_EQ(t.log.ErrorCount(), 2u);
    EXPECT_EQ(t.log.Entries()[0].text, "CarParams.csv:3:2: Cant convert yes to bool, returning default value (false)");
}

TEST(CellConverter, ListPiecesOfRecordsReadTypeAndValue) {
    Converter t;
    game::BaseCarValue value;
    ASSERT_TRUE(t.converter.ConvertElement("Power:2.5", value));
    EXPECT_EQ(value.GameParamType, game::GameParamType::Power);
    EXPECT_EQ(value.BaseValue, 2.5f);
    // The type half may also be the member's number; 48 stands for Power.
    ASSERT_TRUE(t.converter.ConvertElement("48:1", value));
    EXPECT_EQ(value.GameParamType, game::GameParamType::Power);

    // The three refusals are a missing colon, an unknown type and an unreadable value. Each adds
    // one entry that quotes the whole piece, with no separate entry for the half that failed.
    EXPECT_FALSE(t.converter.ConvertElement("Power", value));
    EXPECT_FALSE(t.converter.ConvertElement("Speed:3", value));
    EXPECT_FALSE(t.converter.ConvertElement("Power:x", value));
    ASSERT_EQ(t.log.ErrorCount(), 3u);
    EXPECT_EQ(t.log.Entries()[1].text,
              "CarParams.csv:3:2: Cant convert Speed:3 to BaseCarValue, returning default value (none)");
}

TEST(Reward, TheTextFormNamesATypeAndANumber) {
    struct Case {
        const char* text;
        game::RewardType type;
        std::int32_t id;
        double amount;
    };
    // The number after the dash is an amount for Hard and Tokens but an id for Box, whose amount
    // stays 0. Card and Star keep their type and lose the number. A zero amount, a missing or
    // unreadable number and an unknown type all end as the empty reward: Soft, id 0, amount 0.
    const Case cases[] = {
        {"Hard-10", game::RewardType::Hard, 0, 10.0}, {"box-2", game::RewardType::Box, 2, 0.0},
        {"5-25", game::RewardType::Tokens, 0, 25.0},  {"Card-9", game::RewardType::Card, 0, 0.0},
        {"Star-3", game::RewardType::Star, 0, 0.0},   {"Hard-0", game::RewardType::Soft, 0, 0.0},
        {"Hard", game::RewardType::Soft, 0, 0.0},     {"Hard-x", game::RewardType::Soft, 0, 0.0},
        {"Gold-5", game::RewardType::Soft, 0, 0.0},   {"", game::RewardType::Soft, 0, 0.0},
    };
    for (const Case& c : cases) {
        const game::Reward reward = game::Reward::FromText(c.text);
        EXPECT_EQ(reward.Type, c.type) << c.text;
        EXPECT_EQ(reward.Id, c.id) << c.text;
        EXPECT_EQ(reward.Amount, c.amount) << c.text;
    }
}

}  // namespace cell_converter_tests
