/*
 * Checks how records are written to JSON text and read back, including input that is damaged,
 * hostile in size or of the wrong kind. A record lists its members in one Visit template, which
 * ToJson and FromJson both drive, so the order there is the order in the text. Reading works on a
 * record that already holds its constructor values: members that are absent or do not fit leave
 * those values alone and are noted in a list if the caller gives one. A text that fails as a whole
 * changes nothing. The last test follows the hooks around writing and reading through a shared
 * journal.
 */
#include "engine/storage/JsonSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace json_serializer_tests {

using engine::FromJson;
using engine::JsonReadOptions;
using engine::ToJson;

// Enums travel as their numbers. The underlying type sets the range, so 4294967296 is refused and
// not cut down to 0, which would be Common.
enum class Quality : int { Common = 0, Rare = 2, Epic = 7 };
// Big lies above 127, so it would come out wrong if the byte were treated as signed or as a
// character.
enum class Small : std::uint8_t { Zero = 0, Big = 200 };

// A record nested by value, in lists and behind pointers.
struct Reward {
    // Type and Amount start at values other than zero, so a record built by its constructor can be
    // told from one that was merely zeroed.
    int Type = 1;
    int Id = 0;
    double Amount = 1.5;
    bool Collected = false;

    // The visitor gets each field by reference, so the same list serves for writing and for
    // reading; the strings are the member names in the text.
    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Id", Id);
        v("Amount", Amount);
        v("Collected", Collected);
    }
    // Compares member by member, which lets the tests check a whole record against Reward{} in one
    // go.
    bool operator==(const Reward&) const = default;
};

struct BaseModel {
    bool IsRaycasted = false;

    template <class V>
    void Visit(V& v) {
        v("IsRaycasted", IsRaycasted);
    }
};

// Every field kind the save uses, behind a base class whose fields come first.
struct Everything : BaseModel {
    // Most numbers start away from zero, so the tests can tell a field that was left alone from
    // one that was overwritten with 0.
    std::int32_t _int = -3;
    std::int64_t _long = 1;
    std::uint32_t _unsigned = 5;
    float _float = 0.25f;
    double _double = 0.5;
    std::string _text = "text";
    Quality _quality = Quality::Rare;
    Small _small = Small::Zero;
    std::vector<std::int32_t> _ints{1, 2};
    std::vector<bool> _flags;
    std::vector<std::string> _texts;
    std::vector<std::vector<double>> _grid;
    Reward _reward;
    std::vector<Reward> _rewards;
    // Both pointers start out null, and the tests below rely on that for a freshly made record.
    std::shared_ptr<Reward> _shared;
    std::unique_ptr<Reward> _unique;

    template <class V>
    void Visit(V& v) {
        // Visit here hides the one of the base, so it has to be called by name. Calling it first
        // is what puts IsRaycasted at the head of the text.
        BaseModel::Visit(v);
        v("_int", _int);
        v("_long", _long);
        v("_unsigned", _unsigned);
        v("_float", _float);
        v("_double", _double);
        v("_text", _text);
        v("_quality", _quality);
        v("_small", _small);
        v("_ints", _ints);
        v("_flags", _flags);
        v("_texts", _texts);
        v("_grid", _grid);
        v("_reward", _reward);
        v("_rewards", _rewards);
        v("_shared", _shared);
        v("_unique", _unique);
    }
};

TEST(JsonSerializer, EveryFieldKindRoundTripsInDeclarationOrderWithTheBaseFirst) {
    Everything e;
    e.IsRaycasted = true;
    // The integers sit at the ends of their ranges, where a detour through a narrower type or
    // through a double would change them.
    e._int = std::numeric_limits<std::int32_t>::min();
    e._long = std::numeric_limits<std::int64_t>::max();
    e._unsigned = std::numeric_limits<std::uint32_t>::max();
    e._float = 0.1f;
    e._double = 1.0 / 3.0;
    e._text = "quote \" slash \\ \xc3\xa9";
    e._quality = Quality::Epic;
    e._small = Small::Big;
    // The constructor fills this list with 1 and 2, so reading back an empty list shows that the
    // old elements are replaced and not added to.
    e._ints = {};
    e._flags = {true, false, true};
    e._texts = {"a", ""};
    e._grid = {{1.5}, {}, {-2.0, 1e300}};
    e._reward = Reward{3, 4, 2.25, true};
    e._rewards = {Reward{5, 6, 0.0, false}, Reward{}};
    e._shared = std::make_shared<Reward>(Reward{7, 8, 9.5, true});
    e._unique = std::make_unique<Reward>(Reward{10, 11, 12.0, false});

    const std::string text = ToJson(e);
    // The float is widened to a double before it is written, so 0.1f appears as
    // 0.10000000149011612, the exact neighbour it really holds, and narrowing that again gives the
    // same float. Enums appear as 7 and 200, and a record behind a pointer looks just like one
    // held by value.
    EXPECT_EQ(text,
              "{\"IsRaycasted\":true,\"_int\":-2147483648,\"_long\":9223372036854775807,\"_unsigned\":4294967295,"
              "\"_float\":0.10000000149011612,\"_double\":0.3333333333333333,"
              "\"_text\":\"quote \\\" slash \\\\ \xc3\xa9\",\"_quality\":7,\"_small\":200,\"_ints\":[],"
              "\"_flags\":[true,false,true],\"_texts\":[\"a\",\"\"],\"_grid\":[[1.5],[],[-2.0,1e+300]],"
              "\"_reward\":{\"Type\":3,\"Id\":4,\"Amount\":2.25,\"Collected\":true},"
              "\"_rewards\":[{\"Type\":5,\"Id\":6,\"Amount\":0.0,\"Collected\":false},"
              "{\"Type\":1,\"Id\":0,\"Amount\":1.5,\"Collected\":false}],"
              "\"_shared\":{\"Type\":7,\"Id\":8,\"Amount\":9.5,\"Collected\":true},"
              "\"_unique\":{\"Type\":10,\"Id\":11,\"Amount\":12.0,\"Collected\":false}}");

    Everything back;
    std::string error;
    ASSERT_TRUE(FromJson(text, back, &error)) << error;
    EXPECT_TRUE(back.IsRaycasted);
    EXPECT_EQ(back._int, e._int);
    EXPECT_EQ(back._long, e._long);
    EXPECT_EQ(back._unsigned, e._unsigned);
    EXPECT_EQ(back._float, e._float);
    EXPECT_EQ(back._double, e._double);
    EXPECT_EQ(back._text, e._text);
    EXPECT_EQ(back._quality, e._quality);
    EXPECT_EQ(back._small, e._small);
    EXPECT_EQ(back._ints, e._ints);
    EXPECT_EQ(back._flags, e._flags);
    EXPECT_EQ(back._texts, e._texts);
    EXPECT_EQ(back._grid, e._grid);
    EXPECT_EQ(back._reward, e._reward);
    EXPECT_EQ(back._rewards, e._rewards);
    // Stops the test on a null pointer before the next line dereferences it.
    ASSERT_NE(back._shared, nullptr);
    EXPECT_EQ(*back._shared, *e._shared);
    ASSERT_NE(back._unique, nullptr);
    EXPECT_EQ(*back._unique, *e._unique);
    // Writing the read record again also covers the members not compared one by one above.
    EXPECT_EQ(ToJson(back), text);
}

TEST(JsonSerializer, NullRecordPointersAreWrittenAsDefaultsAndReadBackAsObjects) {
    // Nothing is assigned, so both pointers are null when the record is written. The null itself
    // is not kept: after a round trip the pointer holds a default record.
    Everything e;
    const std::string text = ToJson(e);
    const std::string defaults = R"({"Type":1,"Id":0,"Amount":1.5,"Collected":false})";
    EXPECT_NE(text.find("\"_shared\":" + defaults), std::string::npos) << text;
    EXPECT_NE(text.find("\"_unique\":" + defaults), std::string::npos) << text;

    Everything back;
    ASSERT_TRUE(FromJson(text, back));
    ASSERT_NE(back._shared, nullptr);
    ASSERT_NE(back._unique, nullptr);
    EXPECT_EQ(*back._shared, Reward{});

    // A member that is absent still leaves no null record behind.
    Everything fromEmpty;
    ASSERT_TRUE(FromJson("{}", fromEmpty));
    ASSERT_NE(fromEmpty._shared, nullptr);
    ASSERT_NE(fromEmpty._unique, nullptr);
    EXPECT_EQ(*fromEmpty._unique, Reward{});
}

TEST(JsonSerializer, ReadingSkipsUnknownMembersAndKeepsConstructorValuesOfAbsentOnes) {
    Everything e;
    // The unknown member has nested content that must be passed over as a whole, or the reader
    // would lose its place before _int. The nested record is filled in part: Id becomes 9, Extra
    // is ignored, and the rest keeps its values.
    ASSERT_TRUE(FromJson(R"({"_future":{"deep":[1,{"x":2}]},"_int":42,"_reward":{"Id":9,"Extra":true},"Other":1})", e));
    EXPECT_EQ(e._int, 42);
    EXPECT_EQ(e._reward.Id, 9);
    // Everything else is what the constructors set, nested records included.
    EXPECT_EQ(e._reward.Type, 1);
    EXPECT_EQ(e._reward.Amount, 1.5);
    EXPECT_FALSE(e.IsRaycasted);
    EXPECT_EQ(e._long, 1);
    EXPECT_EQ(e._text, "text");
    EXPECT_EQ(e._quality, Quality::Rare);
    EXPECT_EQ(e._ints, (std::vector<std::int32_t>{1, 2}));
}

// Each row gives one member a value of the wrong kind or out of range; the field must keep its constructor
// value, and nothing may be undefined behaviour (the sanitizer build runs this too).
TEST(JsonSerializer, MembersOfTheWrongKindOrOutOfRangeAreSkipped) {
    struct Case {
        const char* json;
        bool (*unchanged)(const Everything&);
        // A null number is how a NaN is written, so it is skipped quietly; everything else is reported.
        bool reported = true;
    };
    // Several rows sit one step outside a range: 2147483648 for a 32-bit integer,
    // 9223372036854775808 for a 64-bit one, 4294967296 for an unsigned one and 256 for a byte. The
    // value 1e39 fits a double but not a float. Null is passed over quietly for the float and the
    // double alone; for the integer and the text it is reported.
    const Case cases[] = {
        {R"({"IsRaycasted":1})", [](const Everything& e) { return !e.IsRaycasted; }},
        {R"({"IsRaycasted":"true"})", [](const Everything& e) { return !e.IsRaycasted; }},
        {R"({"_int":"5"})", [](const Everything& e) { return e._int == -3; }},
        {R"({"_int":true})", [](const Everything& e) { return e._int == -3; }},
        {R"({"_int":1.5})", [](const Everything& e) { return e._int == -3; }},
        {R"({"_int":2147483648})", [](const Everything& e) { return e._int == -3; }},
        {R"({"_int":-2147483649})", [](const Everything& e) { return e._int == -3; }},
        {R"({"_int":1e300})", [](const Everything& e) { return e._int == -3; }},
        {R"({"_int":null})", [](const Everything& e) { return e._int == -3; }},
        {R"({"_long":9223372036854775808})", [](const Everything& e) { return e._long == 1; }},
        {R"({"_long":-9.3e18})", [](const Everything& e) { return e._long == 1; }},
        {R"({"_unsigned":-1})", [](const Everything& e) { return e._unsigned == 5; }},
        {R"({"_unsigned":4294967296})", [](const Everything& e) { return e._unsigned == 5; }},
        {R"({"_float":1e39})", [](const Everything& e) { return e._float == 0.25f; }},
        {R"({"_float":null})", [](const Everything& e) { return e._float == 0.25f; }, false},
        {R"({"_double":null})", [](const Everything& e) { return e._double == 0.5; }, false},
        {R"({"_double":"0.1"})", [](const Everything& e) { return e._double == 0.5; }},
        // Numbers too large for a double parse as infinities, which no field takes.
        {R"({"_double":1e999})", [](const Everything& e) { return e._double == 0.5; }},
        {R"({"_double":-1e999})", [](const Everything& e) { return e._double == 0.5; }},
        {R"({"_float":1e999})", [](const Everything& e) { return e._float == 0.25f; }},
        {R"({"_int":1e999})", [](const Everything& e) { return e._int == -3; }},
        {R"({"_text":5})", [](const Everything& e) { return e._text == "text"; }},
        {R"({"_text":null})", [](const Everything& e) { return e._text == "text"; }},
        {R"({"_quality":"Epic"})", [](const Everything& e) { return e._quality == Quality::Rare; }},
        {R"({"_quality":4294967296})", [](const Everything& e) { return e._quality == Quality::Rare; }},
        {R"({"_small":256})", [](const Everything& e) { return e._small == Small::Zero; }},
        {R"({"_ints":{}})",
         [](const Everything& e) {
             return e._ints == std::vector<std::int32_t>{1, 2};
         }},
        {R"({"_ints":7})",
         [](const Everything& e) {
             return e._ints == std::vector<std::int32_t>{1, 2};
         }},
        {R"({"_reward":5})", [](const Everything& e) { return e._reward == Reward{}; }},
        {R"({"_reward":[]})", [](const Everything& e) { return e._reward == Reward{}; }},
        {R"({"_reward":{"Amount":"lots"}})", [](const Everything& e) { return e._reward == Reward{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Everything e;
        // The list is new for each row, so the count below belongs to that row's single bad
        // member.
        std::vector<std::string> skipped;
        JsonReadOptions options;
        options.skipped = &skipped;
        // A member that does not fit is no failure of the whole text, so the call still succeeds.
        ASSERT_TRUE(FromJson(c.json, e, nullptr, options));
        EXPECT_TRUE(c.unchanged(e));
        // For some rows the value alone cannot tell: 256 wrapped into a byte would be 0, which is
        // also the constructor value. The report shows that the member was really refused.
        EXPECT_EQ(skipped.size(), c.reported ? 1u : 0u);
    }
}

TEST(JsonSerializer, WholeNumbersWrittenAsFractionsAreReadAsIntegers) {
    Everything e;
    // What counts is the value, not how it is spelled: 3.0, -1e3 and 2e0 are whole and in range,
    // whereas 1.5 is refused in the table above.
    ASSERT_TRUE(FromJson(R"({"_int":3.0,"_long":-1e3,"_unsigned":4294967295.0,"_quality":2e0})", e));
    EXPECT_EQ(e._int, 3);
    EXPECT_EQ(e._long, -1000);
    EXPECT_EQ(e._unsigned, 4294967295u);
    EXPECT_EQ(e._quality, Quality::Rare);
}

TEST(JsonSerializer, ListElementsOfTheWrongKindAreDroppedAndNamedByTheirPlace) {
    Everything e;
    std::vector<std::string> skipped;
    JsonReadOptions options;
    options.skipped = &skipped;
    ASSERT_TRUE(
        FromJson(R"({"_ints":[1,"x",2,2.5],"_rewards":[{"Id":1},3,{"Id":2,"Type":"x"}]})", e, nullptr, options));
    // The elements at 1 and 3 are dropped and the others close up, so 1 and 2 remain.
    EXPECT_EQ(e._ints, (std::vector<std::int32_t>{1, 2}));
    ASSERT_EQ(e._rewards.size(), 2u);
    EXPECT_EQ(e._rewards[0].Id, 1);
    EXPECT_EQ(e._rewards[1].Id, 2);
    // An object with one bad member stays in the list; that member alone falls back to its
    // constructor value.
    EXPECT_EQ(e._rewards[1].Type, 1);
    // Places count the elements of the text, not of the resulting list: the record reported as
    // _rewards[2] ends up at index 1, since the element before it was dropped.
    EXPECT_EQ(skipped,
              (std::vector<std::string>{"_ints[1]: expected an integer", "_ints[3]: not a whole number",
                                        "_rewards[1]: expected an object", "_rewards[2].Type: expected an integer"}));
}

TEST(JsonSerializer, NonFiniteNumbersAreWrittenAsNullAndReadBackAsConstructorValues) {
    Everything e;
    e._double = std::numeric_limits<double>::quiet_NaN();
    e._float = -std::numeric_limits<float>::infinity();
    // Infinity inside a list is written as null, and null is no number for a list element, so it
    // is dropped on reading and the row shrinks from three elements to two.
    e._grid = {{1.0, std::numeric_limits<double>::infinity(), 2.0}};
    const std::string text = ToJson(e);
    EXPECT_NE(text.find("\"_float\":null,\"_double\":null"), std::string::npos) << text;
    EXPECT_NE(text.find("\"_grid\":[[1.0,null,2.0]]"), std::string::npos) << text;

    Everything back;
    ASSERT_TRUE(FromJson(text, back));
    // These are the constructor values of the new record, not anything taken from the text.
    EXPECT_EQ(back._double, 0.5);
    EXPECT_EQ(back._float, 0.25f);
    EXPECT_EQ(back._grid, (std::vector<std::vector<double>>{{1.0, 2.0}}));
}

TEST(JsonSerializer, ATextThatFailsChangesNothingInTheRecord) {
    struct Case {
        const char* name;
        std::string text;
        JsonReadOptions options;
        const char* errorStart;
    };
    JsonReadOptions shallow;
    // The object is level 1, the grid level 2 and its first row level 3. The error therefore
    // points at column 20, where the inner bracket opens.
    shallow.maxDepth = 2;
    JsonReadOptions small;
    // The row that uses this cap has a text of 25 bytes.
    small.maxTextBytes = 10;
    // In most rows _int stands before the place that fails, so a reader that stored members while
    // still parsing would already have put 4 into the record. The row with 50000 brackets uses the
    // default options, and has to end in an ordinary error instead of exhausting the stack.
    const Case cases[] = {
        {"cut short", R"({"_int":4,"_text":"new)", {}, "line 1, column "},
        {"not an object", R"([{"_int":4}])", {}, "expected a JSON object"},
        {"a number alone", "4", {}, "expected a JSON object"},
        {"nested past the cap", R"({"_int":4,"_grid":[[1]]})", shallow, "line 1, column 20: "},
        {"longer than the cap", R"({"_int":4,"_text":"long"})", small, "the text is longer than 10 bytes"},
        {"absurd nesting",
         "{\"_int\":4,\"x\":" + std::string(50000, '[') + std::string(50000, ']') + "}",
         {},
         "line 1, column "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Everything e;
        // Neither value is the constructor's or the text's, so both a partial read and a reset of
        // the record would show.
        e._int = 11;
        e._text = "kept";
        std::string error;
        EXPECT_FALSE(FromJson(c.text, e, &error, c.options));
        // Just the start of the message is fixed; the wording after it is free to change.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
        EXPECT_EQ(e._int, 11);
        EXPECT_EQ(e._text, "kept");
    }
}

TEST(JsonSerializer, ListsLongerThanTheCapAreSkippedWhole) {
    JsonReadOptions options;
    // The cap is inclusive: two texts are read, three integers are not.
    options.maxListLength = 2;
    std::vector<std::string> skipped;
    options.skipped = &skipped;
    Everything e;
    ASSERT_TRUE(FromJson(R"({"_ints":[7,8,9],"_texts":["a","b"],"_grid":[[1,2,3]]})", e, nullptr, options));
    // These are the constructor's values and not the first two elements of 7, 8, 9, since a list
    // that is too long is not cut to fit.
    EXPECT_EQ(e._ints, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(e._texts, (std::vector<std::string>{"a", "b"}));
    // The cap holds for inner lists too. The grid itself has one element and is accepted, but its
    // only row is too long and gets dropped.
    EXPECT_TRUE(e._grid.empty());
    EXPECT_EQ(skipped, (std::vector<std::string>{"_ints: a list of 3 elements is longer than the cap of 2",
                                                 "_grid[0]: a list of 3 elements is longer than the cap of 2"}));
}

// Hooks record into one journal so their order across nested records shows.
std::vector<std::string>& Journal() {
    // The list lives until the process ends and is shared by all the hooks, so a test has to clear
    // it before the part it wants to observe.
    static std::vector<std::string> journal;
    return journal;
}

struct HookedChild {
    int Value = 0;
    std::string Seen;  // not persisted: what the after-read hook saw

    template <class V>
    void Visit(V& v) {
        // Visit runs for writing as well as for reading, so this line appears in the journal in
        // both directions.
        Journal().push_back("child visit");
        v("Value", Value);
    }
    void OnBeforeSerialize() { Journal().push_back("child before write"); }
    void OnAfterDeserialize() {
        // Taken from the value just read, which proves that the member was filled before the hook
        // ran.
        Seen = std::to_string(Value);
        Journal().push_back("child after read " + Seen);
    }
};

struct HookedParent {
    int _live = 0;  // not persisted: copied into `_stored` before writing, back after reading
    int _stored = 0;
    HookedChild _child;
    std::vector<HookedChild> _children;
    std::shared_ptr<HookedChild> _pointer;

    template <class V>
    void Visit(V& v) {
        Journal().push_back("parent visit");
        v("_stored", _stored);
        v("_child", _child);
        v("_children", _children);
        v("_pointer", _pointer);
    }
    void OnBeforeSerialize() {
        // Has to happen before the members are visited, or the text would carry the old _stored.
        _stored = _live;
        Journal().push_back("parent before write");
    }
    void OnAfterDeserialize() {
        _live = _stored;
        // Looks into the nested records, so the line comes out right only if their hooks have
        // already run.
        Journal().push_back("parent after read, child saw " + _child.Seen + ", pointer saw " +
                            (_pointer ? _pointer->Seen : "nothing"));
    }
};

TEST(JsonSerializer, HooksRunOncePerWriteAndAfterReadingRunsLastOverNestedRecords) {
    HookedParent parent;
    parent._live = 5;
    parent._child.Value = 1;
    // The second initialiser is for Seen, which is not in the Visit list and so never reaches the
    // text.
    parent._children = {HookedChild{2, {}}};
    Journal().clear();
    const std::string text = ToJson(parent);
    // The 5 comes from _live through the hook before writing. The pointer is null and is written
    // as a default record with the value 0.
    EXPECT_EQ(text, R"({"_stored":5,"_child":{"Value":1},"_children":[{"Value":2}],"_pointer":{"Value":0}})");
    // Each record runs its hook and is then visited once. The three child pairs belong to _child,
    // to the one list element and to the default record written for the null pointer, which gets
    // its hook as well.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"parent before write", "parent visit", "child before write", "child visit",
                                        "child before write", "child visit", "child before write", "child visit"}));

    Journal().clear();
    HookedParent back;
    ASSERT_TRUE(
        FromJson(R"({"_stored":5,"_child":{"Value":1},"_children":[{"Value":2}],"_pointer":{"Value":3}})", back));
    // The text holds _stored alone, so the 5 in _live was put there by the hook after reading.
    EXPECT_EQ(back._live, 5);
    // On reading, each child's hook follows directly on its own visit, in the order 1, 2, 3 of the
    // text, and the parent's hook comes after all of them.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"parent visit", "child visit", "child after read 1", "child visit",
                                                   "child after read 2", "child visit", "child after read 3",
                                                   "parent after read, child saw 1, pointer saw 3"}));
}

}  // namespace json_serializer_tests
