#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The sheets of a workbook as the importer reads them: tables of rows of cells, with the place of every
// cell in its file kept for messages. Plain values, built by `SheetReader` and read by `ValuesImporter`.

/// One cell: its text exactly as read, and where it stood in its file.
struct DataCell {
    /// Position in the row after comment columns were removed.
    std::size_t Index = 0;
    /// 1-based column in the file, counted before any column was removed.
    std::size_t Column = 0;
    std::string RawData;

    bool IsBlank() const { return RawData.empty(); }
    bool IsComment() const { return !RawData.empty() && RawData.front() == '#'; }
};

/// One line of a sheet.
struct DataRow {
    /// Position of the line in the file, from 0.
    std::size_t Index = 0;
    /// 1-based line in the file.
    std::size_t Line = 0;
    std::vector<DataCell> Cells;

    std::size_t CellsCount() const { return Cells.size(); }
    /// The cell at `i`, or null when out of range.
    const DataCell* GetCell(std::size_t i) const { return i < Cells.size() ? &Cells[i] : nullptr; }
    /// Removes the cell at `i`; nothing when out of range. Later cells move down by one.
    void RemoveCellAt(std::size_t i) {
        if (i < Cells.size()) Cells.erase(Cells.begin() + static_cast<std::ptrdiff_t>(i));
    }
    /// The index of the first cell starting with "#", or -1.
    std::int64_t GetCommentCellIndex() const {
        for (std::size_t i = 0; i < Cells.size(); ++i) {
            if (Cells[i].IsComment()) return static_cast<std::int64_t>(i);
        }
        return -1;
    }
};

/// One sheet: the file name without extension, and its rows (the first is the header).
struct DataTable {
    std::string Name;
    /// The file name the rows came from, for messages ("CarParams.csv").
    std::string FileName;
    std::vector<DataRow> Rows;

    std::size_t RowsCount() const { return Rows.size(); }
    const DataRow* GetRow(std::size_t i) const { return i < Rows.size() ? &Rows[i] : nullptr; }
    void AddRow(DataRow row) { Rows.push_back(std::move(row)); }
};

/// A workbook: a named set of sheets, in the order they were read.
struct Workbook {
    std::string Name;
    std::vector<DataTable> Tables;

    /// The table with exactly this name, or null.
    const DataTable* GetTable(std::string_view name) const {
        for (const DataTable& table : Tables) {
            if (table.Name == name) return &table;
        }
        return nullptr;
    }
};

}  // namespace game
