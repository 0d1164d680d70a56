// The tween engine in steady state: 5,000 running tweens (value tweens,
// transform and rect shortcuts, sequences) stepped for 600 frames, with the
// heap allocations per frame counted through a replaced global operator new
// (alloc_counter.hpp).
// Once the tweens exist, a frame must allocate nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.hpp"
#include "app/game.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/rect_transform.hpp"
#include "report.hpp"

namespace {

using namespace Engine;

constexpr int kTweens = 5000;

// Both run 60 frames an iteration, so their times compare as they stand.
const bool kUpdateRow = bench::ReportRow("5,000 running tweens, 60 frames", "BM_TweenUpdateOnly",
                                         "BM_PlainLerpBaseline", "15", "allocs_per_frame", "0");
// 600 frames: ten iterations of 60 in an optimised build. An unoptimised
// build (where the program only runs as a smoke test) steps one iteration.
constexpr int kFrames = 60;
#ifdef NDEBUG
constexpr int kIterations = 10;
#else
constexpr int kIterations = 1;
#endif
constexpr float kDelta = 1.0f / 60.0f;

struct World {
    std::vector<float> values = std::vector<float>(kTweens, 0.0f);

    World() {
        Platform::Reset();
        Game::RegisterAllTypes();
        SceneManager::CreateScene("Bench");
        GameObject rectSource("Rect", ComponentTypeOf<UI::RectTransform>());
        for (int i = 0; i < kTweens; ++i) {
            float duration = 0.5f + static_cast<float>(i % 7) * 0.25f;
            switch (i % 5) {
                case 0: {
                    float* v = &values[static_cast<std::size_t>(i)];
                    TweenTo<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, duration)
                        ->SetLoops(-1, LoopType::Yoyo);
                    break;
                }
                case 1: {
                    GameObject* go = GameObject::Create("Scaled");
                    TweenLocalScale(*go->transform(), 2.0f, duration)
                        ->SetEase(Ease::OutBack)
                        .SetLoops(-1, LoopType::Yoyo);
                    break;
                }
                case 2: {
                    GameObject* go = GameObject::Create("Moved");
                    TweenLocalMove(*go->transform(), {1, 2, 3}, duration)->SetLoops(-1, LoopType::Incremental);
                    break;
                }
                case 3: {
                    GameObject* go = Instantiate(&rectSource);
                    TweenAnchorPos(*static_cast<UI::RectTransform*>(go->transform()), {10, 20}, duration)
                        ->SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1))
                        .SetLoops(-1, LoopType::Restart)
                        .SetLink(go);
                    break;
                }
                case 4: {
                    GameObject* go = GameObject::Create("Sequenced");
                    auto s = NewSequence();
                    s->Append(TweenLocalScale(*go->transform(), 1.5f, duration * 0.5f))
                        .Join(TweenLocalRotate(*go->transform(), {0, 0, 90}, duration * 0.5f))
                        .AppendInterval(0.1f)
                        .Append(TweenLocalScale(*go->transform(), 1.0f, duration * 0.5f));
                    s->SetLoops(-1, LoopType::Restart).SetLink(go);
                    break;
                }
            }
        }
        // First frames: tweens read their start values.
        FrameDriver::StepFrames(2, kDelta);
    }
    ~World() { Platform::Reset(); }
};

void BM_TweenFrames(benchmark::State& state) {
    World world;
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        long long before = bench::AllocationCount();
        for (int f = 0; f < kFrames; ++f) FrameDriver::Step(kDelta);
        allocations += bench::AllocationCount() - before;
        frames += kFrames;
    }
    state.counters["tweens"] = Tweens::ActiveCount();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(frames) / 1e6,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrames)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

// Only the tween update of those frames, without the rest of the frame.
void BM_TweenUpdateOnly(benchmark::State& state) {
    World world;
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        long long before = bench::AllocationCount();
        for (int f = 0; f < kFrames; ++f) Tweens::Update(kDelta, kDelta);
        allocations += bench::AllocationCount() - before;
        frames += kFrames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(frames) / 1e6,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenUpdateOnly)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

// Baseline: the same count of hand-written linear ping-pong updates over a
// plain array, the least any tween engine has to do.
void BM_PlainLerpBaseline(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<float> elapsed(kTweens, 0.0f);
    long long frames = 0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            for (int i = 0; i < kTweens; ++i) {
                float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
                float& e = elapsed[static_cast<std::size_t>(i)];
                e += kDelta;
                float t = e / d;
                t -= static_cast<float>(static_cast<int>(t));
                values[static_cast<std::size_t>(i)] = t;
            }
            benchmark::DoNotOptimize(values.data());
        }
        frames += kFrames;
    }
    state.counters["frame_us"] = benchmark::Counter(static_cast<double>(frames) / 1e6,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLerpBaseline)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

}  // namespace

BENCHMARK_MAIN();
