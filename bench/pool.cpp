// The object pool: 10,000 spawn-and-despawn cycles of a small template
// (the sample one-shot effect: an object with its effect handler, quality
// optimiser and particle system), against Instantiate and DestroyImmediate
// of the same template in the same run. Heap allocations are counted over
// the pool's cycles once its copy is parked: the target is none. The run
// ends with the ratio and its target (at most 0.5x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <glm/gtc/quaternion.hpp>

#include "alloc_counter.hpp"
#include "game_scene.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

constexpr int kCycles = 10000;
constexpr double kTarget = 0.5;

const bool kRow = bench::ReportRow("10,000 pool spawn-and-despawn cycles", "BM_PoolSpawnDespawn",
                                   "BM_InstantiateDestroy", "0.5", "allocs_per_cycle", "0");

struct Fixture {
    Fixture() {
        bench::StartGameScene(bench::SampleContent::Yes);
        original = Engine::Resources::LoadTemplate("effects/DelayedSparks");
        // One cycle first, so the pool, its object and its copy exist.
        Engine::ObjectPool::Despawn(Engine::ObjectPool::Spawn(original, glm::vec3(0), glm::quat(1, 0, 0, 0)));
    }
    ~Fixture() { Engine::Platform::Reset(); }

    Engine::GameObject* original = nullptr;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

template <class Cycle>
void Cycles(benchmark::State& state, Cycle cycle) {
    long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < kCycles; ++i) cycle(i);
        benchmark::ClobberMemory();
    }
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_cycle"] =
        benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kCycles));
    state.SetItemsProcessed(state.iterations() * kCycles);
}

void BM_PoolSpawnDespawn(benchmark::State& state) {
    Fixture& f = Shared();
    Cycles(state, [&](int i) {
        Engine::GameObject* copy =
            Engine::ObjectPool::Spawn(f.original, glm::vec3(static_cast<float>(i % 7), 0, 0), glm::quat(1, 0, 0, 0));
        Engine::ObjectPool::Despawn(copy);
    });
    if (Engine::ObjectPool::FindPool(f.original)->Count() != 1) state.SkipWithError("the pool made more copies");
}
BENCHMARK(BM_PoolSpawnDespawn)->Unit(benchmark::kMillisecond);

void BM_InstantiateDestroy(benchmark::State& state) {
    Fixture& f = Shared();
    Cycles(state, [&](int i) {
        Engine::GameObject* copy =
            Engine::Instantiate(f.original, glm::vec3(static_cast<float>(i % 7), 0, 0), glm::quat(1, 0, 0, 0));
        Engine::DestroyImmediate(copy);
    });
}
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAgainstBaseline(
        argc, argv, "BM_PoolSpawnDespawn", "BM_InstantiateDestroy", kTarget,
        [](double pool, double plain, double ratio) {
            std::printf(
                "10,000 spawn-and-despawn cycles: pool %.3f ms, Instantiate and Destroy %.3f ms, ratio %.2fx (targets: "
                "at most %.1fx, and no allocation per pooled cycle: see allocs_per_cycle)",
                pool, plain, ratio, kTarget);
        });
}
