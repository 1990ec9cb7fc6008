#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "BalanceFixture.h"
#include "engine/storage/FieldList.h"
#include "game/numbers/BalanceSheets.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/SheetReader.h"
#include "game/numbers/ValuesImporter.h"

namespace balance_field_list_tests {

namespace fs = std::filesystem;

// The sheets are read by header, and by position in field order when a header lacks a column: the shipped
// sheets must therefore carry exactly the columns the field lists give, in the same order, or a sheet that
// loses a header cell would silently shift every cell after it.

/// The columns a sheet of rows of R must have, in order, as the schema built from R's field list gives them.
template <class R>
std::vector<std::string> ColumnsOf() {
    std::vector<std::string> columns;
    for (const game::SheetField<R>& field : game::SheetFieldsOf<R>()) {
        if (field.Kind == game::SheetFieldKind::Skipped) continue;
        const std::size_t count = field.Kind == game::SheetFieldKind::Repeated ? field.RepeatCount : 1;
        for (std::size_t i = 0; i < count; ++i)
            columns.emplace_back(field.Name);
    }
    return columns;
}

/// The columns of the sheet that fills a list field of the balance.
template <class List>
std::vector<std::string> ColumnsOfTable() {
    using Element = typename List::value_type;
    if constexpr (game::SheetRecord<Element>) {
        return ColumnsOf<Element>();
    } else if constexpr (std::is_enum_v<Element>) {
        return ColumnsOf<game::EnumValueRow<Element>>();
    } else {
        return ColumnsOf<game::ByteFloatPair>();
    }
}

std::vector<std::string> HeaderOf(const fs::path& file) {
    const std::string text = game_test::ReadFileText(file);
    const game::DataTable table = game::SheetReader::ParseTable(file.filename().string(), text, '\t');
    std::vector<std::string> header;
    if (const game::DataRow* row = table.GetRow(0)) {
        for (const game::DataCell& cell : row->Cells) {
            if (cell.IsBlank() || cell.IsComment()) break;
            header.push_back(cell.RawData);
        }
    }
    return header;
}

TEST(BalanceFieldLists, EveryShippedTableSheetHasTheColumnsOfItsFieldList) {
    const fs::path root = game_test::SourceRoot();
    ASSERT_FALSE(root.empty()) << "UA_FIXTURES names the fixtures folder";
    const fs::path folder = root / "assets" / "balance";
    std::size_t checked = 0;
    engine::ForEachField<game::GameBalance>([&](const auto& entry) {
        using Type = engine::FieldType<std::remove_cvref_t<decltype(entry)>>;
        if constexpr (game::sheet_schema_detail::IsList<Type>::value) {
            const fs::path file = folder / (std::string(entry.Name) + ".csv");
            if (!fs::exists(file)) return;  // a table the workbook does not fill keeps its default
            ++checked;
            EXPECT_EQ(HeaderOf(file), ColumnsOfTable<Type>()) << file;
        }
    });
    std::size_t sheets = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        if (file.path().extension() == ".csv" && file.path().stem() != "Constants") ++sheets;
    EXPECT_EQ(checked, sheets) << "every shipped table sheet is checked against a list field";
}

TEST(BalanceFieldLists, TheConstantsSheetHasAKeyForEverySingleValueInListOrder) {
    const fs::path root = game_test::SourceRoot();
    ASSERT_FALSE(root.empty()) << "UA_FIXTURES names the fixtures folder";
    const fs::path file = root / "assets" / "balance" / "Constants.csv";
    const game::DataTable table = game::SheetReader::ParseTable("Constants.csv", game_test::ReadFileText(file), '\t');
    std::vector<std::string> keys;
    for (std::size_t r = 1; r < table.RowsCount(); ++r) {
        const game::DataCell* key = table.Rows[r].GetCell(0);
        if (key != nullptr && !key->IsBlank() && !key->IsComment()) keys.push_back(key->RawData);
    }
    std::vector<std::string> expected;
    for (const game::SheetField<game::GameBalance>& field : game::SheetTarget<game::GameBalance>::CONSTANTS)
        expected.emplace_back(field.Name);
    EXPECT_EQ(keys, expected);
}

}  // namespace balance_field_list_tests
