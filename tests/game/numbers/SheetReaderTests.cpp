/*
 * Turns the text of a sheet into a DataTable and checks the cells that come out. Lines are split
 * at the separator without regard to quotes, then rows and columns marked with "#" are dropped,
 * while the remaining rows and cells keep their place in the file for later messages. ParseCSV
 * does this for a list of files and collects the tables in a Workbook.
 */
#include "game/numbers/SheetReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sheet_reader_tests {

using game::DataTable;
using game::SheetReader;

// Reduces a table to its raw cell texts, so that one comparison covers the number of rows, the
// length of each row and the contents.
std::vector<std::vector<std::string>> Cells(const DataTable& table) {
    std::vector<std::vector<std::string>> rows;
    for (const game::DataRow& row : table.Rows) {
        std::vector<std::string> cells;
        for (const game::DataCell& cell : row.Cells)
            cells.push_back(cell.RawData);
        rows.push_back(cells);
    }
    return rows;
}

TEST(SheetReader, TheTableIsNamedAfterTheFileWithoutItsExtension) {
    const DataTable table = SheetReader::ParseTable("some/dir/CarParams.csv", "a\tb\n", '\t');
    EXPECT_EQ(table.Name, "CarParams");
    EXPECT_EQ(table.FileName, "CarParams.csv");
}

TEST(SheetReader, EveryLineIsARowAndTheSeparatorAlwaysSplits) {
    const DataTable table = SheetReader::ParseTable("T.csv", "a\tb\n\"x\ty\"\t\n\nlast", '\t');
    // Quotes are ordinary characters, so the tab between them still splits. A separator at the end
    // of a line adds an empty cell, an empty line is a row with one empty cell, and the last line
    // needs no line break.
    const std::vector<std::vector<std::string>> expected = {{"a", "b"}, {"\"x", "y\"", ""}, {""}, {"last"}};
    EXPECT_EQ(Cells(table), expected);
}

TEST(SheetReader, CrLfAndAByteOrderMarkReadLikeTheCleanText) {
    const std::string clean = "key\tvalue\nFastBuy\ttrue\n#note\t1\nZoom\t4\n";
    const std::string dos = "\xEF\xBB\xBFkey\tvalue\r\nFastBuy\ttrue\r\n#note\t1\r\nZoom\t4\r\n";
    EXPECT_EQ(Cells(SheetReader::ParseTable("C.csv", dos, '\t')), Cells(SheetReader::ParseTable("C.csv", clean, '\t')));
}

TEST(SheetReader, CommentRowsGoButTheHeaderAndEmptyRowsStay) {
    const DataTable table = SheetReader::ParseTable("T.csv", "#Id\tName\n1\ta\n#2\tb\n\n# 3\tc\n4\td", '\t');
    // The header's "#Id" is a comment column, so it goes as a column instead.
    const std::vector<std::vector<std::string>> expected = {{"Name"}, {"a"}, {}, {"d"}};
    // The blank line is kept as a row, but its one cell stood in the removed column, so the row
    // has no cells left.
    EXPECT_EQ(Cells(table), expected);
    ASSERT_EQ(table.RowsCount(), 4u);
    EXPECT_EQ(table.Rows[3].Line, 6u) << "rows keep the line they were read from";
}

TEST(SheetReader, CommentColumnsGoFromEveryRowAndCellsKeepTheirColumn) {
    const DataTable table = SheetReader::ParseTable("T.csv", "Id\t#note\tName\t#en\n1\tskip\ta\tx\n2", '\t');
    const std::vector<std::vector<std::string>> expected = {{"Id", "Name"}, {"1", "a"}, {"2"}};
    EXPECT_EQ(Cells(table), expected);
    // Column is the place in the file counted from 1, where Name is third; Index is the place
    // after the removal counted from 0.
    EXPECT_EQ(table.Rows[1].Cells[1].Column, 3u);
    EXPECT_EQ(table.Rows[1].Cells[1].Index, 1u);
}

TEST(SheetReader, AWorkbookHoldsItsFilesInOrder) {
    const game::Workbook book = SheetReader::ParseCSV("balance", {{"B.csv", "x"}, {"A.csv", "y"}}, '\t');
    ASSERT_EQ(book.Tables.size(), 2u);
    EXPECT_EQ(book.Tables[0].Name, "B");
    ASSERT_NE(book.GetTable("A"), nullptr);
    EXPECT_EQ(book.GetTable("a"), nullptr) << "names match exactly";
}

}  // namespace sheet_reader_tests
