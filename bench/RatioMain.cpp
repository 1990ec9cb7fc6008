// Runs every benchmark, then prints each case's time per iteration as a ratio to its baseline ("X" against
// "X_Baseline"), measured in the same run, and each of the game's performance goals as the ratio of the figure
// measured to the goal (1 or less meets it).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

/// One performance goal: the figure is a case's time per iteration in seconds (real, or CPU), or one of its
/// counters.
struct Goal {
    enum class Figure { RealSeconds, CpuSeconds, Counter };
    enum class Bound { AtMost, AtLeast };
    const char* what;
    const char* run;
    Figure figure;
    const char* counter;  // for Figure::Counter
    Bound bound;
    double goal;
    const char* unit;
    double shown;  // the figure and the goal are printed multiplied by this
};

constexpr double FRAME_SECONDS = 1.0 / 60.0;

// The goals, release build, one core.
const Goal GOALS[] = {
    {"crowded frame logic, firing: instructions", "BM_CrowdedFrameInstructions/1", Goal::Figure::Counter,
     "instructions_per_frame", Goal::Bound::AtMost, 400e3, "", 1.0},
    {"crowded frame logic, idle: instructions", "BM_CrowdedFrameInstructions/0", Goal::Figure::Counter,
     "instructions_per_frame", Goal::Bound::AtMost, 400e3, "", 1.0},
    {"crowded frame logic, firing: time (0.5 % of a frame)", "BM_CrowdedStreetFrame/1", Goal::Figure::RealSeconds,
     nullptr, Goal::Bound::AtMost, 0.005 * FRAME_SECONDS, "us", 1e6},
    {"crowded frame logic, idle: time (0.5 % of a frame)", "BM_CrowdedStreetFrame/0", Goal::Figure::RealSeconds,
     nullptr, Goal::Bound::AtMost, 0.005 * FRAME_SECONDS, "us", 1e6},
    {"heap allocations per warm crowded frame, idle", "BM_CrowdedStreetFrame/0", Goal::Figure::Counter,
     "allocs_per_frame", Goal::Bound::AtMost, 0.0, "", 1.0},
    {"heap allocations per warm crowded frame, firing", "BM_CrowdedStreetFrame/1", Goal::Figure::Counter,
     "allocs_per_frame", Goal::Bound::AtMost, 0.0, "", 1.0},
    {"heap allocations per frame, typical street hour", "BM_TypicalStreetHour", Goal::Figure::Counter,
     "allocs_per_frame", Goal::Bound::AtMost, 0.0, "", 1.0},
    {"headless runner, an autoplayed game hour: x real time", "BM_TypicalStreetHour", Goal::Figure::Counter,
     "times_real_time", Goal::Bound::AtLeast, 5000.0, "x", 1.0},
    {"one mid-game save, snapshot and text: CPU", "BM_SaveMidGameText", Goal::Figure::CpuSeconds, nullptr,
     Goal::Bound::AtMost, 0.1e-3, "ms", 1e3},
    {"boot to Finished, whole process", "BM_BootProcess", Goal::Figure::RealSeconds, nullptr, Goal::Bound::AtMost,
     0.150, "ms", 1e3},
    {"SDL software frame, crowded street with HUD, 540x960", "BM_SdlStreetFrame", Goal::Figure::RealSeconds, nullptr,
     Goal::Bound::AtMost, 1.0 / 120.0, "ms", 1e3},
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Coloured only on a terminal, so that a log or a pipe gets plain text.
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const std::string name = CaseName(run.benchmark_name());
            _times[name] = run.GetAdjustedRealTime();
            if (run.error_occurred) continue;
            const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
            Figures& figures = _figures[name];
            figures.realSeconds = run.GetAdjustedRealTime() / perSecond;
            figures.cpuSeconds = run.GetAdjustedCPUTime() / perSecond;
            for (const auto& [counter, value] : run.counters)
                figures.counters[counter] = value.value;
        }
    }

    // Each goal's figure, the goal and their ratio (the goal over the figure for a floor, so that 1 or less always
    // meets it); a goal of no allocations at all has no ratio, only whether it is met. A goal whose case did not
    // run in this one (filtered out, skipped) says so.
    void PrintGoals() const {
        std::printf("\n%-56s %14s %16s %10s\n", "goal", "figure", "goal", "ratio");
        for (const Goal& goal : GOALS) {
            double figure = 0.0;
            if (!Figure(goal, figure)) {
                std::printf("%-56s %14s\n", goal.what, "not measured");
                continue;
            }
            const char* bound = goal.bound == Goal::Bound::AtMost ? "<=" : ">=";
            char goalText[32];
            std::snprintf(goalText, sizeof goalText, "%s %.4g %s", bound, goal.goal * goal.shown, goal.unit);
            char ratio[32];
            if (goal.goal > 0.0) {
                const double value = goal.bound == Goal::Bound::AtMost ? figure / goal.goal : goal.goal / figure;
                std::snprintf(ratio, sizeof ratio, "%.3g", value);
            } else {
                std::snprintf(ratio, sizeof ratio, "%s", figure <= 0.0 ? "met" : "missed");
            }
            std::printf("%-56s %11.4g %-2s %16s %10s\n", goal.what, figure * goal.shown, goal.unit, goalText, ratio);
        }
    }

    void PrintRatios() const {
        std::printf("\n%-44s %14s %14s %10s\n", "case", "time", "baseline", "ratio");
        for (const auto& [name, time] : _times) {
            const std::string suffix = "_Baseline";
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                continue;
            }
            auto base = _times.find(BaselineName(name));
            if (base == _times.end() || base->second <= 0.0) continue;
            std::printf("%-44s %14.1f %14.1f %10.3g\n", name.c_str(), time, base->second, time / base->second);
        }
    }

private:
    // The case's name and arguments, without the run's settings ("/iterations:1", "/min_time:2.000",
    // "/manual_time"), which a baseline and its case need not share.
    static std::string CaseName(const std::string& name) {
        std::string kept;
        std::size_t from = 0;
        while (from <= name.size()) {
            std::size_t to = name.find('/', from);
            if (to == std::string::npos) to = name.size();
            const std::string part = name.substr(from, to - from);
            if (part.find(':') == std::string::npos && part != "manual_time" && part != "real_time") {
                kept += (kept.empty() ? "" : "/") + part;
            }
            from = to + 1;
        }
        return kept;
    }

    // "BM_Event/1000" → "BM_Event_Baseline/1000": the baseline keeps the case's arguments.
    static std::string BaselineName(const std::string& name) {
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos) return name + "_Baseline";
        return name.substr(0, slash) + "_Baseline" + name.substr(slash);
    }

    struct Figures {
        double realSeconds = 0.0;
        double cpuSeconds = 0.0;
        std::map<std::string, double> counters;
    };

    bool Figure(const Goal& goal, double& figure) const {
        auto found = _figures.find(goal.run);
        if (found == _figures.end()) return false;
        const Figures& figures = found->second;
        switch (goal.figure) {
            case Goal::Figure::RealSeconds:
                figure = figures.realSeconds;
                return true;
            case Goal::Figure::CpuSeconds:
                figure = figures.cpuSeconds;
                return true;
            case Goal::Figure::Counter: {
                auto counter = figures.counters.find(goal.counter);
                if (counter == figures.counters.end()) return false;
                figure = counter->second;
                return true;
            }
        }
        return false;
    }

    std::map<std::string, double> _times;
    std::map<std::string, Figures> _figures;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    reporter.PrintGoals();
    benchmark::Shutdown();
    return 0;
}
