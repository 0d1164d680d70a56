// The tween engine in steady state at 500, 5,000 and 50,000 running tweens,
// beside the same tweens written plainly, in one run.
//
// The tweens, in turn: a float value tween through a lambda (linear,
// yoyo), a transform's local scale (OutBack, yoyo), its local position
// (OutQuad, incremental loops), a rect's anchored position (InOutSine,
// restarting, linked to its object), and a sequence of three (a scale
// joined by a rotation, an interval, a scale back; restarting). The
// baseline is a plain array of structs, one per tween, each with its start
// and end values, duration, time, ease (evaluated by the same ease
// functions), loop kind and target pointer (a sequence's children also with
// their place in its timeline), stepped in one loop that sets the same
// targets through the same setters. Each size steps 3,000,000 tweens an
// iteration (6,000 frames of 500, 600 of 5,000, 60 of 50,000), so that the
// times also compare across sizes: the cost per tween must stay flat. Each
// benchmark first steps one iteration's frames untimed, so that every size
// is measured warm (its memory as the frames leave it, the steady ranges
// found) however it ran before.
// Heap allocations are counted through a replaced global operator new
// (alloc_counter.hpp): once the tweens exist, a frame allocates nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "app/game.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/platform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

using namespace Engine;

constexpr int kSizes[] = {500, 5000, 50000};
constexpr long long kStepsPerIteration = 3'000'000;
#ifdef NDEBUG
constexpr int kIterations = 10;
#else
constexpr int kIterations = 1;  // an unoptimised build only runs it as a smoke test
#endif
constexpr float kDelta = 1.0f / 60.0f;

int FramesPerIteration(int tweens) {
#ifdef NDEBUG
    return static_cast<int>(kStepsPerIteration / tweens);
#else
    (void)tweens;
    return 2;
#endif
}

std::string Thousands(int n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// ---------------------------------------------------------------- the plain tweens

enum class Kind : unsigned char { Value, Scale, Move, Anchor, Rotate };

struct PlainTween {
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    float duration = 1.0f;
    float time = 0.0f;
    // A sequence's child: where its slot starts in the sequence's timeline,
    // and the timeline's length (0 for a tween of its own).
    float delay = 0.0f;
    float period = 0.0f;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::Restart;
    Kind kind = Kind::Value;
    void* target = nullptr;
};

void StepPlain(std::vector<PlainTween>& tweens, float dt) {
    for (PlainTween& p : tweens) {
        p.time += dt;
        float local = p.time;
        if (p.period > 0.0f) {
            // A sequence's child plays only in its slot of each loop.
            local = std::fmod(local, p.period) - p.delay;
            if (local < 0.0f || local > p.duration) continue;
        }
        const float loops = local / p.duration;
        float whole = std::floor(loops);
        float fraction = loops - whole;
        if (p.period > 0.0f && whole >= 1.0f) {
            whole = 0.0f;  // a child at the end of its slot
            fraction = 1.0f;
        }
        glm::vec3 from = p.start;
        glm::vec3 change = p.end - p.start;
        if (p.loop == LoopType::Yoyo && (static_cast<long>(whole) & 1) != 0) fraction = 1.0f - fraction;
        if (p.loop == LoopType::Incremental) from += change * whole;
        const glm::vec3 value = from + change * EvaluateEase(p.ease, fraction);
        switch (p.kind) {
            case Kind::Value:
                *static_cast<float*>(p.target) = value.x;
                break;
            case Kind::Scale:
                static_cast<Transform*>(p.target)->SetLocalScale(value);
                break;
            case Kind::Move:
                static_cast<Transform*>(p.target)->SetLocalPosition(value);
                break;
            case Kind::Anchor:
                static_cast<UI::RectTransform*>(p.target)->SetAnchoredPosition({value.x, value.y});
                break;
            case Kind::Rotate:
                static_cast<Transform*>(p.target)->SetLocalEulerAngles(value);
                break;
        }
    }
}

// ---------------------------------------------------------------- the world

// `count` running tweens, and the same tweens as plain structs on the same
// targets.
struct World {
    explicit World(int count) : tweens(count) {
        Platform::Reset();
        Game::RegisterAllTypes();
        SceneManager::CreateScene("Bench");
        values.assign(static_cast<std::size_t>(count), 0.0f);
        GameObject rectSource("Rect", ComponentTypeOf<UI::RectTransform>());
        for (int i = 0; i < count; ++i) {
            const float duration = 0.5f + static_cast<float>(i % 11) * 0.25f;
            PlainTween p;
            p.duration = duration;
            switch (i % 7) {
                case 0: {
                    float* v = &values[static_cast<std::size_t>(i)];
                    TweenTo<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, duration)
                        ->SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Yoyo);
                    p.end = glm::vec3(1.0f);
                    p.loop = LoopType::Yoyo;
                    p.target = v;
                    break;
                }
                case 1: {
                    Transform* t = GameObject::Create("Scaled")->transform();
                    TweenLocalScale(*t, 2.0f, duration)->SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
                    p.start = glm::vec3(1.0f);
                    p.end = glm::vec3(2.0f);
                    p.ease = Ease::OutBack;
                    p.loop = LoopType::Yoyo;
                    p.kind = Kind::Scale;
                    p.target = t;
                    break;
                }
                case 2: {
                    Transform* t = GameObject::Create("Moved")->transform();
                    TweenLocalMove(*t, {1, 2, 3}, duration)->SetLoops(-1, LoopType::Incremental);
                    p.end = {1, 2, 3};
                    p.ease = Ease::OutQuad;
                    p.loop = LoopType::Incremental;
                    p.kind = Kind::Move;
                    p.target = t;
                    break;
                }
                case 3: {
                    GameObject* go = Instantiate(&rectSource);
                    auto* rect = static_cast<UI::RectTransform*>(go->transform());
                    TweenAnchorPos(*rect, {10, 20}, duration)
                        ->SetEase(Ease::InOutSine)
                        .SetLoops(-1, LoopType::Restart)
                        .SetLink(go);
                    p.end = {10, 20, 0};
                    p.ease = Ease::InOutSine;
                    p.kind = Kind::Anchor;
                    p.target = rect;
                    break;
                }
                case 4: {
                    if (i + 2 >= count) continue;  // a whole sequence or none
                    Transform* t = GameObject::Create("Sequenced")->transform();
                    const float half = duration * 0.5f;
                    auto s = NewSequence();
                    s->Append(TweenLocalScale(*t, 1.5f, half))
                        .Join(TweenLocalRotate(*t, {0, 0, 90}, half))
                        .AppendInterval(0.1f)
                        .Append(TweenLocalScale(*t, 1.0f, half));
                    s->SetLoops(-1, LoopType::Restart).SetLink(t->gameObject());
                    const float period = 2.0f * half + 0.1f;
                    PlainTween child;
                    child.duration = half;
                    child.period = period;
                    child.ease = Ease::OutQuad;
                    child.target = t;
                    child.kind = Kind::Scale;
                    child.start = glm::vec3(1.0f);
                    child.end = glm::vec3(1.5f);
                    plain.push_back(child);
                    child.kind = Kind::Rotate;
                    child.start = glm::vec3(0.0f);
                    child.end = {0, 0, 90};
                    plain.push_back(child);
                    child.kind = Kind::Scale;
                    child.delay = half + 0.1f;
                    child.start = glm::vec3(1.5f);
                    child.end = glm::vec3(1.0f);
                    plain.push_back(child);
                    continue;
                }
                default:
                    continue;  // the sequence's other children
            }
            plain.push_back(p);
        }
        // First frames: tweens read their start values.
        FrameDriver::StepFrames(2, kDelta);
    }
    ~World() { Platform::Reset(); }

    int tweens;
    std::vector<float> values;
    std::vector<PlainTween> plain;
};

// The world of a size, made when first asked for (the one before is
// dropped: the benchmarks run size by size); main drops the last one before
// the platform's statics go.
std::unique_ptr<World> g_world;

World& Shared(int count) {
    std::unique_ptr<World>& world = g_world;
    if (!world || world->tweens != count) {
        world.reset();
        world = std::make_unique<World>(count);
    }
    return *world;
}

template <class Frame>
void RunFrames(benchmark::State& state, int count, Frame frame) {
    World& world = Shared(count);
    const int frames = FramesPerIteration(count);
    for (int f = 0; f < frames; ++f) frame(world);  // warm
    long long allocations = 0;
    long long steps = 0;
    for (auto _ : state) {
        const long long before = bench::AllocationCount();
        for (int f = 0; f < frames; ++f) frame(world);
        allocations += bench::AllocationCount() - before;
        steps += static_cast<long long>(frames) * count;
    }
    state.counters["tweens"] = count;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) * count / static_cast<double>(std::max(steps, 1LL));
    // Seconds per tween step (shown as ns).
    state.counters["time_per_tween"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

std::string Name(const char* what, int count) { return std::string("BM_") + what + "_" + std::to_string(count); }

bool RegisterAll() {
    for (int count : kSizes) {
        benchmark::RegisterBenchmark(Name("TweenUpdate", count).c_str(),
                                     [count](benchmark::State& state) {
                                         RunFrames(state, count, [](World&) { Tweens::Update(kDelta, kDelta); });
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kIterations);
        benchmark::RegisterBenchmark(Name("PlainTweens", count).c_str(),
                                     [count](benchmark::State& state) {
                                         RunFrames(state, count, [](World& w) {
                                             StepPlain(w.plain, kDelta);
                                             benchmark::DoNotOptimize(w.plain.data());
                                         });
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kIterations);
        // Whole frames, for the frame's allocations (the tweens are most of it).
        benchmark::RegisterBenchmark(
            Name("TweenFrames", count).c_str(),
            [count](benchmark::State& state) { RunFrames(state, count, [](World&) { FrameDriver::Step(kDelta); }); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kIterations);
        bench::ReportRow(Thousands(count) + " running tweens against plain structs", Name("TweenUpdate", count),
                         Name("PlainTweens", count), "3", "allocs_per_frame", "0");
    }
    // The same tween steps an iteration at every size: the ratio is the cost per tween's.
    for (int count : {5000, 50000})
        bench::ReportRow("cost per tween, " + Thousands(count) + " running tweens against 500",
                         Name("TweenUpdate", count), Name("TweenUpdate", 500), "1.5");
    return true;
}
const bool kRegistered = RegisterAll();

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    g_world.reset();
    for (int count : kSizes) {
        double ours = 0;
        double plain = 0;
        if (reporter.Times(Name("TweenUpdate", count) + "/iterations:" + std::to_string(kIterations),
                           Name("PlainTweens", count) + "/iterations:" + std::to_string(kIterations), ours, plain))
            std::printf("%s tweens: ours %.2f ns per tween, plain %.2f ns, ratio %.2f (target at most 3)\n",
                        Thousands(count).c_str(), ours * 1e6 / kStepsPerIteration, plain * 1e6 / kStepsPerIteration,
                        ours / plain);
    }
    benchmark::Shutdown();
    return 0;
}
