#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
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

/// What a run may be held to besides its arguments, as a player's machine might hold it.
struct RunLimits {
    /// RLIMIT_FSIZE for the process, in bytes.
    std::optional<rlim_t> fileSize;
    /// Run as an ordinary user, so that a folder without write access is one for the game too (root writes into
    /// every folder).
    bool asPlayer = false;
};

/// The exit code of a child that could not set up its limits or give up root's rights.
constexpr int CHILD_SETUP_FAILED = 125;
/// The user and group an ordinary player runs as when the tests run as root.
constexpr uid_t PLAYER_ID = 65534;

/// Runs `program` with `args` and the test's environment plus `env` ("NAME=value", replacing a variable of
/// that name), standard input empty and the output streams caught whole, held to `limits`. A run that outlasts
/// `timeoutSeconds` is killed (it is our own child, by its id) and reported as timed out.
inline ExecutableRun RunExecutable(const std::filesystem::path& program, const std::vector<std::string>& args,
                                   const std::vector<std::string>& env = {}, int timeoutSeconds = 60,
                                   const RunLimits& limits = {}) {
    ExecutableRun run;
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

    // The output comes through pipes, not files, so a file-size limit on the run holds only for what the
    // program itself writes.
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) {
        run.err = "cannot make pipes for " + argStrings[0];
        return run;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        run.err = "cannot start " + argStrings[0];
        return run;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here to the exec.
        if (limits.fileSize) {
            const rlimit limit{*limits.fileSize, *limits.fileSize};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(CHILD_SETUP_FAILED);
        }
        if (limits.asPlayer && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(PLAYER_ID) != 0 || ::setuid(PLAYER_ID) != 0)
                ::_exit(CHILD_SETUP_FAILED);
        }
        const int in = ::open("/dev/null", O_RDONLY);
        if (in < 0) ::_exit(CHILD_SETUP_FAILED);
        ::dup2(in, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::close(out[0]);
        ::close(err[0]);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timedOut = true;
            break;
        }
        const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            ::close(fds[i].fd);
            fds[i].fd = -1;
            --open;
        }
    }
    for (pollfd& fd : fds) {
        if (fd.fd >= 0) ::close(fd.fd);
    }
    if (run.timedOut) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!run.timedOut) {
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    }
    return run;
}

}  // namespace apps_test
