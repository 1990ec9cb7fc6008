#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {
class GameBalance;
}

namespace cli {

// The balance tools of the command line. Exit codes: 0 done, 1 the data has errors (nothing written),
// 2 bad arguments.

extern const char* const IMPORT_BALANCE_USAGE;
extern const char* const VALIDATE_USAGE;
extern const char* const BALANCE_TABLE_USAGE;

/// `import-balance SHEETS_DIR [--out FILE]`: imports a workbook folder ("balance" makes GameBalance.json,
/// "localization" LocalizationsContainer.json, next to the folder unless `--out` names the file).
int ImportBalanceMain(const std::vector<std::string>& args);
/// `validate [--assets DIR] [--balance FILE]`: one line per rule the balance breaks.
int ValidateMain(const std::vector<std::string>& args, const std::string& defaultAssetsDir);
/// `balance-table TYPE [--assets DIR] [--balance FILE]`: a row's value and price by level for each car.
int BalanceTableMain(const std::vector<std::string>& args, const std::string& defaultAssetsDir);

/// Reads a balance asset file, reporting on stderr why it cannot be used; null then.
std::shared_ptr<game::GameBalance> ReadBalanceFile(const std::string& path);

}  // namespace cli
