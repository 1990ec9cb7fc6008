#pragma once

#include <array>
#include <string_view>

#include "game/numbers/BalanceRecords.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/Progression.h"
#include "game/numbers/SheetSchema.h"
#include "game/numbers/ValuesImporter.h"

namespace game {

// What the balance sheets may fill, all read from the field lists of the balance and its records: the columns
// of every record sheet, in field order; a table sheet for each list of the balance and a key of its
// "Constants" sheet for each single value. Sheets are written with every field as a column in this order, so
// reading by header and by position agree. Fields built after import (the tasks' and events' rewards, the
// buildings' typed values) take no column.

template <>
struct SheetTarget<GameBalance> {
    static constexpr auto TABLES = SheetTablesOf<GameBalance>();
    static constexpr auto CONSTANTS = SheetConstantsOf<GameBalance>();
    static constexpr std::string_view CONSTANTS_SHEET = "Constants";
};

/// Fills `balance` from the balance workbook; returns the number of sheets applied.
int ImportBalanceSheets(GameBalance& balance, const Workbook& book, CellConverter& converter);

}  // namespace game
