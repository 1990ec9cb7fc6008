/*
 * Reads a folder of sheet files, turns them into a workbook and hands it to a target that fills
 * its asset. `ParseTable` wraps this for folders inside the data folder: it checks the name and
 * the folder, runs `ParseCSVToObject`, and deletes only when the error count has not moved. The
 * list of files read travels from `ReadFolder` back to `ParseTable`, so just those files are
 * removed.
 */
#include "game/numbers/SheetImporter.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace game {

namespace sheet_importer_detail {

namespace fs = std::filesystem;

bool HasCsvExtension(const fs::path& path) {
    const std::string extension = path.extension().string();
    return EnumTools::EqualsIgnoreCase(extension, ".csv");
}

bool ReadWholeFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file makes this insertion set the fail bit of `buffer`, not of `in`; the check
    // below looks at `in`, so an empty sheet still counts as read.
    buffer << in.rdbuf();
    if (in.bad()) return false;
    text = buffer.str();
    return true;
}

// Whether `inner` is `outer` or lies below it; both canonical.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // Compares whole path components, so "/data2" is not within "/data" although the text starts
    // the same, while "/data/~A" is.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (o->empty()) continue;
        if (i == inner.end() || *i != *o) return false;
    }
    return true;
}

}  // namespace sheet_importer_detail

// Dots, slashes and "~" are refused, so neither ".." nor "a/b" passes. The explicit ranges keep
// the answer independent of the locale.
bool SheetImporter::IsPlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

std::vector<std::string> SheetImporter::GetTableNames() const {
    std::vector<std::string> names;
    for (const TableInfo& info : _tableInfos)
        names.push_back(info.Name);
    return names;
}

// A table that fails does not stop the ones after it; the results are dropped here, so failures
// show only in the log.
void SheetImporter::ParseAllTables(SheetImportLog& log) {
    for (const TableInfo& info : _tableInfos)
        ParseTable(&info, log);
}

void SheetImporter::ParseTable(std::string_view tableName, SheetImportLog& log) {
    const TableInfo* found = nullptr;
    for (const TableInfo& info : _tableInfos) {
        if (info.Name == tableName) {
            found = &info;
            break;
        }
    }
    ParseTable(found, log);
}

std::vector<SheetFile> SheetImporter::ReadFolder(const std::filesystem::path& folderPath, SheetImportLog& log,
                                                 std::vector<std::filesystem::path>* filesRead) {
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    std::error_code ec;
    // An error while listing ends the loop. Sheets found so far are still read, but the logged
    // error makes `ParseTable` keep the folder.
    for (fs::directory_iterator it(folderPath, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (!sheet_importer_detail::HasCsvExtension(path)) continue;
        candidates.push_back(path);
    }
    if (ec) log.Error(folderPath.string() + ": the folder cannot be listed (" + ec.message() + ")");
    // The file system lists in any order; the sheets are read in name order so every import is the same.
    std::sort(candidates.begin(), candidates.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });

    std::vector<SheetFile> files;
    for (const fs::path& path : candidates) {
        const std::string name = path.filename().string();
        std::error_code statusError;
        // Asks about the entry itself; `status` would follow a link and describe its target.
        const fs::file_status status = fs::symlink_status(path, statusError);
        if (statusError) {
            log.Error(name + ": cannot be read (" + statusError.message() + ")");
            continue;
        }
        if (fs::is_symlink(status)) {
            log.Warning(name + ": a symbolic link is not a sheet of this folder and is skipped");
            continue;
        }
        if (!fs::is_regular_file(status)) {
            log.Warning(name + ": not a regular file, skipped");
            continue;
        }
        SheetFile file;
        file.Name = name;
        if (!sheet_importer_detail::ReadWholeFile(path, file.Text)) {
            log.Error(name + ": cannot be read");
            continue;
        }
        files.push_back(std::move(file));
        // Listed only after its text was read in full, because `ParseTable` deletes what is in
        // this list.
        if (filesRead != nullptr) filesRead->push_back(path);
    }
    return files;
}

int SheetImporter::ParseCSVToObject(ISheetTarget& target, const std::filesystem::path& folderPath,
                                    const std::string& workbookName, SheetImportLog& log,
                                    std::vector<std::filesystem::path>* filesRead) {
    const std::vector<SheetFile> files = ReadFolder(folderPath, log, filesRead);
    const Workbook book = SheetReader::ParseCSV(workbookName, files, SEPARATOR);
    // The converter reports into the caller's log, so a bad cell raises the error count that
    // `ParseTable` compares.
    CellConverter converter(log);
    return target.Import(book, converter);
}

bool SheetImporter::ParseTable(const TableInfo* info, SheetImportLog& log) {
    namespace fs = std::filesystem;
    if (info == nullptr) {
        log.Error("Can't parse null table info");
        return false;
    }
    if (!IsPlainName(info->Name)) {
        log.Error("Table name \"" + info->Name +
                  "\" is not a plain name (letters, digits, '_' and '-'); nothing is read or deleted");
        return false;
    }
    const fs::path folder = _dataFolder / ("~" + info->Name);
    std::error_code ec;
    // Links are not followed here, so a dangling link passes the existence test and is refused by
    // the check after it.
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (ec || !fs::exists(status)) {
        log.Error("Directory \"" + folder.string() + "\" not found");
        return false;
    }
    if (fs::is_symlink(status) || !fs::is_directory(status)) {
        log.Error("Directory \"" + folder.string() + "\" is not a plain folder; nothing is read or deleted");
        return false;
    }
    // Both paths are resolved first, so links or ".." in the parent folders do not upset the
    // comparison. The data folder itself is refused too.
    const fs::path canonicalData = fs::weakly_canonical(_dataFolder, ec);
    const fs::path canonicalFolder = fs::weakly_canonical(folder, ec);
    if (ec || !sheet_importer_detail::IsWithin(canonicalFolder, canonicalData) || canonicalFolder == canonicalData) {
        log.Error("Directory \"" + folder.string() + "\" is outside the data folder; nothing is read or deleted");
        return false;
    }
    if (info->Target == nullptr) {
        log.Error(info->Name + ": no asset to fill");
        return false;
    }

    // The log may already hold errors of earlier tables, so only the change in the count tells
    // about this import. Warnings do not hold back the removal.
    const std::size_t errorsBefore = log.ErrorCount();
    std::vector<fs::path> filesRead;
    ParseCSVToObject(*info->Target, folder, info->Name, log, &filesRead);
    // The target is filled in place, so after errors it may hold a mix of old and new values;
    // false tells the caller not to write it.
    if (log.ErrorCount() != errorsBefore) {
        // A failed import keeps its sheets, so they can be fixed and imported again.
        log.Error(info->Name + ": the import had errors; \"" + folder.string() + "\" is kept");
        return false;
    }
    for (const fs::path& file : filesRead) {
        std::error_code removeError;
        fs::remove(file, removeError);
        // A leftover file is only a warning: the asset is already filled, so the result stays
        // true.
        if (removeError) log.Warning(file.string() + ": cannot be removed (" + removeError.message() + ")");
    }
    std::error_code folderError;
    // Removes the folder only when nothing else is left in it.
    fs::remove(folder, folderError);
    if (folderError) log.Warning("\"" + folder.string() + "\" is kept: it still holds files that are not sheets");
    log.Info(info->Name + " parsed");
    return true;
}

}  // namespace game
