#pragma once

// The runner started as the real executable in a process of its own, as a player's shell would start it: with
// a file-size limit or without write access to some folders when a test asks, its output read back whole.

#include <string>
#include <vector>

#include "apps/undead-avenue-cli/ExecutableRun.h"

namespace cli_process {

/// The executable beside the tests (they run in the folder of the built executables).
constexpr const char* CLI = "./undead-avenue-cli";

using Limits = apps_test::RunLimits;
using apps_test::CHILD_SETUP_FAILED;

struct Finished {
    bool exited = false;
    int exitCode = -1;
    /// The signal that ended the process, when it did not exit.
    int signal = 0;
    std::string out;
    std::string err;
};

/// Runs `CLI ARGS` and waits for it (at most two minutes).
inline Finished Run(const std::vector<std::string>& args, const Limits& limits = {}) {
    const apps_test::ExecutableRun run = apps_test::RunExecutable(CLI, args, {}, 120, limits);
    Finished finished;
    finished.exited = !run.timedOut && run.signal == 0 && run.exitCode >= 0;
    finished.exitCode = finished.exited ? run.exitCode : -1;
    finished.signal = run.signal;
    finished.out = run.out;
    finished.err = run.err;
    return finished;
}

}  // namespace cli_process
