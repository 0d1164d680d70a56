// The outlines of dying units: 100 units, each with three renderers and a
// sequence of two animators (outline width and outline colour), run
// forwards over 600 frames by their tweens, the tweens advancing as the
// frame does it; an iteration starts the 100 runs and steps the 600
// frames. The baseline, in the same run, is a plain loop that writes the
// same values into the same material instances' property maps. Heap
// allocations are counted over the frames once the runs have started: the
// target is none. The run ends with the ratio and its target (at most 2x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "behaviour/unit_ui/material_animation_sequence.hpp"
#include "behaviour/unit_ui/material_animators.hpp"
#include "game_scene.hpp"
#include "platform/object/game_object.hpp"
#include "platform/platform.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/tween/tween.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

constexpr int kUnits = 100;
constexpr int kRenderers = 3;
constexpr int kFrames = 600;
constexpr float kDelta = 1.0f / 60.0f;
constexpr float kDuration = kFrames * kDelta;
constexpr double kTarget = 2.0;

const bool kRow = bench::ReportRow("100 dying units' outlines, 600 frames", "BM_OutlineSequences",
                                   "BM_PlainPropertyWrites", "2", "allocs_per_frame", "0");

const Engine::Color kFrom{0, 0, 0, 0};
const Engine::Color kTo{1, 0.85f, 0.2f, 1};
constexpr float kWidth = 0.04f;

struct Fixture {
    Fixture() {
        bench::StartGameScene();
        shared.SetColor("_OutlineColor", kFrom);
        shared.SetFloat("_OutlineWidth", 0.0f);
        UI::TweenAnimationInfo info(kDuration, 0.0f);
        info.ease = Engine::Ease::Linear;
        for (int u = 0; u < kUnits; ++u) {
            Engine::GameObject* unit = Engine::GameObject::Create("Unit");
            std::vector<Behaviour::RendererAnimateInfo> renderers;
            for (int r = 0; r < kRenderers; ++r) {
                Engine::GameObject* part = Engine::GameObject::Create("Part");
                part->transform()->SetParent(unit->transform(), false);
                auto* renderer = part->AddComponent<Engine::MeshRenderer>();
                renderer->sharedMaterials.emplace_back(&shared);
                Behaviour::RendererAnimateInfo entry;
                entry.renderer = renderer;
                renderers.push_back(entry);
                for (Engine::Material* own : renderer->materials()) instances.push_back(own);
            }
            auto width = std::make_shared<Behaviour::OutlineWidthMaterialAnimator>();
            width->info.targetFloat = kWidth;
            auto colour = std::make_shared<Behaviour::OutlineColorMaterialAnimator>();
            colour->info.targetColor = kTo;
            sequences.push_back(std::make_unique<Behaviour::MaterialAnimationSequence>(
                renderers, std::vector<std::shared_ptr<Behaviour::MaterialAnimator>>{width, colour}, info));
            sequences.back()->Initialize();
        }
        // One run of each, so that every instance and every tween slot exists.
        StartRuns();
        Engine::Tweens::Update(kDelta, kDelta);
    }
    ~Fixture() {
        sequences.clear();
        Engine::Platform::Reset();
    }

    void StartRuns() {
        for (auto& sequence : sequences) sequence->StartAnimation(false, false, nullptr);
    }

    Engine::Material shared;
    std::vector<std::unique_ptr<Behaviour::MaterialAnimationSequence>> sequences;
    std::vector<Engine::Material*> instances;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_OutlineSequences(benchmark::State& state) {
    Fixture& f = Shared();
    long frameAllocations = 0;
    for (auto _ : state) {
        f.StartRuns();
        const long before = bench::AllocationCount();
        for (int frame = 0; frame < kFrames; ++frame) Engine::Tweens::Update(kDelta, kDelta);
        frameAllocations += bench::AllocationCount() - before;
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(frameAllocations) / static_cast<double>(state.iterations() * kFrames));
}
BENCHMARK(BM_OutlineSequences)->Unit(benchmark::kMillisecond);

void BM_PlainPropertyWrites(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        for (int frame = 1; frame <= kFrames; ++frame) {
            const float t = std::min(1.0f, static_cast<float>(frame) / static_cast<float>(kFrames));
            const Engine::Color c{kFrom.r + (kTo.r - kFrom.r) * t, kFrom.g + (kTo.g - kFrom.g) * t,
                                  kFrom.b + (kTo.b - kFrom.b) * t, kFrom.a + (kTo.a - kFrom.a) * t};
            for (Engine::Material* material : f.instances) {
                material->SetFloat("_OutlineWidth", kWidth * t);
                material->SetColor("_OutlineColor", c);
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainPropertyWrites)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAgainstBaseline(argc, argv, "BM_OutlineSequences", "BM_PlainPropertyWrites", kTarget,
                                     [](double ours, double plain, double ratio) {
                                         std::printf(
                                             "100 dying units' outlines over 600 frames: sequences %.3f ms, plain "
                                             "property writes %.3f ms, ratio %.2fx (targets: at most %.1fx, and no "
                                             "allocation per frame: see allocs_per_frame)",
                                             ours, plain, ratio, kTarget);
                                     });
}
