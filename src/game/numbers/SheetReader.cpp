/*
 * Cuts sheet texts into tables in three steps whose order matters: lines are split into cells,
 * comment rows are dropped, then comment columns. Line and column numbers are stored while
 * splitting, before anything is removed, so messages can still point at the place in the file.
 * `ParseCSV` does this for each file and gathers the tables into a workbook.
 */
#include "game/numbers/SheetReader.h"

#include <utility>

namespace game {

namespace sheet_reader_detail {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view WithoutExtension(std::string_view fileName) {
    // The folder part goes first, so a dot in a folder name is not taken for the extension. Only
    // the last dot counts: "dir.x/Car.v2.csv" gives "Car.v2".
    const std::size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

std::string_view BaseName(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of("/\\");
    return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

DataRow SplitLine(std::string_view line, std::size_t index, char separator) {
    DataRow row;
    row.Index = index;
    row.Line = index + 1;
    std::size_t start = 0;
    // The loop ends only after storing a cell, so an empty line gives one empty cell, and "a"
    // followed by a separator gives two cells.
    while (true) {
        const std::size_t end = line.find(separator, start);
        DataCell cell;
        cell.Index = row.Cells.size();
        cell.Column = row.Cells.size() + 1;
        cell.RawData =
            std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        row.Cells.push_back(std::move(cell));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return row;
}

void RemoveCommentRows(DataTable& table) {
    // The header always stays; a row goes when its first cell starts with "#".
    std::vector<DataRow> kept;
    kept.reserve(table.Rows.size());
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        const DataCell* first = table.Rows[i].GetCell(0);
        // Comment columns are still in place at this point, so the first cell tested is the first
        // one in the file.
        if (i > 0 && first != nullptr && first->IsComment()) continue;
        kept.push_back(std::move(table.Rows[i]));
    }
    table.Rows = std::move(kept);
}

void RemoveCommentColumns(DataTable& table) {
    if (table.Rows.empty()) return;
    // One column goes per pass, since each removal shifts the later ones left. With the header
    // "id", "#note", "cost", the cost cell ends with Index 1 but keeps Column 3. Rows too short to
    // have the column are left alone.
    while (true) {
        const std::int64_t column = table.Rows.front().GetCommentCellIndex();
        if (column < 0) break;
        for (DataRow& row : table.Rows) {
            row.RemoveCellAt(static_cast<std::size_t>(column));
            for (std::size_t i = 0; i < row.Cells.size(); ++i)
                row.Cells[i].Index = i;
        }
    }
}

}  // namespace sheet_reader_detail

DataTable SheetReader::ParseTable(std::string_view fileName, std::string_view text, char valuesSeparator) {
    DataTable table;
    table.Name = std::string(sheet_reader_detail::WithoutExtension(fileName));
    table.FileName = std::string(sheet_reader_detail::BaseName(fileName));
    std::size_t start = 0;
    std::size_t index = 0;
    // A newline at the very end starts no extra row: "a\n\nb\n" gives three rows, the second one
    // empty.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.substr(0, sheet_reader_detail::BYTE_ORDER_MARK.size()) == sheet_reader_detail::BYTE_ORDER_MARK) {
            line.remove_prefix(sheet_reader_detail::BYTE_ORDER_MARK.size());
        }
        // Otherwise the carriage return would end up in the row's last cell.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        table.AddRow(sheet_reader_detail::SplitLine(line, index, valuesSeparator));
        ++index;
        start = end + 1;
    }
    sheet_reader_detail::RemoveCommentRows(table);
    sheet_reader_detail::RemoveCommentColumns(table);
    return table;
}

Workbook SheetReader::ParseCSV(std::string workbookName, const std::vector<SheetFile>& files, char valuesSeparator) {
    Workbook book;
    book.Name = std::move(workbookName);
    for (const SheetFile& file : files)
        book.Tables.push_back(ParseTable(file.Name, file.Text, valuesSeparator));
    return book;
}

}  // namespace game
