#pragma once
// RatioReporter: the console reporter that also keeps each benchmark's real
// time per iteration, so that a program can print its ratio to the baseline
// it measured in the same run. With repetitions the time kept is their
// median (the one the report script reads), not the last repetition's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[name] = run.GetAdjustedRealTime();
                medians[name] = true;
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !medians[name]) {
                times[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The real times per iteration of `measured` and `baseline` in this run;
    // false when either did not run or the baseline took no time.
    bool Times(const std::string& measured, const std::string& baseline, double& measuredTime,
               double& baselineTime) const {
        auto ours = times.find(measured);
        auto base = times.find(baseline);
        if (ours == times.end() || base == times.end() || base->second <= 0) return false;
        measuredTime = ours->second;
        baselineTime = base->second;
        return true;
    }
    std::map<std::string, double> times;
    // The benchmarks whose time is their repetitions' median.
    std::map<std::string, bool> medians;
};

// The start of every benchmark program's main: hands the command line to the
// library and runs the benchmarks it selects, through `reporter` when given
// (else the console's). False, with the library's message, when the command
// line holds arguments the library does not know.
inline bool RunSpecified(int& argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    if (reporter != nullptr)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    return true;
}

// One line for a benchmark and its baseline measured by `reporter`:
// "<what>: ours <t> ms, <baselineWhat> <t> ms, ratio <r> (target: at most
// <target>)", with "  OVER TARGET" appended when the ratio is above it;
// nothing when either did not run.
inline void PrintRatio(const RatioReporter& reporter, const char* measured, const char* baseline, const char* what,
                       const char* baselineWhat, double target) {
    double ours = 0;
    double base = 0;
    if (!reporter.Times(measured, baseline, ours, base)) return;
    const double ratio = ours / base;
    std::printf("%s: ours %.3f ms, %s %.3f ms, ratio %.2f (target: at most %g)%s\n", what, ours, baselineWhat, base,
                ratio, target, ratio <= target ? "" : "  OVER TARGET");
}

// The main of a benchmark program that compares one benchmark with its
// baseline: runs them, then prints the two real times per iteration (in the
// benchmarks' unit) and their ratio through `print`, with "  OVER TARGET"
// appended when the ratio is above `target`.
inline int RunAgainstBaseline(int argc, char** argv, const char* measured, const char* baseline, double target,
                              const std::function<void(double measured, double baseline, double ratio)>& print) {
    RatioReporter reporter;
    if (!RunSpecified(argc, argv, &reporter)) return 1;
    double ours = 0;
    double base = 0;
    if (reporter.Times(measured, baseline, ours, base)) {
        double ratio = ours / base;
        print(ours, base, ratio);
        std::printf("%s\n", ratio <= target ? "" : "  OVER TARGET");
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
