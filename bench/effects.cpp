// Pooled one-shot effects: 1,000 of the sample burst effect spawned from
// their pool and returned to it by their own removal over 600 frames (at
// 60 frames a second: about two a frame, each living 1.5 s), against the
// same effects created and destroyed, in the same run. Both run their
// particle systems, removals and the rest of the frame. Heap allocations
// are counted over the pooled frames once the pool holds its copies: the
// target is none. The run ends with the ratio and its target (at most
// 0.5x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <glm/vec3.hpp>

#include "alloc_counter.hpp"
#include "core/update/update_manager.hpp"
#include "game_scene.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/platform.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/camera.hpp"
#include "platform/resources/resources.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/effects/effect_handler.hpp"

namespace {

constexpr int kEffects = 1000;
constexpr int kFrames = 600;
constexpr float kDelta = 1.0f / 60.0f;
constexpr double kTarget = 0.5;

const bool kRow = bench::ReportRow("1,000 one-shot effects over 600 frames", "BM_PooledEffects",
                                   "BM_CreatedAndDestroyedEffects", "0.5", "allocs_per_frame", "0");

struct Fixture {
    Fixture() {
        bench::StartGameScene(bench::SampleContent::Yes);
        Core::UpdateManager::Instance();
        // The effects spawn only within the screen: a camera sees them all.
        Engine::GameObject* camera = Engine::GameObject::Create("Camera");
        camera->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera->AddComponent<Engine::Camera>();
        camera->transform()->SetPosition({0, 0, -20});
        auto* burst = Engine::Resources::LoadTemplate("effects/OneShotBurst")->GetComponent<UI::EffectHandler>();
        pooled.effect = burst;
        pooled.isFromPool = true;
        pooled.isStoreInPool = true;
        created.effect = burst;
        // The pool fills to its steady size before anything is measured.
        Run(pooled);
        Run(pooled);
    }
    ~Fixture() { Engine::Platform::Reset(); }

    // 600 frames spawning 1,000 effects, evenly.
    int Run(const UI::EffectGenerationInfo& record) {
        int made = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            int due = (frame + 1) * kEffects / kFrames;
            for (; made < due; ++made) {
                glm::vec3 at(static_cast<float>(made % 9) - 4.0f, static_cast<float>(made % 5) - 2.0f, 0.0f);
                if (record.CreateAndPlayEffect(at) == nullptr) ++missed;
            }
            Engine::FrameDriver::Step(kDelta);
        }
        return made;
    }

    UI::EffectGenerationInfo pooled;
    UI::EffectGenerationInfo created;
    int missed = 0;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void Measure(benchmark::State& state, const UI::EffectGenerationInfo& record) {
    Fixture& f = Shared();
    // Repetitions of the two benchmarks may interleave: one untimed run
    // brings the pool back to its steady size after the other's.
    f.Run(record);
    long before = bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(f.Run(record));
    long allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kFrames));
    state.SetItemsProcessed(state.iterations() * kEffects);
    if (f.missed > 0) state.SkipWithError("an effect was not spawned");
}

void BM_PooledEffects(benchmark::State& state) { Measure(state, Shared().pooled); }
BENCHMARK(BM_PooledEffects)->Unit(benchmark::kMillisecond);

void BM_CreatedAndDestroyedEffects(benchmark::State& state) { Measure(state, Shared().created); }
BENCHMARK(BM_CreatedAndDestroyedEffects)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAgainstBaseline(
        argc, argv, "BM_PooledEffects", "BM_CreatedAndDestroyedEffects", kTarget,
        [](double pooled, double created, double ratio) {
            std::printf(
                "1,000 one-shot effects over 600 frames: pooled %.3f ms, created and destroyed %.3f ms, ratio %.2fx "
                "(targets: at most %.1fx, and no allocation per pooled frame: see allocs_per_frame)",
                pooled, created, ratio, kTarget);
        });
}
