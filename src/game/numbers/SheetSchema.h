#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/FieldList.h"
#include "game/numbers/CellConverter.h"
#include "game/numbers/SheetTable.h"

namespace game {

// The explicit tables that say which fields of a record a sheet may fill and how. Nothing else of a record
// can be reached from a sheet: a column or a key that names no entry here is reported and ignored.

/// How a field takes cells of a row.
enum class SheetFieldKind {
    /// One cell converted to the field.
    Scalar,
    /// One cell split at every ";" and ",", each piece converted and appended.
    List,
    /// `RepeatCount` consecutive cells, each converted and appended.
    Repeated,
    /// Never a column (built after import); its name still counts for the header.
    Skipped,
};

/// One importable field of a record type R.
template <class R>
struct SheetField {
    std::string_view Name;
    SheetFieldKind Kind = SheetFieldKind::Scalar;
    std::size_t RepeatCount = 0;
    /// Repeated fields: a default element is put first.
    bool InsertDefault = false;
    /// List and repeated fields: starts a new, empty list.
    void (*Clear)(R& record) = nullptr;
    /// Scalar fields: stores the converted text; list and repeated fields: appends one converted element.
    void (*Apply)(R& record, std::string_view text, CellConverter& converter) = nullptr;
};

template <class R, auto MEMBER>
constexpr SheetField<R> ScalarField(std::string_view name) {
    SheetField<R> field;
    field.Name = name;
    field.Kind = SheetFieldKind::Scalar;
    field.Apply = [](R& record, std::string_view text, CellConverter& converter) {
        converter.Convert(text, record.*MEMBER);
    };
    return field;
}

template <class R, auto MEMBER>
constexpr SheetField<R> ListField(std::string_view name, SheetFieldKind kind = SheetFieldKind::List,
                                  std::size_t repeatCount = 0, bool insertDefault = false) {
    SheetField<R> field;
    field.Name = name;
    field.Kind = kind;
    field.RepeatCount = repeatCount;
    field.InsertDefault = insertDefault;
    field.Clear = [](R& record) { (record.*MEMBER).clear(); };
    field.Apply = [](R& record, std::string_view text, CellConverter& converter) {
        using List = std::remove_cvref_t<decltype(record.*MEMBER)>;
        typename List::value_type element{};
        if (text.empty()) {
            element = CellConverter::EmptyValue<typename List::value_type>();
            (record.*MEMBER).push_back(std::move(element));
            return;
        }
        if (converter.ConvertElement(text, element)) (record.*MEMBER).push_back(std::move(element));
    };
    return field;
}

template <class R, auto MEMBER>
constexpr SheetField<R> RepeatedField(std::string_view name, std::size_t count, bool insertDefault) {
    return ListField<R, MEMBER>(name, SheetFieldKind::Repeated, count, insertDefault);
}

template <class R>
constexpr SheetField<R> SkippedField(std::string_view name) {
    SheetField<R> field;
    field.Name = name;
    field.Kind = SheetFieldKind::Skipped;
    return field;
}

/// A fact of a field list entry: the field is built after import, so it never takes a column (its name still
/// counts for the header).
struct NotInSheet {};

/// A fact of a field list entry: the field takes `Count` consecutive cells, one element each; with
/// `InsertDefault` a default element is put first.
struct RepeatedCells {
    std::size_t Count = 0;
    bool InsertDefault = false;
};

namespace sheet_schema_detail {

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

}  // namespace sheet_schema_detail

/// How the sheets fill the field a list entry names: by its fact, else a list for a std::vector (one cell split
/// into elements), else one cell converted to the field.
template <class R, class Entry>
constexpr SheetField<R> SheetFieldFor(const Entry& entry) {
    using Fact = typename Entry::FactType;
    if constexpr (std::is_same_v<Fact, NotInSheet>) {
        return SkippedField<R>(entry.Name);
    } else if constexpr (std::is_same_v<Fact, RepeatedCells>) {
        return RepeatedField<R, Entry::Member>(entry.Name, entry.Extra.Count, entry.Extra.InsertDefault);
    } else if constexpr (sheet_schema_detail::IsList<engine::FieldType<Entry>>::value) {
        return ListField<R, Entry::Member>(entry.Name);
    } else {
        return ScalarField<R, Entry::Member>(entry.Name);
    }
}

/// The importable fields of a record type, in declaration order, as `static constexpr std::array<SheetField<R>, N>
/// FIELDS`: built from the record's field list (`Fields()`), or written out for a record whose cells need a
/// conversion of their own.
template <class R>
struct SheetSchema;

template <engine::HasFieldList R>
struct SheetSchema<R> {
    static_assert(engine::FieldNamesAreUnique<R>(), "a record's field list names the same column twice");
    static constexpr std::array<SheetField<R>, engine::FIELD_COUNT<R>> FIELDS = std::apply(
        [](const auto&... entry) { return std::array<SheetField<R>, sizeof...(entry)>{SheetFieldFor<R>(entry)...}; },
        R::Fields());
};

template <class R>
concept SheetRecord = requires {
    SheetSchema<R>::FIELDS.size();
};

template <class R>
std::span<const SheetField<R>> SheetFieldsOf() {
    return std::span<const SheetField<R>>(SheetSchema<R>::FIELDS.data(), SheetSchema<R>::FIELDS.size());
}

}  // namespace game
