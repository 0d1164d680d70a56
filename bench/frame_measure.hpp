#pragma once
// MeasureFrames: runs `frames` calls of `frame` per benchmark iteration and
// gives the real time and the heap allocations per frame over all
// iterations, also as the counters "ns_per_frame" and "allocs_per_frame".
// It counts through alloc_counter.hpp, which replaces the program's
// operator new: include this header from one source file of a program.
#include <benchmark/benchmark.h>

#include <chrono>

#include "alloc_counter.hpp"

namespace bench {

struct FrameCost {
    double nsPerFrame = 0;
    double allocationsPerFrame = 0;
};

template <class Frame>
FrameCost MeasureFrames(benchmark::State& state, int frames, Frame&& frame) {
    long before = AllocationCount();
    long done = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) frame();
        done += frames;
    }
    auto ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    FrameCost cost;
    if (done > 0) {
        cost.nsPerFrame = ns / static_cast<double>(done);
        cost.allocationsPerFrame = static_cast<double>(AllocationCount() - before) / static_cast<double>(done);
    }
    state.counters["ns_per_frame"] = benchmark::Counter(cost.nsPerFrame);
    state.counters["allocs_per_frame"] = benchmark::Counter(cost.allocationsPerFrame);
    return cost;
}

}  // namespace bench
