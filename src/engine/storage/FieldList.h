#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace engine {

// A record's fields written once, as a list the other machinery reads: the JSON visitors (`VisitRecord` in
// JsonRecord.h walks it) and anything else that must walk the same fields in the same order (the balance
// sheets build their column tables from it). A record lists its fields in a static function:
//
//     static constexpr auto Fields() {
//         return std::tuple{engine::Field<&Offer::Id>("Id"), engine::Field<&Offer::Name>("Name")};
//     }
//
// A field may carry a fact for one of the readers (`Field<&R::m>("m", SomeFact{})`); the JSON visitors ignore it.

/// No fact beyond the member and its name.
struct NoFieldFact {};

/// One entry of a field list: the member (as a template argument, so readers can build code per field), the
/// name it is saved and read under, and a fact for readers that need more.
template <auto MEMBER, class Fact = NoFieldFact>
struct FieldEntry {
    static constexpr auto Member = MEMBER;
    using FactType = Fact;

    std::string_view Name;
    Fact Extra{};
};

template <auto MEMBER, class Fact = NoFieldFact>
constexpr FieldEntry<MEMBER, Fact> Field(std::string_view name, Fact fact = {}) {
    return FieldEntry<MEMBER, Fact>{name, fact};
}

namespace field_list_detail {

template <class M>
struct MemberTraits;
template <class T, class C>
struct MemberTraits<T C::*> {
    using Type = T;
};

}  // namespace field_list_detail

/// The type of the member a field list entry names.
template <class Entry>
using FieldType = typename field_list_detail::MemberTraits<std::remove_const_t<decltype(Entry::Member)>>::Type;

/// A type that lists its fields in a static `Fields()`.
template <class R>
concept HasFieldList = requires {
    std::tuple_size<decltype(R::Fields())>::value;
};

/// The number of entries of R's field list.
template <HasFieldList R>
inline constexpr std::size_t FIELD_COUNT = std::tuple_size_v<decltype(R::Fields())>;

/// Whether no two entries of R's field list share a name (a saved member or a column would be read twice).
template <HasFieldList R>
constexpr bool FieldNamesAreUnique() {
    return std::apply(
        [](const auto&... entry) {
            const std::string_view names[] = {entry.Name...};
            for (std::size_t i = 0; i < sizeof...(entry); ++i) {
                for (std::size_t j = i + 1; j < sizeof...(entry); ++j) {
                    if (names[i] == names[j]) return false;
                }
            }
            return true;
        },
        R::Fields());
}

/// Hands every field of `record` to `v` as `v(name, field)`, in list order.
template <HasFieldList R, class V>
void VisitFields(R& record, V& v) {
    static_assert(FieldNamesAreUnique<R>(), "a field list names the same field twice");
    std::apply(
        [&](const auto&... entry) { (v(entry.Name, record.*(std::remove_cvref_t<decltype(entry)>::Member)), ...); },
        R::Fields());
}

/// Calls `f(entry)` for every entry of R's field list, in order (compile-time readers of the list).
template <HasFieldList R, class F>
constexpr void ForEachField(F&& f) {
    std::apply([&](const auto&... entry) { (f(entry), ...); }, R::Fields());
}

}  // namespace engine
