#include "engine/storage/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace json_value_detail {

using Ordered = nlohmann::ordered_json;
// The ordered object's own insertion looks every name up first, which makes writing a large object quadratic.
// Members come from a `JsonValue` here, so they are appended to the underlying sequence directly.
using OrderedMembers = Ordered::object_t::Container;

// Recurses once per nesting level, so the depth of the tree is also the depth of the call stack.
Ordered ToNlohmann(const JsonValue& v) {
    switch (v.GetKind()) {
        case JsonValue::Kind::Null:
            return nullptr;
        case JsonValue::Kind::Bool:
            return v.AsBool();
        case JsonValue::Kind::Int:
            return v.AsInt();
        case JsonValue::Kind::Double:
            return v.AsDouble();
        case JsonValue::Kind::String:
            return v.AsString();
        case JsonValue::Kind::Array: {
            Ordered a = Ordered::array();
            auto& elements = a.get_ref<Ordered::array_t&>();
            elements.reserve(v.AsArray().size());
            for (const JsonValue& e : v.AsArray())
                elements.push_back(ToNlohmann(e));
            return a;
        }
        case JsonValue::Kind::Object: {
            Ordered o = Ordered::object();
            // Bypassing the ordered insertion also bypasses its duplicate check: names repeated in
            // `v` would be written twice.
            auto& members = static_cast<OrderedMembers&>(o.get_ref<Ordered::object_t&>());
            members.reserve(v.AsObject().size());
            for (const auto& [key, value] : v.AsObject())
                members.emplace_back(key, ToNlohmann(value));
            return o;
        }
    }
    return nullptr;
}

// Turns a byte offset into a line and a column for error messages.
void LineAndColumn(std::string_view text, std::size_t offset, JsonParseError& error) {
    error.line = 1;
    error.column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
}

// Follows a scan of JSON text through its strings: fed every character in order, it says whether that
// character belongs to a string (its quotes included), so brackets and digits inside texts are passed over.
class StringTracker {
public:
    bool InString(char c) {
        if (_inString) {
            if (_escaped) {
                _escaped = false;
            } else if (c == '\\') {
                _escaped = true;
            } else if (c == '"') {
                _inString = false;
            }
            return true;
        }
        if (c == '"') _inString = true;
        return _inString;
    }

private:
    bool _inString = false;
    bool _escaped = false;
};

// The offset of the first bracket that opens a level deeper than `maxDepth`, or npos. Brackets inside strings do
// not count; for a text that is valid up to that bracket this is exactly the parser's nesting.
std::size_t FindTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    StringTracker strings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (strings.InString(c)) continue;
        if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string DepthReason(int maxDepth) {
    return "arrays and objects nested deeper than " + std::to_string(maxDepth) + " levels";
}

// A repeated member name keeps the last value at the position of the first, as the usual DOM parsers do. Done once
// per object with an index, so an object of a million members costs n log n, not n squared.
void MergeRepeatedMembers(JsonValue::Object& members) {
    if (members.size() < 2) return;
    // `firstOf[i]` is the index of the first member with the same name as member `i`; for names a,
    // b, a it becomes 0, 1, 0.
    std::vector<std::size_t> firstOf(members.size());
    bool repeated = false;
    {
        // The keys are views into the names in `members`, so the map's scope ends before those
        // names are moved out below.
        std::map<std::string_view, std::size_t> seen;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // `emplace` leaves an existing entry alone, so `it->second` stays the index of the
            // first occurrence.
            auto [it, inserted] = seen.emplace(members[i].first, i);
            firstOf[i] = it->second;
            repeated = repeated || !inserted;
        }
    }
    if (!repeated) return;
    JsonValue::Object merged;
    // Maps an old index to its place in `merged`, and is filled in just for first occurrences. For
    // names a, a, b, b, member 3 has `firstOf` 2 and `mergedIndex[2]` is 1, so its value replaces
    // the one at `merged[1]`.
    std::vector<std::size_t> mergedIndex(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (firstOf[i] == i) {
            mergedIndex[i] = merged.size();
            merged.push_back(std::move(members[i]));
        } else {
            merged[mergedIndex[firstOf[i]]].second = std::move(members[i].second);
        }
    }
    members = std::move(merged);
}

// The length of the JSON number that starts at `start` ("-? int frac? exp?"), or 0 when the text there is not a
// whole number by that grammar. It ends where the parser's own number ends, so both see the same numbers.
std::size_t NumberLength(std::string_view text, std::size_t start) {
    std::size_t i = start;
    const auto digit = [&text](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    const auto digits = [&](std::size_t& at) {
        const std::size_t from = at;
        while (digit(at))
            ++at;
        return at > from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (!digit(i)) return 0;
    if (text[i] == '0') {
        ++i;
    } else {
        digits(i);
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits(i)) return 0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits(i)) return 0;
    }
    return i - start;
}

// Numbers too large for a double, found before parsing. The parser would stop at such a number as if the text were
// broken; it is a value out of range instead, read as an infinity of its sign, which every reader then refuses as
// it refuses any other value out of its range. The parser is handed a copy of the text in which each such number is
// a zero of the same length (so every place in an error message stays true), and the builder puts the infinity back
// by the number's place among all numbers of the text.
struct NumberOverflows {
    struct Overflow {
        std::size_t number;  // the index among the text's numbers, in text order
        bool negative;
    };
    std::string text;  // the copy; empty when no number overflows
    std::vector<Overflow> overflows;
};

NumberOverflows FindNumberOverflows(std::string_view text) {
    NumberOverflows found;
    std::size_t numbers = 0;
    StringTracker strings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (strings.InString(c)) continue;
        if (c != '-' && (c < '0' || c > '9')) continue;
        const std::size_t length = NumberLength(text, i);
        if (length == 0) continue;
        const std::string_view number = text.substr(i, length);
        // Only an exponent or a few hundred digits can leave the range of a double.
        const bool mayOverflow = length > 300 || number.find_first_of("eE") != std::string_view::npos;
        if (mayOverflow && std::isinf(std::strtod(std::string(number).c_str(), nullptr))) {
            if (found.text.empty()) found.text = std::string(text);
            found.text.replace(i, length, "0e" + std::string(length - 2, '0'));
            found.overflows.push_back({numbers, number.front() == '-'});
        }
        ++numbers;
        i += length - 1;
    }
    return found;
}

// Builds a `JsonValue` straight from the parser's events: one pass, no intermediate document, a depth cap, and
// the first error kept with its position.
class DomBuilder final : public nlohmann::json_sax<Ordered> {
public:
    DomBuilder(int maxDepth, const std::vector<NumberOverflows::Overflow>& overflows)
        : _maxDepth(maxDepth), _overflows(overflows) {}

    bool null() override { return Put(JsonValue()); }
    bool boolean(bool value) override { return Put(JsonValue(value)); }
    bool number_integer(number_integer_t value) override {
        return PutNumber(JsonValue(static_cast<std::int64_t>(value)));
    }
    bool number_unsigned(number_unsigned_t value) override {
        // Integers past the signed 64-bit range keep their magnitude as a double rather than wrapping.
        if (value <= static_cast<number_unsigned_t>(INT64_MAX))
            return PutNumber(JsonValue(static_cast<std::int64_t>(value)));
        return PutNumber(JsonValue(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return PutNumber(JsonValue(value)); }
    bool string(string_t& value) override { return Put(JsonValue(std::move(value))); }
    bool binary(binary_t&) override { return Put(JsonValue()); }
    bool start_object(std::size_t) override { return Open(JsonValue::MakeObject()); }
    bool key(string_t& name) override {
        _open.back().key = std::move(name);
        return true;
    }
    bool end_object() override {
        Frame frame = std::move(_open.back());
        _open.pop_back();
        MergeRepeatedMembers(frame.value.AsObject());
        return Put(std::move(frame.value));
    }
    bool start_array(std::size_t) override { return Open(JsonValue::MakeArray()); }
    bool end_array() override {
        Frame frame = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(frame.value));
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        _errorOffset = position > 0 ? position - 1 : 0;
        // nlohmann writes "[json.exception.parse_error.101] parse error at line 1, column 2: reason" (or, for a
        // number out of range, "[json.exception.out_of_range.406] reason"); keep the reason.
        std::string message = ex.what();
        if (!message.empty() && message.front() == '[') {
            const std::size_t close = message.find("] ");
            if (close != std::string::npos) message.erase(0, close + 2);
        }
        constexpr std::string_view PLACE = "parse error at line ";
        if (message.rfind(PLACE, 0) == 0) {
            const std::size_t colon = message.find(": ");
            if (colon != std::string::npos) message.erase(0, colon + 2);
        }
        _errorReason = std::move(message);
        return false;
    }

    bool TooDeep() const { return _tooDeep; }
    std::size_t ErrorOffset() const { return _errorOffset; }
    const std::string& ErrorReason() const { return _errorReason; }
    // Moves the tree out, so it is meant to be called once, after a successful parse.
    JsonValue TakeRoot() { return std::move(_root); }

private:
    struct Frame {
        JsonValue value;
        std::string key;
    };

    bool Open(JsonValue container) {
        // The stack size is the current nesting. With `_maxDepth` 2, two open containers refuse a
        // third; plain values inside them are not counted. Returning false stops the parser
        // without a `parse_error` event, so the flag is what tells `Parse` the cause.
        if (static_cast<int>(_open.size()) >= _maxDepth) {
            _tooDeep = true;
            return false;
        }
        _open.push_back(Frame{std::move(container), {}});
        return true;
    }

    // A number of the text; one that was too large for a double comes back as the infinity of its sign.
    bool PutNumber(JsonValue value) {
        if (_nextOverflow < _overflows.size() && _overflows[_nextOverflow].number == _numbers) {
            const double infinity = std::numeric_limits<double>::infinity();
            value = JsonValue(_overflows[_nextOverflow].negative ? -infinity : infinity);
            ++_nextOverflow;
        }
        ++_numbers;
        return Put(std::move(value));
    }

    bool Put(JsonValue value) {
        // No open container means this is the outermost value, whether a plain one or a container
        // that just closed.
        if (_open.empty()) {
            _root = std::move(value);
            return true;
        }
        Frame& top = _open.back();
        if (top.value.IsArray()) {
            top.value.AsArray().push_back(std::move(value));
        } else {
            top.value.AsObject().emplace_back(std::move(top.key), std::move(value));
        }
        return true;
    }

    int _maxDepth;
    const std::vector<NumberOverflows::Overflow>& _overflows;
    std::size_t _nextOverflow = 0;
    std::size_t _numbers = 0;
    // Outermost container first; the last frame receives the next value.
    std::vector<Frame> _open;
    JsonValue _root;
    bool _tooDeep = false;
    std::size_t _errorOffset = 0;
    std::string _errorReason;
};

}  // namespace json_value_detail

std::string JsonParseError::ToString() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
}

// A linear search, so looking up many names in a large object costs a full pass for each miss.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [k, v] : AsObject()) {
        if (k == key) return &v;
    }
    return nullptr;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    // A null value turns into an empty object first, so a default-constructed `JsonValue` can be
    // filled directly.
    if (IsNull()) _data = Object{};
    Object& o = AsObject();
    for (auto& [k, v] : o) {
        if (k == key) {
            // Replacing a value keeps the member's position in the order.
            v = std::move(value);
            return v;
        }
    }
    o.emplace_back(std::string(key), std::move(value));
    return o.back().second;
}

JsonValue& JsonValue::Push(JsonValue value) {
    // As in `Set`, a null value becomes the container it is being used as.
    if (IsNull()) _data = Array{};
    Array& a = AsArray();
    a.push_back(std::move(value));
    return a.back();
}

namespace json_value_detail {

// The compact text of a value, written straight from the tree: every scalar goes through the library's own
// serializer, so the bytes are those of a dump of the converted tree, without building that second tree.
class CompactWriter {
public:
    explicit CompactWriter(std::string& out)
        : _out(out),
          _scalars(nlohmann::detail::output_adapter<char, std::string>(out), ' ', Ordered::error_handler_t::replace) {}

    void Write(const JsonValue& v) {
        switch (v.GetKind()) {
            case JsonValue::Kind::Null:
                _out += "null";
                return;
            case JsonValue::Kind::Bool:
                _out += v.AsBool() ? "true" : "false";
                return;
            case JsonValue::Kind::Int:
                Scalar(Ordered(v.AsInt()));
                return;
            case JsonValue::Kind::Double:
                Scalar(Ordered(v.AsDouble()));
                return;
            case JsonValue::Kind::String:
                Text(v.AsString());
                return;
            case JsonValue::Kind::Array: {
                _out += '[';
                bool first = true;
                for (const JsonValue& e : v.AsArray()) {
                    if (!first) _out += ',';
                    first = false;
                    Write(e);
                }
                _out += ']';
                return;
            }
            case JsonValue::Kind::Object: {
                _out += '{';
                bool first = true;
                for (const auto& [key, value] : v.AsObject()) {
                    if (!first) _out += ',';
                    first = false;
                    Text(key);
                    _out += ':';
                    Write(value);
                }
                _out += '}';
                return;
            }
        }
    }

private:
    void Scalar(const Ordered& scalar) { _scalars.dump(scalar, false, false, 0); }
    // Every text goes through one held string value, whose room is reused from one text to the next.
    void Text(const std::string& text) {
        _text.get_ref<std::string&>() = text;
        Scalar(_text);
    }

    std::string& _out;
    nlohmann::detail::serializer<Ordered> _scalars;
    Ordered _text = Ordered::string_t();
};

}  // namespace json_value_detail

std::string JsonValue::Dump(int indent) const {
    if (indent < 0) {
        std::string out;
        json_value_detail::CompactWriter(out).Write(*this);
        return out;
    }
    return json_value_detail::ToNlohmann(*this).dump(indent, ' ', false,
                                                     json_value_detail::Ordered::error_handler_t::replace);
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, JsonParseError& error, int maxDepth) {
    using json_value_detail::Ordered;
    const json_value_detail::NumberOverflows overflows = json_value_detail::FindNumberOverflows(text);
    const std::string_view parsedText = overflows.overflows.empty() ? text : std::string_view(overflows.text);
    json_value_detail::DomBuilder builder(maxDepth, overflows.overflows);
    const bool parsed = Ordered::sax_parse(parsedText.begin(), parsedText.end(), &builder,
                                           nlohmann::detail::input_format_t::json, true);
    if (parsed) return builder.TakeRoot();
    if (builder.TooDeep()) {
        const std::size_t offset = json_value_detail::FindTooDeep(text, maxDepth);
        json_value_detail::LineAndColumn(text, offset == std::string_view::npos ? 0 : offset, error);
        error.reason = json_value_detail::DepthReason(maxDepth);
    } else {
        json_value_detail::LineAndColumn(text, builder.ErrorOffset(), error);
        error.reason = builder.ErrorReason();
    }
    return std::nullopt;
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error, int maxDepth) {
    JsonParseError details;
    std::optional<JsonValue> result = Parse(text, details, maxDepth);
    if (!result && error != nullptr) *error = details.ToString();
    return result;
}

bool JsonValue::DepthWithin(std::string_view text, int maxDepth, std::string* error) {
    // Counts brackets without parsing or building a tree, so true says nothing about whether the
    // text is valid JSON.
    const std::size_t offset = json_value_detail::FindTooDeep(text, maxDepth);
    if (offset == std::string_view::npos) return true;
    if (error != nullptr) {
        JsonParseError details;
        json_value_detail::LineAndColumn(text, offset, details);
        details.reason = json_value_detail::DepthReason(maxDepth);
        *error = details.ToString();
    }
    return false;
}

}  // namespace engine
