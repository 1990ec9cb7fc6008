#pragma once

#include "SimOptions.h"

namespace cli {

/// Exit codes of `sim`.
enum SimExit : int { EXIT_DONE = 0, EXIT_INTERNAL = 1, EXIT_BAD_INPUT = 2, EXIT_STRICT_ERROR = 3 };

/// Runs one headless session as the options ask and returns the exit code.
int RunSim(const SimOptions& options);

/// `undead-avenue-cli sim ARGS...`: parses, runs, reports bad arguments on stderr.
int SimMain(const std::vector<std::string>& args);

}  // namespace cli
