/*
 * Hands the balance and the workbook to the schema-driven importer and returns its result.
 */
#include "game/numbers/BalanceSheets.h"

namespace game {

int ImportBalanceSheets(GameBalance& balance, const Workbook& book, CellConverter& converter) {
    return ValuesImporter::Import(balance, book, converter);
}

}  // namespace game
