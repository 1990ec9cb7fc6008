/*
 * Hands the localization workbook to the generic importer, which returns the sheet count.
 */
#include "game/numbers/LocalizationSheets.h"

namespace game {

int ImportLocalizationSheets(LocalizationsContainer& texts, const Workbook& book, CellConverter& converter) {
    return ValuesImporter::Import(texts, book, converter);
}

}  // namespace game
