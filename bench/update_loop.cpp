// The per-frame walk of the update loop with 10,000 registered objects,
// against a plain loop over a std::vector making the same virtual calls.
// Heap allocations are counted during the walks: the loop must make none.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "app/game.hpp"
#include "core/update/update_manager.hpp"
#include "platform/platform.hpp"
#include "platform/scene/scene.hpp"

namespace {

constexpr int kObjects = 10000;

// Its calls are kept out of line: the plain loop sees the object's type in
// this file and would otherwise inline them behind a type check, which the
// loop (in its own file) cannot, and so stop making the virtual calls.
struct Counter : Core::IUpdate {
    int calls = 0;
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
    }
    ~Fixture() { Engine::Platform::Reset(); }
    std::vector<std::unique_ptr<Counter>> objects;
    std::vector<Core::IUpdate*> plain;
    Core::UpdateManager* loop = nullptr;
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

}  // namespace

BENCHMARK_MAIN();
