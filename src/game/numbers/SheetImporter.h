#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/numbers/CellConverter.h"
#include "game/numbers/SheetImportLog.h"
#include "game/numbers/SheetReader.h"
#include "game/numbers/SheetTable.h"

namespace game {

/// An asset the importer can fill from a workbook and write out.
class ISheetTarget {
public:
    virtual ~ISheetTarget() = default;
    /// The asset's resource name ("GameBalance").
    virtual std::string_view Name() const = 0;
    /// Fills the asset from `book`; returns the number of sheets applied.
    virtual int Import(const Workbook& book, CellConverter& converter) = 0;
    /// The asset as the game loads it.
    virtual std::string ToJsonText() = 0;
};

/// The balance importer: turns folders of exported tab-separated sheets into filled assets.
///
/// Outside the running game only (the game loads the finished asset). `ParseCSVToObject` reads a workbook
/// folder and deletes nothing: the command line imports the repository's sheets this way. `ParseTable`
/// is the flow for a folder of downloaded sheets, "~NAME" inside the data folder, which is removed after a
/// clean import; it refuses names that are not plain, folders outside the data folder and links, and
/// removes only the files it read and then the emptied folder.
class SheetImporter {
public:
    /// One workbook the importer knows: its name, the asset it fills, where it is edited.
    struct TableInfo {
        std::string Name;
        ISheetTarget* Target = nullptr;
        std::string SpreadSheetLink;
    };

    static constexpr char SEPARATOR = '\t';

    SheetImporter(std::filesystem::path dataFolder, std::vector<TableInfo> tableInfos)
        : _dataFolder(std::move(dataFolder)), _tableInfos(std::move(tableInfos)) {}

    std::vector<std::string> GetTableNames() const;
    /// `ParseTable` for every entry, in order.
    void ParseAllTables(SheetImportLog& log);
    /// `ParseTable` of the entry with that name (an unknown name is the missing entry).
    void ParseTable(std::string_view tableName, SheetImportLog& log);
    /// Imports "~NAME" under the data folder into the entry's asset, then removes what it read; returns
    /// whether the asset was filled without errors.
    bool ParseTable(const TableInfo* info, SheetImportLog& log);

    /// Imports every "*.csv" regular file of `folderPath` (in name order) into `target`; symbolic links and
    /// other entries are skipped with a warning. Returns the number of sheets applied. Deletes nothing.
    static int ParseCSVToObject(ISheetTarget& target, const std::filesystem::path& folderPath,
                                const std::string& workbookName, SheetImportLog& log,
                                std::vector<std::filesystem::path>* filesRead = nullptr);
    /// The sheets of a folder as `ParseCSVToObject` reads them.
    static std::vector<SheetFile> ReadFolder(const std::filesystem::path& folderPath, SheetImportLog& log,
                                             std::vector<std::filesystem::path>* filesRead = nullptr);
    /// Letters, digits, "_" and "-" only, at least one: a name that cannot leave its folder.
    static bool IsPlainName(std::string_view name);

private:
    std::filesystem::path _dataFolder;
    std::vector<TableInfo> _tableInfos;
};

}  // namespace game
