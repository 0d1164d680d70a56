#pragma once
// The rows a benchmark program adds to the benchmark report
// (scripts/bench.sh, which needs no table of its own): each row sets one of
// the program's benchmarks ("ours", named without the arguments the run
// adds, such as "/iterations:10") beside another of the same run (its
// baseline) by the ratio of their times, with the largest ratio allowed
// ("-" for none), and may name a counter of ours that holds its allocations
// with the most it may show. A program that times two parts of one run
// apart names each as "BENCHMARK#COUNTER", a counter holding nanoseconds.
// A row with the baseline "-" (and the target "-") has no ratio: it judges
// the allocations of ours alone.
// The rows are written into the program's output context ("report <row>:
// ours=...;baseline=...;target=...;allocations=...;allocation_limit=..."),
// so they also show in the console output.
//
// Use at namespace scope, once per row:
//     const bool kWalkRow = bench::ReportRow("update walk", "BM_Ours", "BM_Plain", "1.2", "allocs", "0");
#include <benchmark/benchmark.h>

#include <string>

namespace bench {

inline bool ReportRow(const std::string& row, const std::string& ours, const std::string& baseline,
                      const std::string& targetRatio, const std::string& allocationCounter = {},
                      const std::string& allocationLimit = {}) {
    std::string value = "ours=" + ours + ";baseline=" + baseline + ";target=" + targetRatio;
    if (!allocationCounter.empty())
        value += ";allocations=" + allocationCounter + ";allocation_limit=" + allocationLimit;
    benchmark::AddCustomContext("report " + row, value);
    return true;
}

}  // namespace bench
