/*
 * Runs three command-line tools over the game's balance data: one turns a folder of tab-separated
 * sheets into a JSON asset, one checks a balance against its rules, one prints an upgrade row
 * level by level. The two that read a balance share a path: look for help, parse the options into
 * a `BalanceSource`, load it, then work on the result. The import parses its own arguments and
 * collects problems in a log, and it writes its file only when that log holds no error. Messages
 * about failures go to stderr, and the returned number becomes the outcome of the command.
 */
#include "BalanceCommands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "content/templates/ZombieTemplates.h"
#include "engine/core/Log.h"
#include "game/core/Context.h"
#include "game/numbers/BalanceSheets.h"
#include "game/numbers/BalanceValidator.h"
#include "game/numbers/GameBalance.h"
#include "game/numbers/LocalizationSheets.h"
#include "game/numbers/SheetAsset.h"
#include "game/numbers/SheetImportLog.h"
#include "game/numbers/SheetImporter.h"
#include "game/state/BalanceTable.h"
#include "game/texts/LocalizationsContainer.h"

namespace cli {

// A `const` at namespace scope is private to its source file by default; the `extern` declaration
// in the included header is what makes these usage texts visible to other files.
const char* const IMPORT_BALANCE_USAGE =
    "usage: undead-avenue-cli import-balance SHEETS_DIR [--out FILE]\n"
    "  imports the tab-separated sheets (*.csv) of a workbook folder: a folder named 'balance' gives\n"
    "  GameBalance.json, one named 'localization' gives LocalizationsContainer.json, written next to the\n"
    "  folder unless --out names the file. Any bad cell is reported and nothing is written (exit 1).\n";

const char* const VALIDATE_USAGE =
    "usage: undead-avenue-cli validate [--assets DIR] [--balance FILE]\n"
    "  checks the balance (GameBalance.json in the assets folder, or FILE) against every rule the game\n"
    "  relies on, the game's templates included (every street's zombie kind has one), and prints one\n"
    "  line per violation, naming its table and row (exit 1 when any).\n";

const char* const BALANCE_TABLE_USAGE =
    "usage: undead-avenue-cli balance-table TYPE [--assets DIR] [--balance FILE]\n"
    "  prints the value and the price of the upgrade row TYPE (Power, PassivePower, CriticalChance,\n"
    "  MaxOfflineTime, SpawnVictimDelay, BigVictimCoefficient, SoldierLevel) by level for each car.\n";

namespace {

namespace fs = std::filesystem;

constexpr int DONE = 0;
// Also returned when a balance cannot be loaded or the imported file cannot be written, not just
// for bad cells and broken rules.
constexpr int DATA_ERROR = 1;
// Covers a missing or wrongly named sheets folder and an unknown upgrade row as well as malformed
// options.
constexpr int BAD_ARGUMENTS = 2;

// Writes the text beside the target under an extra `.tmp` suffix, then renames it over the target,
// so a write that fails halfway leaves the old file as it was. On failure `error` holds the
// message and the result is false.
bool WriteThroughTemporary(const fs::path& target, const std::string& text, std::string& error) {
    fs::path temporary = target;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename, since Windows can refuse to rename
        // a file that is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        // One test after the flush covers a failed open, a failed write and a failed flush,
        // because a stream keeps its error state.
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        // The message is built before the clean-up, which reuses `ec` and would overwrite the
        // reason.
        error = "cannot replace " + target.string() + " (" + ec.message() + ")";
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

// The folder's own name, also when the path ends with a separator.
std::string FolderName(const fs::path& folder) {
    // For `data/balance/` the normal form keeps the trailing separator and its filename is empty,
    // so the parent, `data/balance`, supplies the name `balance`.
    fs::path normal = folder.lexically_normal();
    if (normal.filename().empty()) normal = normal.parent_path();
    return normal.filename().string();
}

// Where the balance comes from: `balanceFile`, when set, wins over `assetsDir`. Arguments that are
// not options are collected unjudged in `positional`, and each command decides how many it
// accepts.
struct BalanceSource {
    std::string assetsDir;
    std::optional<std::string> balanceFile;
    std::vector<std::string> positional;
};

// Prints the complaint with the caller's `usage` and returns nothing on a bad option. A repeated
// option keeps its last value. Help flags count as unknown options here, so callers must look for
// them first.
std::optional<BalanceSource> ParseBalanceSource(const std::vector<std::string>& args,
                                                const std::string& defaultAssetsDir, const char* usage) {
    BalanceSource source;
    source.assetsDir = defaultAssetsDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--assets" || arg == "--balance") {
            // The value is whatever follows, even if it starts with a dash; only an option at the
            // very end lacks one.
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "undead-avenue-cli: %s needs a value\n%s", arg.c_str(), usage);
                return std::nullopt;
            }
            (arg == "--assets" ? source.assetsDir : source.balanceFile.emplace()) = args[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "undead-avenue-cli: unknown option '%s'\n%s", arg.c_str(), usage);
            return std::nullopt;
        } else {
            source.positional.push_back(arg);
        }
    }
    return source;
}

std::shared_ptr<game::GameBalance> LoadSource(const BalanceSource& source) {
    const std::string file =
        source.balanceFile
            ? *source.balanceFile
            : (fs::path(source.assetsDir) / (std::string(game::GameBalance::ASSET_NAME) + ".json")).string();
    return ReadBalanceFile(file);
}

}  // namespace

// Parses the whole file at once. Text that gives no balance ends in null, while entries the parser
// skipped are only warned about and the balance is still returned.
std::shared_ptr<game::GameBalance> ReadBalanceFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "undead-avenue-cli: cannot read the balance %s\n", path.c_str());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::vector<std::string> skipped;
    std::shared_ptr<game::GameBalance> balance = game::GameBalance::FromJsonText(text.str(), &error, &skipped);
    if (!balance) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return nullptr;
    }
    for (const std::string& line : skipped)
        std::fprintf(stderr, "warning: %s: %s (the default is kept)\n", path.c_str(), line.c_str());
    return balance;
}

// Arguments are handled strictly from left to right: `--help` after an unknown option is never
// reached, and `--out --help` takes `--help` as the file name.
int ImportBalanceMain(const std::vector<std::string>& args) {
    std::optional<std::string> folderArg;
    std::optional<std::string> outArg;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(IMPORT_BALANCE_USAGE, stdout);
            return DONE;
        }
        if (args[i] == "--out") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "undead-avenue-cli: --out needs a value\n%s", IMPORT_BALANCE_USAGE);
                return BAD_ARGUMENTS;
            }
            outArg = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            std::fprintf(stderr, "undead-avenue-cli: unknown option '%s'\n%s", args[i].c_str(), IMPORT_BALANCE_USAGE);
            return BAD_ARGUMENTS;
        } else if (!folderArg) {
            folderArg = args[i];
        } else {
            std::fprintf(stderr, "undead-avenue-cli: one sheets folder only\n%s", IMPORT_BALANCE_USAGE);
            return BAD_ARGUMENTS;
        }
    }
    if (!folderArg) {
        std::fputs(IMPORT_BALANCE_USAGE, stderr);
        return BAD_ARGUMENTS;
    }
    const fs::path folder(*folderArg);
    // With an error code the check does not throw; a path that is missing, unreadable or not a
    // folder gives false.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        std::fprintf(stderr, "undead-avenue-cli: no sheets folder at %s\n", folder.string().c_str());
        return BAD_ARGUMENTS;
    }

    // The folder's name alone selects what is imported, and the match is exact, so `Balance` is
    // refused.
    const std::string name = FolderName(folder);
    // Both objects are declared before the target built on one of them, so they are destroyed
    // after it.
    game::GameBalance balance;
    game::LocalizationsContainer texts;
    std::unique_ptr<game::ISheetTarget> target;
    if (name == "balance") {
        target = std::make_unique<game::SheetAsset<game::GameBalance>>("GameBalance", balance);
    } else if (name == "localization") {
        target = std::make_unique<game::SheetAsset<game::LocalizationsContainer>>("LocalizationsContainer", texts);
    } else {
        std::fprintf(stderr,
                     "undead-avenue-cli: the sheets folder must be named 'balance' or 'localization', not '%s'\n",
                     name.c_str());
        return BAD_ARGUMENTS;
    }
    // The same trimming as in `FolderName`, needed so that `data/balance/` has the parent `data`
    // and the default output lands next to the folder, not inside it.
    fs::path normal = folder.lexically_normal();
    if (normal.filename().empty()) normal = normal.parent_path();
    const fs::path out = outArg ? fs::path(*outArg) : normal.parent_path() / (std::string(target->Name()) + ".json");

    game::SheetImportLog log;
    const int sheets = game::SheetImporter::ParseCSVToObject(*target, folder, name, log);
    // A folder that yields no sheet counts as an error, so it cannot replace a good asset with an
    // empty import. When errors are already logged, they explain the failure and no second one is
    // added.
    if (sheets == 0 && log.ErrorCount() == 0)
        log.Error(folder.string() + ": no sheet of " + std::string(target->Name()) + " found");
    if (log.ErrorCount() > 0) {
        std::fprintf(stderr, "undead-avenue-cli: %zu error(s), %zu warning(s); %s was not written\n", log.ErrorCount(),
                     log.WarningCount(), out.string().c_str());
        return DATA_ERROR;
    }
    std::string error;
    if (!WriteThroughTemporary(out, target->ToJsonText(), error)) {
        std::fprintf(stderr, "undead-avenue-cli: %s\n", error.c_str());
        return DATA_ERROR;
    }
    std::printf("%s: %d sheet(s), %zu warning(s)\n", out.string().c_str(), sheets, log.WarningCount());
    return DONE;
}

// Help is searched in all arguments before any parsing, so it wins even beside a bad option.
int ValidateMain(const std::vector<std::string>& args, const std::string& defaultAssetsDir) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(VALIDATE_USAGE, stdout);
            return DONE;
        }
    }
    std::optional<BalanceSource> source = ParseBalanceSource(args, defaultAssetsDir, VALIDATE_USAGE);
    if (!source) return BAD_ARGUMENTS;
    if (!source->positional.empty()) {
        std::fprintf(stderr, "undead-avenue-cli: validate takes no '%s'\n%s", source->positional[0].c_str(),
                     VALIDATE_USAGE);
        return BAD_ARGUMENTS;
    }
    std::shared_ptr<game::GameBalance> balance = LoadSource(*source);
    if (!balance) return DATA_ERROR;
    std::vector<std::string> violations = game::BalanceValidator::Validate(*balance);
    // The rules on the balance alone come first; this second pass asks, through the predicate,
    // whether a zombie kind has a template, and its findings join the same list.
    const std::vector<game::ZombieType> kinds = content::ZombieTemplateKinds();
    for (std::string& line : game::BalanceValidator::ValidateZombieKinds(*balance, [&kinds](game::ZombieType kind) {
             return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
         }))
        violations.push_back(std::move(line));
    // Violations go to stdout and the summary to stderr, so redirected output holds nothing but
    // the violations.
    for (const std::string& line : violations)
        std::printf("%s\n", line.c_str());
    if (!violations.empty()) {
        std::fprintf(stderr, "undead-avenue-cli: %zu violation(s)\n", violations.size());
        return DATA_ERROR;
    }
    std::fprintf(stderr, "the balance keeps every rule\n");
    return DONE;
}

int BalanceTableMain(const std::vector<std::string>& args, const std::string& defaultAssetsDir) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(BALANCE_TABLE_USAGE, stdout);
            return DONE;
        }
    }
    std::optional<BalanceSource> source = ParseBalanceSource(args, defaultAssetsDir, BALANCE_TABLE_USAGE);
    if (!source) return BAD_ARGUMENTS;
    if (source->positional.size() != 1) {
        std::fputs(BALANCE_TABLE_USAGE, stderr);
        return BAD_ARGUMENTS;
    }
    const std::optional<game::GameParamType> type = game::EnumParse<game::GameParamType>(source->positional[0]);
    // A parameter with no price counterpart is not an upgrade row. This is settled before loading,
    // so a wrong name gives exit code 2 even if the balance file is missing.
    if (!type || game::BalanceTable::PriceOf(*type) == game::GameParamType::None) {
        std::fprintf(stderr, "undead-avenue-cli: '%s' is not an upgrade row\n%s", source->positional[0].c_str(),
                     BALANCE_TABLE_USAGE);
        return BAD_ARGUMENTS;
    }
    std::shared_ptr<game::GameBalance> balance = LoadSource(*source);
    if (!balance) return DATA_ERROR;
    // The context must be current before `Use` installs the balance and must stay so while the
    // table is built. The scope is declared after it and therefore ends first.
    game::Context context;
    game::ContextScope scope(context);
    game::GameBalance::Use(balance);
    std::fputs(game::BalanceTable::Text(*balance, *type, false).c_str(), stdout);
    return DONE;
}

}  // namespace cli
