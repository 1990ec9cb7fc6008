/*
 * Turns the escapes of a text cell into real characters and hands the workbook to
 * `ValuesImporter`.
 */
#include "game/numbers/LocalizationSheets.h"

namespace game {

std::string DecodeSheetText(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // A backslash in last place sees '\0' here and is kept as written.
        const char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
        if (cell[i] == '\\' && (next == 'n' || next == '\\')) {
            text.push_back(next == 'n' ? '\n' : '\\');
            // Consumes both characters, so two backslashes followed by n give a backslash and an
            // n, not a line break.
            ++i;
            continue;
        }
        text.push_back(cell[i]);
    }
    return text;
}

int ImportLocalizationSheets(LocalizationsContainer& texts, const Workbook& book, CellConverter& converter) {
    return ValuesImporter::Import(texts, book, converter);
}

}  // namespace game
