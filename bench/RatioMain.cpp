// Runs every benchmark, then prints each case's time per iteration as a ratio to its baseline ("X" against
// "X_Baseline"), measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            _times[CaseName(run.benchmark_name())] = run.GetAdjustedRealTime();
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
    // A baseline timed by hand carries a "/manual_time" suffix that its case does not.
    static std::string CaseName(std::string name) {
        const std::string manual = "/manual_time";
        const std::size_t at = name.find(manual);
        if (at != std::string::npos) name.erase(at, manual.size());
        return name;
    }

    // "BM_Event/1000" → "BM_Event_Baseline/1000": the baseline keeps the case's arguments.
    static std::string BaselineName(const std::string& name) {
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos) return name + "_Baseline";
        return name.substr(0, slash) + "_Baseline" + name.substr(slash);
    }

    std::map<std::string, double> _times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
