#pragma once

#include "engine/storage/JsonRecord.h"
#include "engine/storage/JsonValue.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// The writing visitor: turns a record's declared fields into the members of a JSON object, in declaration order.
///
/// Made by `ToJson` / `ToJsonValue` for one record at a time; a nested record gets its own writer. A field is
/// written by its declared type: integers and enumerations as JSON integers, float and double as JSON numbers
/// (floats widened to double), a NaN or an infinity as null (JSON has no number for them), lists as arrays, nested
/// records as objects, and a null record pointer as an object with every member at its default.
class JsonWriter {
public:
    JsonWriter() : _object(JsonValue::MakeObject()) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        JsonValue::Object& members = _object.AsObject();
#ifndef NDEBUG
        for (const auto& member : members)
            assert(member.first != name && "a record declares the same persisted field twice");
#endif
        members.emplace_back(std::string(name), Write(field));
    }

    /// Runs the record's before-write hook, then writes its fields.
    template <JsonRecord R>
    static JsonValue WriteRecord(R& record) {
        if constexpr (HasBeforeSerialize<R>) record.OnBeforeSerialize();
        JsonWriter writer;
        VisitRecord(record, writer);
        return std::move(writer._object);
    }

    /// The JSON form of one field value of any supported kind.
    template <class T>
    static JsonValue Write(T& value) {
        using V = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<V, bool>) {
            return JsonValue(static_cast<bool>(value));
        } else if constexpr (std::is_enum_v<V>) {
            return WriteInteger(static_cast<std::underlying_type_t<V>>(value));
        } else if constexpr (JsonInteger<V>) {
            return WriteInteger(value);
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
            if (!std::isfinite(value)) return JsonValue();
            return JsonValue(static_cast<double>(value));
        } else if constexpr (std::is_same_v<V, std::string>) {
            return JsonValue(value);
        } else if constexpr (JsonVector<V>) {
            return WriteList(value);
        } else if constexpr (JsonRecordPointer<V>) {
            using R = typename json_record_detail::IsRecordPointer<V>::Record;
            if (value) return WriteRecord(*value);
            R defaults{};
            return WriteRecord(defaults);
        } else if constexpr (JsonRecord<V>) {
            return WriteRecord(value);
        } else {
            static_assert(sizeof(V) == 0, "this field kind cannot be written as JSON");
        }
    }

private:
    template <class I>
    static JsonValue WriteInteger(I value) {
        if constexpr (std::is_same_v<I, bool>) {
            return JsonValue(static_cast<std::int64_t>(value ? 1 : 0));
        } else {
            static_assert(std::is_signed_v<I> || sizeof(I) <= 4, "unsigned 64-bit values do not fit a JSON integer");
            return JsonValue(static_cast<std::int64_t>(value));
        }
    }

    template <class L>
    static JsonValue WriteList(L& list) {
        JsonValue::Array elements;
        elements.reserve(list.size());
        if constexpr (std::is_same_v<typename L::value_type, bool>) {
            for (bool element : list)
                elements.emplace_back(element);
        } else {
            for (auto& element : list)
                elements.push_back(Write(element));
        }
        return JsonValue(std::move(elements));
    }

    JsonValue _object;
};

}  // namespace engine
