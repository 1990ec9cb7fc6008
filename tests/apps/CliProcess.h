#pragma once

// The runner started as the real executable in a process of its own, as a player's shell would start it: with
// a file-size limit or without write access to some folders when a test asks, its output read back whole.

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace cli_process {

/// The executable beside the tests (they run in the folder of the built executables).
constexpr const char* CLI = "./undead-avenue-cli";

/// The exit code of a child that could not set up its limits or give up root's rights.
constexpr int CHILD_SETUP_FAILED = 125;
/// The user and group an ordinary player runs as when the tests run as root.
constexpr uid_t PLAYER_ID = 65534;

struct Limits {
    /// RLIMIT_FSIZE for the process, in bytes.
    std::optional<rlim_t> fileSize;
    /// Run as an ordinary user, so that a folder without write access is one for the game too (root writes into
    /// every folder).
    bool asPlayer = false;
};

struct Finished {
    bool exited = false;
    int exitCode = -1;
    /// The signal that ended the process, when it did not exit.
    int signal = 0;
    std::string out;
    std::string err;
};

/// Runs `CLI ARGS` and waits for it.
inline Finished Run(const std::vector<std::string>& args, const Limits& limits = {}) {
    std::vector<std::string> all{CLI};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    Finished finished;
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return finished;
    const pid_t child = ::fork();
    if (child < 0) return finished;
    if (child == 0) {
        if (limits.fileSize) {
            const rlimit limit{*limits.fileSize, *limits.fileSize};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(CHILD_SETUP_FAILED);
        }
        if (limits.asPlayer && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(PLAYER_ID) != 0 || ::setuid(PLAYER_ID) != 0)
                ::_exit(CHILD_SETUP_FAILED);
        }
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::close(out[0]);
        ::close(err[0]);
        ::close(out[1]);
        ::close(err[1]);
        ::execv(CLI, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&finished.out, &finished.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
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
    int status = 0;
    ::waitpid(child, &status, 0);
    finished.exited = WIFEXITED(status);
    finished.exitCode = finished.exited ? WEXITSTATUS(status) : -1;
    finished.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return finished;
}

}  // namespace cli_process
