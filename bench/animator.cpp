// 100 animators on the sample humanoid controller, each with two layers and
// a current state per layer with its clip updaters (layer 0 speaks, with two
// step callbacks and an update watcher; the legs layer walks), for 600
// frames: the states' updates and the animators' step, as a frame runs them.
// Beside it, in the same run, a plain loop advancing as many state times
// (two per unit and frame) over a std::vector. Heap allocations are counted
// during the animated frames: there must be none.
#include "platform/animation/animator.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "frame_measure.hpp"
#include "game_scene.hpp"
#include "platform/object/game_object.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"
#include "units/model/animator_state_names.hpp"
#include "units/one_clip_animation_states.hpp"
#include "units/walking_animation_state.hpp"

namespace {

constexpr int kUnits = 100;
constexpr int kFrames = 600;
constexpr float kDelta = 1.0f / 60.0f;
constexpr double kTargetRatio = 300.0;  // the baseline is one vectorised add per state

const bool kRow = bench::ReportRow("100 animators, 600 frames", "BM_AnimatedFrames", "BM_PlainFrames", "300",
                                   "allocs_per_frame", "0");

struct Unit {
    std::shared_ptr<Units::SpeakingAnimationState> upper;
    std::shared_ptr<Units::WalkingAnimationState> legs;
};

struct Fixture {
    Fixture() {
        bench::StartGameScene();
        auto* controller = Engine::Resources::LoadAnimation<Engine::AnimatorController>("Humanoid");
        Units::AnimationsStatesInfo info;
        info.defaultTransitions[Units::AnimationType::Speaking] = {false, false, 0.25f};
        info.walkingStateInfo = {true, {false, false, 0.25f}};
        for (int i = 0; i < kUnits; ++i) {
            auto* animator = Engine::GameObject::Create("Unit")->AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(controller);
            animator->SetLayerWeight(1, 1.0f);
            Unit unit;
            unit.upper =
                std::make_shared<Units::SpeakingAnimationState>(Units::AnimationStateData{animator, 0, info}, nullptr);
            unit.upper->SetAnimationStepsCallbacks({{0.25f, [this] { ++steps; }}, {0.75f, [this] { ++steps; }}});
            unit.upper->EnterState();
            unit.upper->AddAnimationCallback(
                Units::AnimatorStateNames::Hash(Units::AnimatorStateNames::Speaking), [this](float t) { watched += t; },
                nullptr, -1.0f);
            unit.legs = std::make_shared<Units::WalkingAnimationState>(Units::AnimationStateData{animator, 1, info});
            unit.legs->EnterState();
            units.push_back(std::move(unit));
        }
        plain.resize(kUnits * 2, PlainState{0.0f, 1.0f / 2.5f});
        Frame();  // the requests of the entries
    }
    ~Fixture() {
        units.clear();
        Engine::Platform::Reset();
    }
    void Frame() {
        for (Unit& unit : units) {
            unit.upper->UpdateState(kDelta);
            unit.legs->UpdateState(kDelta);
        }
        Engine::Animator::StepAll(kDelta);
    }

    struct PlainState {
        float normalizedTime;
        float ratePerSecond;
    };
    std::vector<Unit> units;
    std::vector<PlainState> plain;
    long steps = 0;
    double watched = 0;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

double g_animatedNsPerFrame = 0;
double g_plainNsPerFrame = 0;
double g_allocationsPerFrame = -1;

void BM_AnimatedFrames(benchmark::State& state) {
    Fixture& f = Shared();
    bench::FrameCost cost = bench::MeasureFrames(state, kFrames, [&f] { f.Frame(); });
    g_animatedNsPerFrame = cost.nsPerFrame;
    g_allocationsPerFrame = cost.allocationsPerFrame;
    benchmark::DoNotOptimize(f.steps);
}
BENCHMARK(BM_AnimatedFrames)->Unit(benchmark::kMillisecond);

void BM_PlainFrames(benchmark::State& state) {
    Fixture& f = Shared();
    g_plainNsPerFrame = bench::MeasureFrames(state, kFrames, [&f] {
                            for (Fixture::PlainState& s : f.plain) s.normalizedTime += kDelta * s.ratePerSecond;
                            benchmark::ClobberMemory();
                        }).nsPerFrame;
}
BENCHMARK(BM_PlainFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::RunSpecified(argc, argv)) return 1;
    benchmark::Shutdown();
    if (g_plainNsPerFrame > 0 && g_animatedNsPerFrame > 0) {
        double ratio = g_animatedNsPerFrame / g_plainNsPerFrame;
        std::printf("animated frame %.0f ns, plain frame %.0f ns (baseline, same run): ratio %.1f (target <= %.0f)\n",
                    g_animatedNsPerFrame, g_plainNsPerFrame, ratio, kTargetRatio);
        std::printf("allocations per animated frame: %.2f (target 0)\n", g_allocationsPerFrame);
        if (g_allocationsPerFrame != 0) return 1;
    }
    return 0;
}
