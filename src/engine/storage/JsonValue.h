#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Where and why a text failed to parse as JSON. Lines and columns count from 1; the column counts bytes.
struct JsonParseError {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string reason;

    /// "line L, column C: reason".
    std::string ToString() const;
};

/// A JSON document value: null, bool, integer, double, string, array or object.
///
/// Objects keep their members in insertion order, which is the order the save format writes them in.
/// Numbers keep the integer/double distinction so that integers round-trip exactly and doubles are written
/// in their shortest round-trip form. Parsing never throws: it returns an empty optional and an error text
/// naming the line and column. Objects with a repeated member name keep the last value at the place of the first,
/// and nesting is capped, so a hostile text can neither exhaust the stack nor take quadratic time.
class JsonValue {
public:
    /// Arrays and objects nested deeper than this are refused by `Parse` unless the caller asks otherwise.
    static constexpr int DEFAULT_MAX_DEPTH = 256;

    enum class Kind { Null, Bool, Int, Double, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : _data(b) {}
    JsonValue(int i) : _data(static_cast<std::int64_t>(i)) {}
    JsonValue(std::int64_t i) : _data(i) {}
    JsonValue(double d) : _data(d) {}
    JsonValue(float f) : _data(static_cast<double>(f)) {}
    JsonValue(const char* s) : _data(std::string(s)) {}
    JsonValue(std::string s) : _data(std::move(s)) {}
    JsonValue(std::string_view s) : _data(std::string(s)) {}
    JsonValue(Array a) : _data(std::move(a)) {}
    JsonValue(Object o) : _data(std::move(o)) {}

    static JsonValue MakeArray() { return JsonValue(Array{}); }
    static JsonValue MakeObject() { return JsonValue(Object{}); }

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsDouble() const { return GetKind() == Kind::Double; }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool() const { return std::get<bool>(_data); }
    std::int64_t AsInt() const { return std::get<std::int64_t>(_data); }
    /// Any number as a double.
    double AsDouble() const { return IsInt() ? static_cast<double>(AsInt()) : std::get<double>(_data); }
    const std::string& AsString() const { return std::get<std::string>(_data); }
    const Array& AsArray() const { return std::get<Array>(_data); }
    Array& AsArray() { return std::get<Array>(_data); }
    const Object& AsObject() const { return std::get<Object>(_data); }
    Object& AsObject() { return std::get<Object>(_data); }

    /// The member named `key` of an object, or null when absent or when this is not an object.
    const JsonValue* Find(std::string_view key) const;
    /// Sets (or appends) a member of an object; turns a null value into an object first.
    JsonValue& Set(std::string_view key, JsonValue value);
    /// Appends to an array; turns a null value into an array first.
    JsonValue& Push(JsonValue value);

    /// Compact text (indent < 0) or pretty text with `indent` spaces. UTF-8 is kept as it is (invalid bytes become
    /// U+FFFD). A double that is not finite has no JSON number form and is written as null.
    std::string Dump(int indent = -1) const;

    /// Parses a whole text (one value, nothing but white space after it). On failure returns nothing and, when
    /// given, sets `error` to "line L, column C: what". Never throws. A number too large for a double ("1e999") is
    /// no fault of the text: it is read as the infinity of its sign, a value out of range that readers refuse.
    static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr,
                                          int maxDepth = DEFAULT_MAX_DEPTH);
    static std::optional<JsonValue> Parse(std::string_view text, JsonParseError& error,
                                          int maxDepth = DEFAULT_MAX_DEPTH);

    /// Whether no array or object in `text` is nested deeper than `maxDepth` (a scalar has depth 0, `[]` depth 1).
    /// A cheap scan that builds nothing, for readers that want to refuse absurd nesting before any other work;
    /// it does not check the rest of the syntax. On refusal `error` names the bracket that goes too deep.
    static bool DepthWithin(std::string_view text, int maxDepth, std::string* error = nullptr);

    friend bool operator==(const JsonValue& a, const JsonValue& b) { return a._data == b._data; }

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> _data;
};

}  // namespace engine
