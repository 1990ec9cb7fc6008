#include "engine/storage/JsonValue.h"

#include <nlohmann/json.hpp>

#include <cstddef>

namespace engine {

namespace {

using Ordered = nlohmann::ordered_json;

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
            for (const JsonValue& e : v.AsArray())
                a.push_back(ToNlohmann(e));
            return a;
        }
        case JsonValue::Kind::Object: {
            Ordered o = Ordered::object();
            for (const auto& [key, value] : v.AsObject())
                o[key] = ToNlohmann(value);
            return o;
        }
    }
    return nullptr;
}

JsonValue FromNlohmann(const Ordered& j) {
    switch (j.type()) {
        case Ordered::value_t::null:
        case Ordered::value_t::discarded:
        case Ordered::value_t::binary:
            return JsonValue();
        case Ordered::value_t::boolean:
            return JsonValue(j.get<bool>());
        case Ordered::value_t::number_integer:
            return JsonValue(j.get<std::int64_t>());
        case Ordered::value_t::number_unsigned: {
            auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(INT64_MAX)) return JsonValue(static_cast<std::int64_t>(u));
            return JsonValue(static_cast<double>(u));
        }
        case Ordered::value_t::number_float:
            return JsonValue(j.get<double>());
        case Ordered::value_t::string:
            return JsonValue(j.get<std::string>());
        case Ordered::value_t::array: {
            JsonValue::Array a;
            a.reserve(j.size());
            for (const auto& e : j)
                a.push_back(FromNlohmann(e));
            return JsonValue(std::move(a));
        }
        case Ordered::value_t::object: {
            JsonValue::Object o;
            o.reserve(j.size());
            for (auto it = j.begin(); it != j.end(); ++it)
                o.emplace_back(it.key(), FromNlohmann(it.value()));
            return JsonValue(std::move(o));
        }
    }
    return JsonValue();
}

// Turns a byte offset into "line L, column C" for error messages.
std::string Where(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Records the first parse error without throwing.
class ErrorCatcher : public nlohmann::json_sax<Ordered> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        offset = position;
        message = ex.what();
        // nlohmann prefixes "[json.exception.parse_error.101] parse error at line 1, column 2: "; keep the reason.
        auto colon = message.rfind(": ");
        if (colon != std::string::npos) message = message.substr(colon + 2);
        return false;
    }
    std::size_t offset = 0;
    std::string message;
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [k, v] : AsObject()) {
        if (k == key) return &v;
    }
    return nullptr;
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    if (IsNull()) _data = Object{};
    Object& o = AsObject();
    for (auto& [k, v] : o) {
        if (k == key) {
            v = std::move(value);
            return v;
        }
    }
    o.emplace_back(std::string(key), std::move(value));
    return o.back().second;
}

JsonValue& JsonValue::Push(JsonValue value) {
    if (IsNull()) _data = Array{};
    Array& a = AsArray();
    a.push_back(std::move(value));
    return a.back();
}

std::string JsonValue::Dump(int indent) const {
    return ToNlohmann(*this).dump(indent, ' ', false, Ordered::error_handler_t::replace);
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
    Ordered parsed = Ordered::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        if (error != nullptr) {
            ErrorCatcher catcher;
            Ordered::sax_parse(text.begin(), text.end(), &catcher, nlohmann::detail::input_format_t::json, false);
            *error = Where(text, catcher.offset > 0 ? catcher.offset - 1 : 0) + ": " + catcher.message;
        }
        return std::nullopt;
    }
    return FromNlohmann(parsed);
}

}  // namespace engine
