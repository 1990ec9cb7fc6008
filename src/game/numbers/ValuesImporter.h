#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/storage/FieldList.h"
#include "game/numbers/CellConverter.h"
#include "game/numbers/SheetSchema.h"
#include "game/numbers/SheetTable.h"

namespace game {

// The pair records of the key/value, number and member-list sheets.

/// A row of a key/value sheet; the value is converted later into the field the key names.
struct ConstantsPair {
    std::string key;
    PlacedText value;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ConstantsPair::key>("key"), engine::Field<&ConstantsPair::value>("value")};
    }
};

/// A row of a number sheet.
struct ByteFloatPair {
    std::uint8_t key = 0;
    float value = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&ByteFloatPair::key>("key"), engine::Field<&ByteFloatPair::value>("value")};
    }
};

/// A (name, number) pair of a sheet.
struct StringFloatPair {
    std::string key;
    float value = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field<&StringFloatPair::key>("key"), engine::Field<&StringFloatPair::value>("value")};
    }
};

/// A row of a one-column sheet of enumeration members.
template <class T>
struct EnumValueRow {
    T value{};

    static constexpr auto Fields() { return std::tuple{engine::Field<&EnumValueRow::value>("value")}; }
};

/// One sheet of an import target: the name of the sheet that fills a table field and how it is read.
template <class T>
struct SheetTableField {
    std::string_view Name;
    void (*Read)(T& target, const DataTable& table, CellConverter& converter) = nullptr;
};

/// The sheets of an import target, defined for each target next to its tables:
///
///     static constexpr std::array<SheetTableField<T>, N> TABLES;     // table fields, declaration order
///     static constexpr std::array<SheetField<T>, M> CONSTANTS;       // keys of the key/value sheet
///     static constexpr std::string_view CONSTANTS_SHEET;             // its sheet name, empty for none
///
/// A target with a field list takes both tables from it (`SheetTablesOf`, `SheetConstantsOf`).
template <class T>
struct SheetTarget;

/// Fills records and targets from the tables of a workbook, by the explicit field tables only.
///
/// Records: the header's cells up to the first empty or comment cell name the columns; when some field
/// has no column of its name, the whole sheet is read by position in field order (with a warning when a
/// column-taking field is missing). A column that names no field takes no cell, so the cells after it
/// read one column to the left (warned). Every row after the header whose first cell is neither empty
/// nor a comment becomes a record; cells a short row lacks leave their fields at the default (warned).
/// Stateless apart from the converter, which carries the place and the log.
class ValuesImporter {
public:
    template <SheetRecord R>
    static std::vector<R> ReadRecords(const DataTable& table, CellConverter& converter,
                                      std::vector<std::size_t>* lines = nullptr);

    /// The values of a (key, value) sheet in row order; a (0, 0) row is put first when the first key is
    /// not 0, so element i belongs to key i when the keys run 1, 2, 3 ...
    static std::vector<float> ReadFloatNumbers(const DataTable& table, CellConverter& converter);
    /// As `ReadFloatNumbers`, each value's integer part (which must fit an int).
    static std::vector<std::int32_t> ReadIntNumbers(const DataTable& table, CellConverter& converter);

    /// The members named by a one-column sheet with the header "value".
    template <ReflectedEnum E>
    static std::vector<E> ReadEnumList(const DataTable& table, CellConverter& converter) {
        std::vector<E> values;
        for (EnumValueRow<E>& row : ReadRecords<EnumValueRow<E>>(table, converter))
            values.push_back(row.value);
        return values;
    }

    /// Each pair's value at the index of its key, in an array as long as the largest key + 1 (gaps hold 0;
    /// a later pair of a key wins); empty for no pairs.
    static std::vector<float> ToFloatArray(const std::vector<ByteFloatPair>& pairs);
    /// Key to value, the first value of each key kept.
    static std::map<std::uint8_t, float> ToDictionary(const std::vector<ByteFloatPair>& pairs);
    static std::map<std::string, float> ToDictionary(const std::vector<StringFloatPair>& pairs);

    /// Applies each (key, value) row of `table` to the field the key names; keys outside `fields` are
    /// warned about and ignored, empty keys skipped.
    template <class T>
    static void ApplyConstants(T& target, const DataTable& table, std::span<const SheetField<T>> fields,
                               CellConverter& converter);

    /// Fills `target` from `book`: each table field from the sheet of its name, then the scalars from the
    /// key/value sheet. Returns the number of sheets applied; with two or more the target's `OnParsed`
    /// runs. Sheets that fill nothing are warned about.
    template <class T>
    static int Import(T& target, const Workbook& book, CellConverter& converter);
};

template <class T, auto MEMBER>
constexpr SheetTableField<T> RecordsTable(std::string_view name) {
    return SheetTableField<T>{name, [](T& target, const DataTable& table, CellConverter& converter) {
                                  using List = std::remove_cvref_t<decltype(target.*MEMBER)>;
                                  target.*MEMBER =
                                      ValuesImporter::ReadRecords<typename List::value_type>(table, converter);
                              }};
}

template <class T, auto MEMBER>
constexpr SheetTableField<T> EnumListTable(std::string_view name) {
    return SheetTableField<T>{name, [](T& target, const DataTable& table, CellConverter& converter) {
                                  using List = std::remove_cvref_t<decltype(target.*MEMBER)>;
                                  target.*MEMBER =
                                      ValuesImporter::ReadEnumList<typename List::value_type>(table, converter);
                              }};
}

template <class T, auto MEMBER>
constexpr SheetTableField<T> IntNumbersTable(std::string_view name) {
    return SheetTableField<T>{name, [](T& target, const DataTable& table, CellConverter& converter) {
                                  target.*MEMBER = ValuesImporter::ReadIntNumbers(table, converter);
                              }};
}

template <class T, auto MEMBER>
constexpr SheetTableField<T> FloatNumbersTable(std::string_view name) {
    return SheetTableField<T>{name, [](T& target, const DataTable& table, CellConverter& converter) {
                                  target.*MEMBER = ValuesImporter::ReadFloatNumbers(table, converter);
                              }};
}

namespace values_importer_detail {

template <class Entry>
inline constexpr bool IS_TABLE_ENTRY = sheet_schema_detail::IsList<engine::FieldType<Entry>>::value;

/// How a list field of a target is read: a record sheet, a sheet of enumeration members, or a number sheet.
template <class T, class Entry>
constexpr SheetTableField<T> TableFor(const Entry& entry) {
    using Element = typename engine::FieldType<Entry>::value_type;
    if constexpr (SheetRecord<Element>) {
        return RecordsTable<T, Entry::Member>(entry.Name);
    } else if constexpr (ReflectedEnum<Element>) {
        return EnumListTable<T, Entry::Member>(entry.Name);
    } else if constexpr (std::is_same_v<Element, std::int32_t>) {
        return IntNumbersTable<T, Entry::Member>(entry.Name);
    } else {
        static_assert(std::is_same_v<Element, float>, "a target's list field must be records, members or numbers");
        return FloatNumbersTable<T, Entry::Member>(entry.Name);
    }
}

template <class T, bool TABLES>
constexpr std::size_t CountEntries() {
    std::size_t count = 0;
    engine::ForEachField<T>([&](const auto& entry) {
        if (IS_TABLE_ENTRY<std::remove_cvref_t<decltype(entry)>> == TABLES) ++count;
    });
    return count;
}

}  // namespace values_importer_detail

/// The table sheets of a target with a field list: one for each list field, in list order, named as the field.
template <engine::HasFieldList T>
constexpr auto SheetTablesOf() {
    std::array<SheetTableField<T>, values_importer_detail::CountEntries<T, true>()> tables{};
    std::size_t index = 0;
    engine::ForEachField<T>([&](const auto& entry) {
        if constexpr (values_importer_detail::IS_TABLE_ENTRY<std::remove_cvref_t<decltype(entry)>>)
            tables[index++] = values_importer_detail::TableFor<T>(entry);
    });
    return tables;
}

/// The keys of a target's key/value sheet: every field of its list that is not a list, in list order.
template <engine::HasFieldList T>
constexpr auto SheetConstantsOf() {
    std::array<SheetField<T>, values_importer_detail::CountEntries<T, false>()> constants{};
    std::size_t index = 0;
    engine::ForEachField<T>([&](const auto& entry) {
        if constexpr (!values_importer_detail::IS_TABLE_ENTRY<std::remove_cvref_t<decltype(entry)>>)
            constants[index++] = SheetFieldFor<T>(entry);
    });
    return constants;
}

namespace values_importer_detail {

template <class R>
const SheetField<R>* FindField(std::span<const SheetField<R>> fields, std::string_view name) {
    for (const SheetField<R>& field : fields) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

std::string JoinNames(const std::vector<std::string_view>& names);
std::string PlaceOf(const DataTable& table, std::size_t line, std::size_t column);
void AppendListCell(std::string_view text, const std::function<void(std::string_view)>& appendPiece,
                    CellConverter& converter, std::string_view fieldName);

}  // namespace values_importer_detail

template <SheetRecord R>
std::vector<R> ValuesImporter::ReadRecords(const DataTable& table, CellConverter& converter,
                                           std::vector<std::size_t>* lines) {
    using values_importer_detail::FindField;
    std::vector<R> records;
    const DataRow* header = table.GetRow(0);
    if (header == nullptr) return records;
    const std::span<const SheetField<R>> fields = SheetFieldsOf<R>();

    std::vector<std::string_view> columns;
    for (const DataCell& cell : header->Cells) {
        if (cell.IsBlank() || cell.IsComment()) break;
        columns.emplace_back(cell.RawData);
    }
    bool byPosition = false;
    std::vector<std::string_view> missing;
    for (const SheetField<R>& field : fields) {
        bool found = false;
        for (std::string_view column : columns)
            found = found || column == field.Name;
        if (found) continue;
        byPosition = true;
        if (field.Kind != SheetFieldKind::Skipped) missing.push_back(field.Name);
    }
    if (byPosition) {
        std::vector<std::string_view> order;
        for (const SheetField<R>& field : fields)
            order.push_back(field.Name);
        if (!missing.empty()) {
            converter.Log().Warning(values_importer_detail::PlaceOf(table, header->Line, 0) +
                                    ": the header has no column " + values_importer_detail::JoinNames(missing) +
                                    ", so the sheet is read by position: " + values_importer_detail::JoinNames(order));
        }
        columns = std::move(order);
    } else {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (FindField(fields, columns[i]) != nullptr) continue;
            converter.Log().Warning(values_importer_detail::PlaceOf(table, header->Line, header->Cells[i].Column) +
                                    ": unknown column " + std::string(columns[i]) +
                                    " is ignored; it takes no cell, so the columns after it read one cell to the left");
        }
    }

    for (std::size_t r = 1; r < table.RowsCount(); ++r) {
        const DataRow& row = table.Rows[r];
        const DataCell* first = row.GetCell(0);
        if (first == nullptr || first->IsBlank() || first->IsComment()) continue;
        R record{};
        std::size_t index = 0;
        std::size_t needed = 0;
        for (std::string_view name : columns) {
            const SheetField<R>* field = FindField(fields, name);
            if (field == nullptr || field->Kind == SheetFieldKind::Skipped) continue;
            if (field->Kind == SheetFieldKind::Repeated) {
                field->Clear(record);
                if (field->InsertDefault) field->Apply(record, {}, converter);
                const std::size_t end = std::min(index + field->RepeatCount, row.CellsCount());
                for (std::size_t i = index; i < end; ++i) {
                    converter.SetPlace(table.FileName, row.Line, row.Cells[i].Column);
                    field->Apply(record, row.Cells[i].RawData, converter);
                }
                index += field->RepeatCount;
                continue;
            }
            needed = index + 1;
            const DataCell* cell = row.GetCell(index);
            ++index;
            if (cell == nullptr) continue;
            converter.SetPlace(table.FileName, row.Line, cell->Column);
            if (field->Kind == SheetFieldKind::Scalar) {
                field->Apply(record, cell->RawData, converter);
            } else {
                field->Clear(record);
                values_importer_detail::AppendListCell(
                    cell->RawData, [&](std::string_view piece) { field->Apply(record, piece, converter); }, converter,
                    field->Name);
            }
        }
        if (needed > row.CellsCount()) {
            converter.Log().Warning(values_importer_detail::PlaceOf(table, row.Line, 0) + ": the row has " +
                                    std::to_string(row.CellsCount()) + " cells but its columns need " +
                                    std::to_string(needed) + "; the missing cells take their defaults");
        }
        records.push_back(std::move(record));
        if (lines != nullptr) lines->push_back(row.Line);
    }
    return records;
}

template <class T>
void ValuesImporter::ApplyConstants(T& target, const DataTable& table, std::span<const SheetField<T>> fields,
                                    CellConverter& converter) {
    std::vector<std::size_t> lines;
    const std::vector<ConstantsPair> pairs = ReadRecords<ConstantsPair>(table, converter, &lines);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const ConstantsPair& pair = pairs[i];
        if (pair.key.empty()) continue;
        const SheetField<T>* field = values_importer_detail::FindField(fields, pair.key);
        if (field == nullptr || field->Kind != SheetFieldKind::Scalar) {
            converter.Log().Warning(values_importer_detail::PlaceOf(table, lines[i], 1) + ": unknown key " + pair.key +
                                    " is ignored");
            continue;
        }
        converter.SetPlaceText(pair.value.Place.empty() ? values_importer_detail::PlaceOf(table, lines[i], 2)
                                                        : pair.value.Place);
        field->Apply(target, pair.value.Text, converter);
    }
}

template <class T>
int ValuesImporter::Import(T& target, const Workbook& book, CellConverter& converter) {
    int count = 0;
    for (const SheetTableField<T>& sheet : SheetTarget<T>::TABLES) {
        const DataTable* table = book.GetTable(sheet.Name);
        if (table == nullptr) continue;
        sheet.Read(target, *table, converter);
        ++count;
    }
    constexpr std::string_view CONSTANTS_SHEET = SheetTarget<T>::CONSTANTS_SHEET;
    if constexpr (!CONSTANTS_SHEET.empty()) {
        if (const DataTable* table = book.GetTable(CONSTANTS_SHEET)) {
            ApplyConstants(
                target, *table,
                std::span<const SheetField<T>>(SheetTarget<T>::CONSTANTS.data(), SheetTarget<T>::CONSTANTS.size()),
                converter);
            ++count;
        }
    }
    for (const DataTable& table : book.Tables) {
        bool known = !CONSTANTS_SHEET.empty() && table.Name == CONSTANTS_SHEET;
        for (const SheetTableField<T>& sheet : SheetTarget<T>::TABLES)
            known = known || sheet.Name == table.Name;
        if (!known)
            converter.Log().Warning(table.FileName + ": no table is named " + table.Name + "; the sheet is not read");
    }
    if constexpr (requires { target.OnParsed(); }) {
        if (count >= 2) target.OnParsed();
    }
    return count;
}

}  // namespace game
