#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/numbers/SheetTable.h"

namespace game {

/// One exported sheet: its file name ("CarParams.csv") and its whole text.
struct SheetFile {
    std::string Name;
    std::string Text;
};

/// Reads exported sheet texts into tables: every line is a row, split at the separator into cells (no
/// quoting and no escaping, so a separator always splits). A byte-order mark and the carriage return of
/// CR-LF line ends are dropped, so a sheet saved either way reads the same. Comment rows (after the header,
/// a row whose first cell starts with "#") and comment columns (a header cell starting with "#") are
/// removed; empty rows stay.
///
/// Stateless; never fails: any bytes make some table.
class SheetReader {
public:
    /// A workbook named `workbookName` with one table per file, in the order given.
    static Workbook ParseCSV(std::string workbookName, const std::vector<SheetFile>& files, char valuesSeparator);
    /// The table of one file; its name is the file name without the extension.
    static DataTable ParseTable(std::string_view fileName, std::string_view text, char valuesSeparator);
};

}  // namespace game
