// The update loop with 10,000 objects: its per-frame walk, against a plain
// loop over a std::vector making the same virtual calls; and registering
// and then removing all of them (in a shuffled order), against a plain
// vector whose objects hold their index, push and erase-by-swap (the
// registration an unordered list would have). Heap allocations are counted
// during the walks, which must make none. This file and the walk's are built
// with their functions on 64-byte lines (bench/CMakeLists.txt,
// src/CMakeLists.txt): else the ratio moves with where the linker puts the
// code, by up to a third.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "alloc_counter.hpp"
#include "app/game.hpp"
#include "core/update/update_manager.hpp"
#include "platform/platform.hpp"
#include "platform/scene/scene.hpp"
#include "report.hpp"

namespace {

constexpr int kObjects = 10000;

const bool kWalkRow = bench::ReportRow("update walk, 10,000 objects", "BM_UpdateManagerWalk", "BM_PlainVectorWalk",
                                       "1.2", "allocs_per_walk", "0");
const bool kRegistrationRow = bench::ReportRow("register and remove 10,000 objects", "BM_UpdateManagerRegistration",
                                               "BM_PlainVectorRegistration", "1.5", "allocs_per_round", "0");

// Its calls are kept out of line: the plain loop sees the object's type in
// this file and would otherwise inline them behind a type check, which the
// loop (in its own file) cannot, and so stop making the virtual calls.
struct Counter : Core::IUpdate {
    int calls = 0;
    std::uint32_t plainIndex = 0;  // its place in the plain registration
    [[gnu::noinline]] void CustomUpdate(float) override { ++calls; }
    [[gnu::noinline]] bool IsIndependenceUpdate() const override { return false; }
};

struct Fixture {
    Fixture() {
        Engine::Platform::Reset();
        Game::RegisterAllTypes();
        Engine::SceneManager::CreateScene("Bench");
        objects.reserve(kObjects);
        for (int i = 0; i < kObjects; ++i) {
            objects.push_back(std::make_unique<Counter>());
            Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(objects.back().get()));
            plain.push_back(objects.back().get());
        }
        loop = Core::UpdateManager::Instance();
        for (int i = 0; i < kObjects; ++i) {
            auto extra = std::make_unique<Counter>();
            registered.push_back(extra.get());
            extras.push_back(std::move(extra));
        }
        shuffledExtras = registered;
        std::shuffle(shuffledExtras.begin(), shuffledExtras.end(), std::mt19937(11));
    }
    ~Fixture() { Engine::Platform::Reset(); }
    std::vector<std::unique_ptr<Counter>> objects;
    std::vector<Core::IUpdate*> plain;
    Core::UpdateManager* loop = nullptr;
    // Objects registered and removed by the registration benchmarks.
    std::vector<std::unique_ptr<Counter>> extras;
    std::vector<Core::IUpdate*> registered;
    std::vector<Core::IUpdate*> shuffledExtras;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_UpdateManagerWalk(benchmark::State& state) {
    Fixture& f = Shared();
    long before = bench::AllocationCount();
    for (auto _ : state) f.loop->Update();
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_walk"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_UpdateManagerWalk);

void BM_PlainVectorWalk(benchmark::State& state) {
    Fixture& f = Shared();
    long before = bench::AllocationCount();
    for (auto _ : state) {
        for (Core::IUpdate* u : f.plain)
            if (u != nullptr && (f.loop->CanUpdate() || u->IsIndependenceUpdate())) u->CustomUpdate(0.016f);
        benchmark::ClobberMemory();
    }
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_walk"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVectorWalk);

// Runs one round of registering 10,000 objects and removing them again
// per iteration, after a first round in which the lists reach their size.
template <class Round>
void MeasureRounds(benchmark::State& state, Round round) {
    round();
    long before = bench::AllocationCount();
    for (auto _ : state) round();
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_round"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// Registers 10,000 more objects after the walked ones and removes them again.
void BM_UpdateManagerRegistration(benchmark::State& state) {
    Fixture& f = Shared();
    MeasureRounds(state, [&f] {
        for (Core::IUpdate* u : f.registered) Core::UpdateManager::AddToUpdate(u);
        for (Core::IUpdate* u : f.shuffledExtras) Core::UpdateManager::RemoveFromUpdate(u);
    });
}
BENCHMARK(BM_UpdateManagerRegistration);

void BM_PlainVectorRegistration(benchmark::State& state) {
    Fixture& f = Shared();
    std::vector<Counter*> list;
    for (Core::IUpdate* u : f.plain) {
        static_cast<Counter*>(u)->plainIndex = static_cast<std::uint32_t>(list.size());
        list.push_back(static_cast<Counter*>(u));
    }
    MeasureRounds(state, [&] {
        for (Core::IUpdate* u : f.registered) {
            auto* c = static_cast<Counter*>(u);
            c->plainIndex = static_cast<std::uint32_t>(list.size());
            list.push_back(c);
        }
        for (Core::IUpdate* u : f.shuffledExtras) {
            auto* c = static_cast<Counter*>(u);
            std::uint32_t at = c->plainIndex;
            list[at] = list.back();
            list[at]->plainIndex = at;
            list.pop_back();
        }
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_PlainVectorRegistration);

}  // namespace

BENCHMARK_MAIN();
