#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/FieldList.h"

namespace engine {

// What the JSON field visitors accept. A record lists its persisted fields once, in a static `Fields()` (FieldList.h),
// or declares them in a `Visit`, base class first:
//
//     template <class V> void Visit(V& v) { Base::Visit(v); v("_sourceValue", _sourceValue); v("_value", _value); }
//
// and may have the hooks `OnBeforeSerialize()` (run just before it is written) and `OnAfterDeserialize()` (run
// right after it is read). Field kinds: bool, integers (signed up to 64 bits, unsigned up to 32), float, double,
// std::string, enumerations (by their numeric value), std::vector of any of these, nested records by value, and
// std::shared_ptr / std::unique_ptr of a record.

namespace json_record_detail {

// A visitor that does nothing, used only to ask whether a type has a `Visit` for visitors.
struct ProbeVisitor {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRecordPointer : std::false_type {};
template <class T>
struct IsRecordPointer<std::shared_ptr<T>> : std::true_type {
    using Record = T;
};
template <class T, class D>
struct IsRecordPointer<std::unique_ptr<T, D>> : std::true_type {
    using Record = T;
};

}  // namespace json_record_detail

/// A type whose persisted fields are listed in a static `Fields()` (see FieldList.h) or declared by a `Visit`
/// member template.
template <class T>
concept JsonRecord = std::is_class_v<T> &&
    (HasFieldList<T> || requires(T & record, json_record_detail::ProbeVisitor& visitor) { record.Visit(visitor); });

/// Hands the record's persisted fields to `v` as `v(name, field)`: from its field list when it has one, else
/// through its `Visit`.
template <JsonRecord R, class V>
void VisitRecord(R& record, V& v) {
    if constexpr (HasFieldList<R>) {
        VisitFields(record, v);
    } else {
        record.Visit(v);
    }
}

template <class T>
concept HasBeforeSerialize = requires(T& record) {
    record.OnBeforeSerialize();
};

template <class T>
concept HasAfterDeserialize = requires(T& record) {
    record.OnAfterDeserialize();
};

/// Integers that a JSON number carries exactly through a signed 64-bit value.
template <class T>
concept JsonInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                      !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                      !std::is_same_v<T, char32_t> && (std::is_signed_v<T> || sizeof(T) <= 4);

template <class T>
concept JsonVector = json_record_detail::IsVector<T>::value;

template <class T>
concept JsonRecordPointer = json_record_detail::IsRecordPointer<T>::value &&
    JsonRecord<typename json_record_detail::IsRecordPointer<T>::Record>;

}  // namespace engine
