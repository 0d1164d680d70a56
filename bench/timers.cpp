// The per-frame step of 10,000 running backward timers, each with a
// time-changed callback and a period callback that is not due, walked by the
// update loop; against a plain vector of the same countdowns calling a
// std::function. Heap allocations are counted during the walks: a frame in
// which no period callback is due must make none.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "app/game.hpp"
#include "core/timers/backward_timer.hpp"
#include "core/update/update_manager.hpp"
#include "platform/platform.hpp"
#include "platform/scene/scene.hpp"
#include "report.hpp"

namespace {

constexpr int kTimers = 10000;

const bool kRow = bench::ReportRow("10,000 running timers, one frame", "BM_TimersStep", "BM_PlainCountdowns", "3",
                                   "allocs_per_frame", "0");

struct PlainCountdown {
    float value = 1e9f;
    std::function<void(float)> onChanged;
};

struct Fixture {
    Fixture() {
        Engine::Platform::Reset();
        Game::RegisterAllTypes();
        Engine::SceneManager::CreateScene("Bench");
        timers.reserve(kTimers);
        for (int i = 0; i < kTimers; ++i) {
            timers.push_back(std::make_unique<Core::BackwardTimer>());
            timers.back()->Start(1e9f, nullptr, [this](float) { ++changes; });
            timers.back()->AddPeriodCallback(1e6f, [this](float) { ++periods; });
            plain.push_back(PlainCountdown{1e9f, [this](float) { ++changes; }});
        }
        loop = Core::UpdateManager::Instance();
    }
    ~Fixture() {
        timers.clear();
        Engine::Platform::Reset();
    }
    std::vector<std::unique_ptr<Core::BackwardTimer>> timers;
    std::vector<PlainCountdown> plain;
    Core::UpdateManager* loop = nullptr;
    long changes = 0;
    long periods = 0;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_TimersStep(benchmark::State& state) {
    Fixture& f = Shared();
    long before = bench::AllocationCount();
    for (auto _ : state) f.loop->Update();
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kTimers);
}
BENCHMARK(BM_TimersStep);

void BM_PlainCountdowns(benchmark::State& state) {
    Fixture& f = Shared();
    long before = bench::AllocationCount();
    for (auto _ : state) {
        for (PlainCountdown& c : f.plain) {
            c.value -= 0.016f;
            c.onChanged(c.value);
        }
        benchmark::ClobberMemory();
    }
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kTimers);
}
BENCHMARK(BM_PlainCountdowns);

}  // namespace

BENCHMARK_MAIN();
