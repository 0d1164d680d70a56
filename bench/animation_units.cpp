// 100 moving units with the animation unit component on the sample humanoid
// controller (both layers: the total layer and the legs), for 600 frames:
// each frame every unit reports a move (a walk whose speed swings between a
// walk and a run, so the speed parameters change every frame) and updates
// its layers, then the animators step. Beside it, in the same run, the same
// 100 animators stepping alone. Heap allocations are counted during the
// animated frames: with no new requests there must be none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "frame_measure.hpp"
#include "game_scene.hpp"
#include "platform/animation/animator.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/animation_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/unit_model.hpp"

namespace {

constexpr int kUnits = 100;
constexpr int kFrames = 600;
constexpr float kDelta = 1.0f / 60.0f;
constexpr int kPattern = 120;         // frames after which the moves repeat
constexpr double kTargetRatio = 6.0;  // two layers' states and five parameters on top of the animator

const bool kRow = bench::ReportRow("100 animated units, 600 frames", "BM_UnitsAnimated", "BM_AnimatorsAlone", "6",
                                   "allocs_per_frame", "0");

Units::AnimationUnitComponent* MakeUnit(int index, Engine::RuntimeAnimatorController* controller) {
    Engine::GameObject* go = Engine::GameObject::Create("Unit" + std::to_string(index));
    go->SetActive(false);
    auto* enemy = go->AddComponent<Units::Enemy>();
    Engine::GameObject* modelObject = Engine::GameObject::Create("Model");
    modelObject->transform()->SetParent(go->transform(), false);
    auto* model = modelObject->AddComponent<Units::UnitModel>();
    auto* animator = modelObject->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    model->mainAnimator = animator;
    enemy->unitModel = model;
    auto* animation = go->AddComponent<Units::AnimationUnitComponent>();
    enemy->unitComponents.emplace_back(animation);
    go->SetActive(true);
    enemy->InitializeRuntimeComponents();
    enemy->Initialize(nullptr);
    enemy->UnitSpawned(false);
    return animation;
}

struct Fixture {
    Fixture() {
        bench::StartGameScene();
        auto* controller = Engine::Resources::LoadAnimation<Engine::RuntimeAnimatorController>("Humanoid");
        for (int i = 0; i < kUnits; ++i) units.push_back(MakeUnit(i, controller));
        // The moves, made beforehand: each unit walks a circle at a speed
        // that swings between a slow walk and a run.
        for (int f = 0; f < kPattern; ++f)
            for (int i = 0; i < kUnits; ++i) {
                float speed = 2.5f + 1.5f * std::sin(6.2831853f * static_cast<float>(f + i) / kPattern);
                float angle = 6.2831853f * static_cast<float>(f) / kPattern + static_cast<float>(i);
                steps.emplace_back(std::cos(angle) * speed * kDelta, 0.0f, std::sin(angle) * speed * kDelta);
            }
        Engine::FrameDriver::Step(kDelta);     // the frame time the moves are measured against
        for (int i = 0; i < 30; ++i) Frame();  // every unit walking on both layers
    }
    ~Fixture() {
        units.clear();
        Engine::Platform::Reset();
    }
    void Frame() {
        const glm::vec3* step = &steps[static_cast<std::size_t>(frame % kPattern) * kUnits];
        ++frame;
        for (int i = 0; i < kUnits; ++i) {
            units[static_cast<std::size_t>(i)]->HandleMoveAnimation(step[i]);
            units[static_cast<std::size_t>(i)]->CustomUpdate(kDelta);
        }
        Engine::Animator::StepAll(kDelta);
    }

    std::vector<Units::AnimationUnitComponent*> units;
    std::vector<glm::vec3> steps;  // kPattern frames of kUnits moves
    long frame = 0;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// The most allocations per frame over the animated runs.
double g_allocationsPerFrame = -1;

void BM_UnitsAnimated(benchmark::State& state) {
    Fixture& f = Shared();
    bench::FrameCost cost = bench::MeasureFrames(state, kFrames, [&f] { f.Frame(); });
    g_allocationsPerFrame = std::max(g_allocationsPerFrame, cost.allocationsPerFrame);
}
BENCHMARK(BM_UnitsAnimated)->Unit(benchmark::kMillisecond);

void BM_AnimatorsAlone(benchmark::State& state) {
    Shared();
    bench::MeasureFrames(state, kFrames, [] { Engine::Animator::StepAll(kDelta); });
}
BENCHMARK(BM_AnimatorsAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    benchmark::Shutdown();
    // The medians over the repetitions (the figures the report reads), in
    // milliseconds per run of kFrames frames.
    double animated = 0;
    double animators = 0;
    if (reporter.Times("BM_UnitsAnimated", "BM_AnimatorsAlone", animated, animators)) {
        int moving = 0;
        for (Units::AnimationUnitComponent* unit : Shared().units) moving += unit->IsMoving() ? 1 : 0;
        std::printf("moving units: %d of %d\n", moving, kUnits);
        const double ratio = animated / animators;
        std::printf(
            "units animated frame %.0f ns, animators alone %.0f ns (baseline, same run): ratio %.2f (target <= %.1f)\n",
            animated * 1e6 / kFrames, animators * 1e6 / kFrames, ratio, kTargetRatio);
        std::printf("allocations per animated frame: %.2f (target 0)\n", g_allocationsPerFrame);
        if (g_allocationsPerFrame != 0) return 1;
    }
    return 0;
}
