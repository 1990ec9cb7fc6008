// ua_frame_cost: what a warm frame of the crowded street costs, in heap allocations and in instructions.
//
//   ua_frame_cost [--street idle|firing|both] [--frames N] [--callgrind]
//
// Plays each street asked for (idle: the crowd, the horde and the boss only move; firing: the turret keeps its
// bullets in flight and every zombie shot down is replaced) past its warm-up, then N frames (default 30, at
// most the frames left in a street's episode) with the allocations counted. With `--callgrind` it plays each
// street again in a child of its own under valgrind's callgrind (both at once), with instrumentation on only
// around the measured frames, and adds the instructions per frame. One line a street, on standard output:
//
//   firing frames 30 allocations_per_frame 12.400 instructions_per_frame 6812345
//
// Runs in a folder holding the game's `assets/` (the build's `bin/`). Exit 0, 1 when a measurement failed,
// 2 on a wrong command line. `scripts/frame-cost` and the `BM_CrowdedFrameInstructions` benchmark run it.
#include <valgrind/callgrind.h>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "CrowdedStreet.h"

namespace {

using street_bench::CrowdedStreet;

constexpr int MAX_FRAMES = CrowdedStreet::EPISODE_FRAMES - CrowdedStreet::WARM_UP_FRAMES;

struct Figures {
    double allocationsPerFrame = 0.0;
    std::int64_t instructions = -1;  // -1: not measured
};

// Plays one street past its warm-up, then `frames` measured frames; under callgrind only those are instrumented.
Figures PlayStreet(bool fighting, int frames) {
    CrowdedStreet street(fighting);
    for (int i = 0; i < CrowdedStreet::WARM_UP_FRAMES; ++i)
        street.Frame();
    const std::int64_t before = bench_alloc::Count();
    CALLGRIND_START_INSTRUMENTATION;
    bench_alloc::SetCounting(true);
    for (int i = 0; i < frames; ++i)
        street.Frame();
    bench_alloc::SetCounting(false);
    CALLGRIND_STOP_INSTRUMENTATION;
    Figures figures;
    figures.allocationsPerFrame = static_cast<double>(bench_alloc::Count() - before) / static_cast<double>(frames);
    return figures;
}

std::string SelfPath() {
    std::vector<char> path(4096);
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return {};
    return std::string(path.data(), static_cast<std::size_t>(length));
}

// The instructions callgrind counted, from the "totals:" line of its output file; -1 when it has none.
std::int64_t CallgrindTotal(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("totals:", 0) == 0) return std::strtoll(line.c_str() + 7, nullptr, 10);
    }
    return -1;
}

// One street played by a child under callgrind; it reads the child's allocation line and callgrind's count.
class CallgrindChild {
public:
    CallgrindChild(const std::string& street, int frames) {
        _out = (std::filesystem::temp_directory_path() / "ua-frame-cost-").string() + std::to_string(::getpid()) + "-" +
               street + ".callgrind";
        _log = _out + ".log";
        const std::string command = "valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file='" + _out +
                                    "' --log-file='" + _log + "' '" + SelfPath() + "' --street " + street +
                                    " --frames " + std::to_string(frames);
        _pipe = ::popen(command.c_str(), "r");
    }
    ~CallgrindChild() {
        if (_pipe != nullptr) ::pclose(_pipe);
        std::remove(_out.c_str());
        std::remove(_log.c_str());
    }
    CallgrindChild(const CallgrindChild&) = delete;
    CallgrindChild& operator=(const CallgrindChild&) = delete;

    // False, with the reason on standard error, when the child or callgrind failed.
    bool Finish(Figures& figures) {
        if (_pipe == nullptr) {
            std::fprintf(stderr, "ua_frame_cost: cannot start valgrind: %s\n", std::strerror(errno));
            return false;
        }
        char line[512];
        bool read = false;
        while (std::fgets(line, sizeof line, _pipe) != nullptr) {
            const char* field = std::strstr(line, "allocations_per_frame ");
            if (field == nullptr) continue;
            figures.allocationsPerFrame = std::strtod(field + std::strlen("allocations_per_frame "), nullptr);
            read = true;
        }
        const int status = ::pclose(_pipe);
        _pipe = nullptr;
        figures.instructions = CallgrindTotal(_out);
        if (status != 0 || !read || figures.instructions < 0) {
            std::fprintf(stderr, "ua_frame_cost: the run under callgrind failed (exit status %d); its log:\n", status);
            std::ifstream log(_log);
            std::string text;
            while (std::getline(log, text))
                std::fprintf(stderr, "  %s\n", text.c_str());
            return false;
        }
        return true;
    }

private:
    std::string _out;
    std::string _log;
    FILE* _pipe = nullptr;
};

void Print(const std::string& street, int frames, const Figures& figures) {
    std::printf("%s frames %d allocations_per_frame %.3f", street.c_str(), frames, figures.allocationsPerFrame);
    if (figures.instructions >= 0) {
        std::printf(" instructions_per_frame %lld", static_cast<long long>(figures.instructions / frames));
    }
    std::printf("\n");
    std::fflush(stdout);
}

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "ua_frame_cost: %s\nusage: ua_frame_cost [--street idle|firing|both] [--frames N] [--callgrind]\n",
                 problem);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> streets = {"idle", "firing"};
    int frames = 30;
    bool callgrind = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--callgrind") {
            callgrind = true;
        } else if (arg == "--street" && i + 1 < argc) {
            const std::string street = argv[++i];
            if (street == "both") {
                streets = {"idle", "firing"};
            } else if (street == "idle" || street == "firing") {
                streets = {street};
            } else {
                return Usage("--street takes idle, firing or both");
            }
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long count = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || count < 1 || count > MAX_FRAMES) {
                return Usage(("--frames takes a count from 1 to " + std::to_string(MAX_FRAMES)).c_str());
            }
            frames = static_cast<int>(count);
        } else {
            return Usage(("unknown argument " + arg).c_str());
        }
    }

    if (!callgrind) {
        for (const std::string& street : streets)
            Print(street, frames, PlayStreet(street == "firing", frames));
        return 0;
    }
    // The streets' children run at once, one core each.
    std::vector<std::unique_ptr<CallgrindChild>> children;
    for (const std::string& street : streets)
        children.push_back(std::make_unique<CallgrindChild>(street, frames));
    bool failed = false;
    for (std::size_t i = 0; i < streets.size(); ++i) {
        Figures figures;
        if (children[i]->Finish(figures))
            Print(streets[i], frames, figures);
        else
            failed = true;
    }
    return failed ? 1 : 0;
}
