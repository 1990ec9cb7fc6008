// The compact text of a value (every save, every preference file) is written straight from the value's tree;
// these are the bytes the saves on players' phones hold, so they must not move by one.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/storage/JsonValue.h"

namespace json_compact_text_tests {

using engine::JsonValue;

// Each row gives a value and its exact text, then sends that text through Parse and Dump again.
TEST(JsonCompactText, ScalarsEscapesAndNestingKeepTheirBytes) {
    struct Case {
        const char* name;
        JsonValue value;
        std::string expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"null and booleans", JsonValue(JsonValue::Array{nullptr, true, false}), "[null,true,false]"},
        {"whole and extreme integers",
         JsonValue(JsonValue::Array{0, -7, std::numeric_limits<std::int64_t>::max(),
                                    std::numeric_limits<std::int64_t>::min()}),
         "[0,-7,9223372036854775807,-9223372036854775808]"},
        {"doubles, shortest round trip",
         JsonValue(JsonValue::Array{1.0, -0.0, 0.1, 1e300, 2.5e-8, 1234567.875, 1.0e16}),
         "[1.0,-0.0,0.1,1e+300,2.5e-08,1234567.875,1e+16]"},
        {"numbers that are not numbers", JsonValue(JsonValue::Array{nan, inf, -inf}), "[null,null,null]"},
        {"escapes and control characters", JsonValue("q\"b\\s/\n\t\x01\x1f\x7f"),
         "\"q\\\"b\\\\s/\\n\\t\\u0001\\u001f\x7f\""},
        {"text beyond ASCII passes through", JsonValue("caf\xc3\xa9 \xe2\x82\xac"), "\"caf\xc3\xa9 \xe2\x82\xac\""},
        {"a broken byte is replaced",
         JsonValue("a\xff"
                   "b"),
         "\"a\xef\xbf\xbd"
         "b\""},
        {"empty containers", JsonValue(JsonValue::Array{JsonValue::MakeArray(), JsonValue::MakeObject()}), "[[],{}]"},
        {"members in their order, keys escaped",
         JsonValue(JsonValue::Object{{"z", 1}, {"a\"", JsonValue::Object{{"in", JsonValue::Array{"x"}}}}, {"", ""}}),
         "{\"z\":1,\"a\\\"\":{\"in\":[\"x\"]},\"\":\"\"}"},
        {"a text holding a text, as a save holds the game",
         JsonValue(JsonValue::Object{{"_gameStr", JsonValue(JsonValue::Object{{"k", "v\"w"}}).Dump()}}),
         "{\"_gameStr\":\"{\\\"k\\\":\\\"v\\\\\\\"w\\\"}\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.Dump(), c.expected);
        // The text reads back as the same value.
        const std::optional<JsonValue> back = JsonValue::Parse(c.value.Dump());
        ASSERT_TRUE(back.has_value());
        // Texts are compared instead of values, because NaN, infinities and broken bytes do not
        // survive the first Dump: NaN comes back as null, which again dumps as null.
        EXPECT_EQ(back->Dump(), c.expected);
    }
}

}  // namespace json_compact_text_tests
