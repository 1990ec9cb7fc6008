#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace apps_test {

/// How one run of a real executable ended, with what it wrote.
struct ExecutableRun {
    int exitCode = -1;  // -1 when it did not exit by itself
    int signal = 0;     // the signal that ended it (a crash), else 0
    bool timedOut = false;
    std::string out;
    std::string err;

    /// "exit 2", "signal 11", "timed out": for failure messages.
    std::string How() const {
        if (timedOut) return "timed out";
        if (signal != 0) return "signal " + std::to_string(signal);
        return "exit " + std::to_string(exitCode);
    }
};

/// The built executable `name` beside the running test binary (both are built into the tree's bin folder).
inline std::filesystem::path ExecutableBeside(const char* name) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : self.parent_path()) / name;
}

inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs `program` with `args` and the test's environment plus `env` ("NAME=value", replacing a variable of
/// that name), standard input empty and the output streams caught in files under `folder`. A run that
/// outlasts `timeoutSeconds` is killed (it is our own child, by its id) and reported as timed out.
inline ExecutableRun RunExecutable(const std::filesystem::path& program, const std::vector<std::string>& args,
                                   const std::filesystem::path& folder, const std::vector<std::string>& env = {},
                                   int timeoutSeconds = 60) {
    ExecutableRun run;
    const std::string outFile = (folder / "run.out").string();
    const std::string errFile = (folder / "run.err").string();
    std::vector<std::string> argStrings = {program.string()};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStrings;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& extra : env)
            replaced = replaced || entry.rfind(extra.substr(0, extra.find('=') + 1), 0) == 0;
        if (!replaced) envStrings.push_back(entry);
    }
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (std::string& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argStrings[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.err = "cannot start " + argStrings[0];
        return run;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!run.timedOut) {
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    }
    run.out = ReadWhole(outFile);
    run.err = ReadWhole(errFile);
    return run;
}

}  // namespace apps_test
