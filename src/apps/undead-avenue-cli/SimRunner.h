#pragma once

#include <string>
#include <vector>

#include "SimOptions.h"

namespace cli {

/// Exit codes of `sim`.
enum SimExit : int { EXIT_DONE = 0, EXIT_INTERNAL = 1, EXIT_BAD_INPUT = 2, EXIT_STRICT_ERROR = 3 };

/// Runs one headless session as the options ask and returns the exit code. `defaultAssetsDir` is used when
/// the options name no assets folder. The developer keys (money, pause, speed) work unless `developerKeys`
/// is false, as in the release game's headless demo.
int RunSim(const SimOptions& options, const std::string& defaultAssetsDir, bool developerKeys = true);

/// `undead-avenue-cli sim ARGS...`: parses, runs, reports bad arguments on stderr.
int SimMain(const std::vector<std::string>& args, const std::string& defaultAssetsDir, bool developerKeys = true);

/// The assets folder next to the running executable (from argv[0]), else `assets` in the working folder.
std::string AssetsNextTo(const char* argv0);

}  // namespace cli
