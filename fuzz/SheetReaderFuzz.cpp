// Feeds arbitrary bytes to the sheet reader and the cell converter: the first byte picks the table the
// text is read as, the rest is the sheet text. The reader must never crash, hang or read out of bounds,
// whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "SilentLog.h"
#include "engine/core/Log.h"
#include "game/core/Context.h"
#include "game/numbers/BalanceSheets.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/LocalizationSheets.h"
#include "game/numbers/SheetReader.h"
#include "game/texts/LocalizationsContainer.h"

namespace {

// Every sheet name the balance and the texts read, so each field table gets its turn.
constexpr std::string_view SHEET_NAMES[] = {
    "Constants.csv",
    "LevelParams.csv",
    "Props.csv",
    "CarParams.csv",
    "SoliderParams.csv",
    "GunParams.csv",
    "ItemColors.csv",
    "CapsForCarLevel.csv",
    "ShopContent.csv",
    "BossList.csv",
    "Progressions.csv",
    "Buildings.csv",
    "Tasks.csv",
    "RandomTasks.csv",
    "RandomTasksRewards.csv",
    "Boosts.csv",
    "Offers.csv",
    "DailyRewards.csv",
    "DailyChallenges.csv",
    "RegionTasksConfig.csv",
    "Cards.csv",
    "GameEvents.csv",
    "GameEventsRewards.csv",
    "Localization.csv",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const fuzz_kit::SilentLog silent;
    game::Context context;
    game::ContextScope contextScope(context);

    const std::string_view name = SHEET_NAMES[data[0] % (sizeof SHEET_NAMES / sizeof SHEET_NAMES[0])];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const game::Workbook book = game::SheetReader::ParseCSV("balance", {{std::string(name), text}}, '\t');

    game::SheetImportLog log;
    game::CellConverter converter(log);
    if (name == "Localization.csv") {
        game::LocalizationsContainer texts;
        game::ImportLocalizationSheets(texts, book, converter);
    } else {
        game::GameBalance balance;
        game::ImportBalanceSheets(balance, book, converter);
        balance.OnParsed();
    }
    return 0;
}
