/*
 * Pins down how engine::JsonValue reads and writes JSON text: where a fault is reported, how
 * numbers, repeated members and deep nesting are read, and what Dump puts out. The tests mainly
 * walk tables whose cases are parsed and then compared with positions, values or dumped text
 * written out by hand. Parse is used with a JsonParseError, with a string pointer that may be
 * null, and with neither; the first test holds the first two to the same wording. No state passes
 * from one test to another.
 */
#include "engine/storage/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace json_value_tests {

using engine::JsonParseError;
using engine::JsonValue;

// Lines and columns count from 1, and a fault at the end of a text lies one past its last
// character: "[1,2" has four characters and fails at column 5. A cut-off literal is reported where
// the wrong character stands, not where the word starts: in `  "a": tru` the t is at column 8, but
// the fault is the line break at column 11.
TEST(JsonValue, ParseErrorsNameTheLineAndColumnOfTheFault) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t line;
        std::size_t column;
    };
    const Case cases[] = {
        {"a member without a value", R"({"a":})", 1, 6},
        {"a misspelt literal on the second line", "{\n  \"a\": tru\n}", 2, 11},
        {"a missing comma on the third line", "[\n1,\n2 3]", 3, 3},
        {"text after the value", "{} x", 1, 4},
        {"an unclosed array", "[1,2", 1, 5},
        {"an empty text", "", 1, 1},
        {"a trailing comma", "[1,]", 1, 4},
        {"a raw control character in a string", "[\"a\tb\"]", 1, 4},
        {"a point without digits after it", "[1.]", 1, 4},
        // A number too large for a double is a value, so a fault after it keeps its own place.
        {"a fault after a number past the double range", "[1e400 x]", 1, 8},
        {"a number past the double range in a broken text", "{\"a\":-1e400,", 1, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonParseError error;
        EXPECT_FALSE(JsonValue::Parse(c.text, error).has_value());
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
        EXPECT_FALSE(error.reason.empty());
        std::string text;
        EXPECT_FALSE(JsonValue::Parse(c.text, &text).has_value());
        EXPECT_EQ(text, error.ToString());
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test; the reason after the colon is left free to change.
        EXPECT_EQ(text.rfind("line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": ", 0), 0u)
            << text;
    }
}

TEST(JsonValue, NumbersKeepTheirKindAndRange) {
    // The second and third numbers are the two ends of the signed 64-bit range, and the fourth is
    // one past the upper end.
    const auto parsed = JsonValue::Parse(R"([0,-9223372036854775808,9223372036854775807,9223372036854775808,1.5,3.0])");
    ASSERT_TRUE(parsed.has_value());
    const JsonValue::Array& a = parsed->AsArray();
    ASSERT_EQ(a.size(), 6u);
    EXPECT_TRUE(a[0].IsInt());
    EXPECT_EQ(a[1].AsInt(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(a[2].AsInt(), std::numeric_limits<std::int64_t>::max());
    // Past the signed range the magnitude is kept as a double instead of wrapping around.
    EXPECT_TRUE(a[3].IsDouble());
    // An exact comparison is right here: the value is 2 to the power 63, which a double holds
    // without rounding.
    EXPECT_EQ(a[3].AsDouble(), 9223372036854775808.0);
    EXPECT_TRUE(a[4].IsDouble());
    // The spelling decides the kind, not the value: 3.0 is whole but was written with a point, so
    // it stays a double.
    EXPECT_TRUE(a[5].IsDouble());
}

TEST(JsonValue, ANumberPastTheDoubleRangeIsReadAsAnInfinityOfItsSign) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::string text;
        std::vector<double> numbers;  // the array's elements, in order
    };
    const Case cases[] = {
        {"an exponent past the range", "[1e400]", {inf}},
        {"a negative one", "[-1e999]", {-inf}},
        {"a fraction with a large exponent", "[2.5E+309]", {inf}},
        {"an integer of four hundred digits", "[" + std::string(400, '9') + "]", {inf}},
        {"between ordinary numbers", "[1, 1e999, 2.5, -1e999, 3]", {1.0, inf, 2.5, -inf, 3.0}},
        {"the largest double is in range", "[1.7976931348623157e308]", {1.7976931348623157e308}},
        {"a number too small underflows to zero", "[1e-999]", {0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto parsed = JsonValue::Parse(c.text, &error);
        // Stops the test at the first refused text, since the lines below dereference the result.
        ASSERT_TRUE(parsed.has_value()) << error;
        ASSERT_EQ(parsed->AsArray().size(), c.numbers.size());
        // AsDouble also serves the elements written as integers, such as the 1 and the 3 among the
        // infinities. Equality works for infinities of the same sign, so they need no separate
        // check.
        for (std::size_t i = 0; i < c.numbers.size(); ++i)
            EXPECT_EQ(parsed->AsArray()[i].AsDouble(), c.numbers[i]) << i;
    }

    // Inside objects and nested texts the same; strings that look like such numbers stay texts.
    const auto object = JsonValue::Parse(R"({"a":{"v":1e999},"s":"1e999","t":"\"-1e999","n":7})");
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(object->Find("a")->Find("v")->AsDouble(), inf);
    EXPECT_EQ(object->Find("s")->AsString(), "1e999");
    // The escaped quote stands right before the digits, so a reader that took it for the end of
    // the string would see a bare number there.
    EXPECT_EQ(object->Find("t")->AsString(), "\"-1e999");
    EXPECT_TRUE(object->Find("n")->IsInt());
    EXPECT_EQ(object->Find("n")->AsInt(), 7);
}

TEST(JsonValue, ARepeatedMemberKeepsTheLastValueAtTheFirstPlace) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // A large object takes the indexed path; the result must not differ from the small one.
    std::string large = "{";
    std::string largeExpected = "{";
    for (int i = 0; i < 100; ++i) {
        large += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        // Only member 7 differs from the input built above: its later value -1 is expected at its
        // first place, between k6 and k8.
        largeExpected += "\"k" + std::to_string(i) + "\":" + std::to_string(i == 7 ? -1 : i) + ",";
    }
    large += "\"k7\":-1}";
    // Turns the comma left by the last round into the closing brace; the input keeps its comma
    // because the repeated member follows it.
    largeExpected.back() = '}';
    const Case cases[] = {
        {"small", R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {"three times", R"({"a":1,"a":2,"b":0,"a":[4]})", R"({"a":[4],"b":0})"},
        {"nested", R"({"o":{"x":1,"x":{"y":2}}})", R"({"o":{"x":{"y":2}}})"},
        {"large", large, largeExpected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = JsonValue::Parse(c.text);
        ASSERT_TRUE(parsed.has_value());
        // Comparing the dumped text checks the order of the members as well as their values.
        EXPECT_EQ(parsed->Dump(), c.expected);
    }
}

TEST(JsonValue, NestingPastTheCapIsRefusedWithItsPlace) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    JsonParseError error;
    EXPECT_FALSE(JsonValue::Parse(deep, error).has_value());
    EXPECT_EQ(error.line, 1u);
    // All the brackets open on one line from column 1, so the first one past the cap stands at the
    // cap plus one.
    EXPECT_EQ(error.column, static_cast<std::size_t>(JsonValue::DEFAULT_MAX_DEPTH) + 1);

    struct Case {
        std::string text;
        int maxDepth;
        bool within;
    };
    // A bare value has depth 0, and each open array or object adds one. Brackets inside strings do
    // not count, which makes the string's end matter: an escaped quote does not close it, while
    // the quote after an escaped backslash does, so the last two cases reach depth 2.
    const Case cases[] = {
        {"5", 0, true},
        {"[]", 0, false},
        {"[]", 1, true},
        {R"({"a":[{"b":1}]})", 3, true},
        {R"({"a":[{"b":1}]})", 2, false},
        {R"(["[[[[", "{{{{"])", 1, true},
        {R"(["\"[[", {}])", 1, false},
        {R"(["\\", []])", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " within " + std::to_string(c.maxDepth));
        std::string why;
        EXPECT_EQ(JsonValue::DepthWithin(c.text, c.maxDepth, &why), c.within) << why;
        EXPECT_EQ(JsonValue::Parse(c.text, nullptr, c.maxDepth).has_value(), c.within);
    }

    std::string why;
    // On the second line the bracket at column 3 opens level 2 and the one at column 4 opens level
    // 3, the first past the cap.
    EXPECT_FALSE(JsonValue::DepthWithin("{\"a\":\n  [[1]]}", 2, &why));
    EXPECT_EQ(why, "line 2, column 4: arrays and objects nested deeper than 2 levels");
}

TEST(JsonValue, DumpIsCompactOrderedAndWritesNonFiniteNumbersAsNull) {
    JsonValue v = JsonValue::MakeObject();
    v.Set("z", 1);
    v.Set("a", JsonValue(std::numeric_limits<double>::quiet_NaN()));
    v.Set("m", JsonValue(std::numeric_limits<double>::infinity()));
    // The float is widened to a double before it is written, so its rounding error shows in the
    // digits, unlike the double 0.1 below.
    v.Set("f", 0.1f);
    v.Set("d", 0.1);
    v.Set("s", "\xc3\xa9\"\n");
    EXPECT_EQ(v.Dump(),
              "{\"z\":1,\"a\":null,\"m\":null,\"f\":0.10000000149011612,\"d\":0.1,\"s\":\"\xc3\xa9\\\"\\n\"}");
}

TEST(JsonValue, DoublesRoundTripExactly) {
    const double values[] = {0.1, 1.0 / 3.0, 1e300, -2.5e-308, 123456789.125, 5e-324};
    for (double d : values) {
        SCOPED_TRACE(d);
        const auto back = JsonValue::Parse(JsonValue(d).Dump());
        ASSERT_TRUE(back.has_value());
        // Exact equality on purpose: the written digits must lead back to the same double, even
        // for 5e-324, the smallest one above zero.
        EXPECT_EQ(back->AsDouble(), d);
    }
}

}  // namespace json_value_tests
