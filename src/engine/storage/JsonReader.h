#pragma once

#include "engine/storage/JsonRecord.h"
#include "engine/storage/JsonValue.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Limits for reading outside input, and where to report what was skipped.
struct JsonReadOptions {
    /// Longer lists are skipped whole (the field keeps its constructor value). The save uses 1024.
    std::size_t maxListLength = std::numeric_limits<std::size_t>::max();
    /// Deeper nesting makes the whole text fail to parse.
    int maxDepth = JsonValue::DEFAULT_MAX_DEPTH;
    /// Longer texts fail before parsing.
    std::size_t maxTextBytes = std::numeric_limits<std::size_t>::max();
    /// When set, receives one "path: why" line for every member or list element that was present but skipped.
    std::vector<std::string>* skipped = nullptr;
};

/// The reading visitor: fills a record's declared fields from the members of a JSON object.
///
/// Made by `FromJson` / `FromJsonValue` for one record at a time; a nested record gets its own reader. Reading is
/// tolerant, as a save written by an older or newer game must be: members the record does not declare are
/// ignored, absent members keep the values the constructor set, and a member of the wrong kind is skipped (an
/// integer given a fraction or a number out of its range too, a number too large for a double, and a null number,
/// which is how NaN is written).
/// A list that is read replaces the field's list; an element of the wrong kind is dropped. A nested record is
/// read into the existing member; a record pointer always gets a new object (a default one when the member is
/// absent and the pointer is null), so it is never null after reading. Every record read from an object runs its
/// after-read hook once its own fields, nested ones included, are in place.
class JsonReader {
public:
    template <class T>
    void operator()(std::string_view name, T& field) {
        const Where where{_where, name, 0, false};
        const JsonValue* member = _object.Find(name);
        if (member != nullptr) {
            Read(*member, field, where);
        } else if constexpr (JsonRecordPointer<T>) {
            if (!field) field = MakeRecord<T>();
        }
    }

    /// Reads `object`'s members into `record` (nothing when it is not an object), then runs the after-read hook.
    template <JsonRecord R>
    static void ReadRecord(const JsonValue& object, R& record, const JsonReadOptions& options) {
        ReadRecordAt(object, record, options, nullptr);
    }

private:
    // The path of a value inside the text, for the skip notes; lives on the stack of the read that uses it.
    struct Where {
        const Where* parent;
        std::string_view name;
        std::size_t index;
        bool isIndex;

        std::string Text() const {
            std::string prefix = parent != nullptr ? parent->Text() : std::string();
            if (isIndex) return prefix + "[" + std::to_string(index) + "]";
            return prefix.empty() ? std::string(name) : prefix + "." + std::string(name);
        }
    };

    JsonReader(const JsonValue& object, const JsonReadOptions& options, const Where* where)
        : _object(object), _options(options), _where(where) {}

    template <JsonRecord R>
    static void ReadRecordAt(const JsonValue& object, R& record, const JsonReadOptions& options, const Where* where) {
        JsonReader reader(object, options, where);
        VisitRecord(record, reader);
        if constexpr (HasAfterDeserialize<R>) record.OnAfterDeserialize();
    }

    template <class P>
    static P MakeRecord() {
        using R = typename json_record_detail::IsRecordPointer<P>::Record;
        if constexpr (std::is_same_v<P, std::shared_ptr<R>>) {
            return std::make_shared<R>();
        } else {
            return P(new R());
        }
    }

    void Skip(const Where& where, const std::string& why) const {
        if (_options.skipped != nullptr) _options.skipped->push_back(where.Text() + ": " + why);
    }

    template <class T>
    bool Read(const JsonValue& json, T& value, const Where& where) const {
        using V = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<V, bool>) {
            if (!json.IsBool()) return Wrong(where, "a boolean");
            value = json.AsBool();
            return true;
        } else if constexpr (std::is_enum_v<V>) {
            std::underlying_type_t<V> number{};
            if (!ReadInteger(json, number, where)) return false;
            value = static_cast<V>(number);
            return true;
        } else if constexpr (JsonInteger<V>) {
            return ReadInteger(json, value, where);
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
            if (json.IsNull()) return false;  // a NaN or infinity was written as null: keep the constructor value
            if (!json.IsNumber()) return Wrong(where, "a number");
            const double number = json.AsDouble();
            if constexpr (std::is_same_v<V, float>) {
                if (std::fabs(number) > static_cast<double>(FLT_MAX)) {
                    Skip(where, "out of the range of a float");
                    return false;
                }
            } else {
                // Only a number too large for a double parses as an infinity.
                if (!std::isfinite(number)) {
                    Skip(where, "out of the range of a double");
                    return false;
                }
            }
            value = static_cast<V>(number);
            return true;
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (!json.IsString()) return Wrong(where, "a text");
            value = json.AsString();
            return true;
        } else if constexpr (JsonVector<V>) {
            return ReadList(json, value, where);
        } else if constexpr (JsonRecordPointer<V>) {
            if (!json.IsObject()) {
                Wrong(where, "an object");
                if (!value) value = MakeRecord<V>();
                return false;
            }
            V fresh = MakeRecord<V>();
            ReadRecordAt(json, *fresh, _options, &where);
            value = std::move(fresh);
            return true;
        } else if constexpr (JsonRecord<V>) {
            if (!json.IsObject()) return Wrong(where, "an object");
            ReadRecordAt(json, value, _options, &where);
            return true;
        } else {
            static_assert(sizeof(V) == 0, "this field kind cannot be read from JSON");
        }
    }

    bool Wrong(const Where& where, const char* expected) const {
        Skip(where, std::string("expected ") + expected);
        return false;
    }

    template <class I>
    bool ReadInteger(const JsonValue& json, I& value, const Where& where) const {
        if constexpr (std::is_same_v<I, bool>) {
            // An enumeration over bool: only 0 and 1 name a value.
            std::int32_t number = 0;
            if (!ReadInteger(json, number, where)) return false;
            if (number != 0 && number != 1) {
                Skip(where, std::to_string(number) + " is out of range");
                return false;
            }
            value = number == 1;
            return true;
        } else {
            static_assert(std::is_signed_v<I> || sizeof(I) <= 4, "unsigned 64-bit values do not fit a JSON integer");
            constexpr auto LOWEST = static_cast<std::int64_t>(std::numeric_limits<I>::min());
            constexpr auto HIGHEST = static_cast<std::int64_t>(std::numeric_limits<I>::max());
            if (json.IsInt()) {
                const std::int64_t number = json.AsInt();
                if (number < LOWEST || number > HIGHEST) {
                    Skip(where, std::to_string(number) + " is out of range");
                    return false;
                }
                value = static_cast<I>(number);
                return true;
            }
            if (!json.IsDouble()) return Wrong(where, "an integer");
            // A whole number written with a fraction part or an exponent ("3.0", "1e3") still names an integer.
            // The bounds are powers of two, exact as doubles: [LOWEST, HIGHEST + 1).
            const double number = json.AsDouble();
            const double below = static_cast<double>(LOWEST);
            const double above = std::is_signed_v<I> ? -below : static_cast<double>(HIGHEST) + 1.0;
            if (!std::isfinite(number) || std::floor(number) != number) {
                Skip(where, "not a whole number");
                return false;
            }
            if (number < below || number >= above) {
                Skip(where, "out of range");
                return false;
            }
            value = static_cast<I>(static_cast<std::int64_t>(number));
            return true;
        }
    }

    template <class L>
    bool ReadList(const JsonValue& json, L& list, const Where& where) const {
        if (!json.IsArray()) return Wrong(where, "a list");
        const JsonValue::Array& elements = json.AsArray();
        if (elements.size() > _options.maxListLength) {
            Skip(where, "a list of " + std::to_string(elements.size()) + " elements is longer than the cap of " +
                            std::to_string(_options.maxListLength));
            return false;
        }
        using E = typename L::value_type;
        L result;
        result.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const Where at{&where, {}, i, true};
            E element{};
            if (Read(elements[i], element, at)) result.push_back(std::move(element));
        }
        list = std::move(result);
        return true;
    }

    const JsonValue& _object;
    const JsonReadOptions& _options;
    const Where* _where;
};

}  // namespace engine
