// 100 animators on the sample humanoid controller, each with two layers and
// a current state per layer with its clip updaters (layer 0 speaks, with two
// step callbacks and an update watcher; the legs layer walks), for 600
// frames: the states' updates and the animators' step, as a frame runs them.
// Beside it, in the same run, the same work over plain structs: the same
// controller's states, clips and transitions copied into arrays, two layers
// per unit stepped as the animator steps them (the cross-fades into
// speaking and walking, each state's time through its clip's length and
// speed, the transition lists evaluated), and per unit the speaking state's
// updaters (the step callbacks at their times in each loop, the watcher)
// called through std::function, the walking state with none. Heap
// allocations are counted during the animated frames: there must be none.
#include "platform/animation/animator.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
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
constexpr double kTargetRatio = 5.0;

const bool kRow =
    bench::ReportRow("100 animators, 600 frames", "BM_AnimatedFrames", "BM_PlainFrames", "5", "allocs_per_frame", "0");

// ---------------------------------------------------------------- plain

// The controller as plain arrays: per layer its states, each with its
// clip's length and looping, its speed and speed parameter and its
// transitions, and the any-state transitions.
struct PlainCondition {
    Engine::AnimatorConditionMode mode;
    int parameter;
    float threshold;
};
struct PlainTransition {
    int destination;
    bool hasExitTime;
    float exitTime;
    bool hasFixedDuration;
    float duration;
    float offset;
    std::vector<PlainCondition> conditions;
};
struct PlainState {
    int nameHash;
    int fullPathHash;
    float speed;
    int speedParameter;
    float length;
    bool looping;
    std::vector<PlainTransition> transitions;
};
struct PlainLayerStates {
    std::vector<PlainState> states;
    std::vector<PlainTransition> anyState;
};

std::vector<PlainTransition> PlainTransitions(const std::vector<Engine::AnimatorStateTransition>& from) {
    std::vector<PlainTransition> out;
    for (const Engine::AnimatorStateTransition& t : from) {
        PlainTransition p{t.destinationIndex, t.hasExitTime, t.exitTime, t.hasFixedDuration, t.duration, t.offset, {}};
        for (const Engine::AnimatorCondition& c : t.conditions)
            p.conditions.push_back({c.mode, c.parameterIndex, c.threshold});
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<PlainLayerStates> PlainController(const Engine::AnimatorController& controller) {
    std::vector<PlainLayerStates> layers;
    for (const Engine::AnimatorControllerLayer& layer : controller.layers) {
        PlainLayerStates plain;
        for (const Engine::AnimatorState& state : layer.states) {
            const Engine::AnimationClip* clip = controller.ClipAt(state.clipIndex);
            plain.states.push_back({state.nameHash, state.fullPathHash, state.speed, state.speedParameterIndex,
                                    clip != nullptr ? clip->length : 0.0f, clip != nullptr && clip->isLooping,
                                    PlainTransitions(state.transitions)});
        }
        plain.anyState = PlainTransitions(layer.anyStateTransitions);
        layers.push_back(std::move(plain));
    }
    return layers;
}

// One animator: per layer the current and next state with their times,
// stepped as Animator steps them.
struct PlainAnimator {
    struct Instance {
        int state = -1;
        float normalizedTime = 0;
    };
    struct Layer {
        Instance current;
        Instance next;
        bool inTransition = false;
        float transitionDuration = 0;
        float transitionTime = 0;
        int requested = -1;         // a cross-fade in fixed time asked, applied at the next step
        float requestedOffset = 0;  // seconds into the state's clip
        float requestedDuration = 0;
    };

    const std::vector<PlainLayerStates>* states = nullptr;
    std::vector<float> parameters;
    std::array<Layer, 2> layers;

    const PlainState& StateOf(int layer, int state) const {
        return (*states)[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    }
    // The state that counts: the next one during a transition.
    const Instance& Playing(int layer) const {
        const Layer& l = layers[static_cast<std::size_t>(layer)];
        return l.inTransition ? l.next : l.current;
    }
    void StartTransition(int layer, int state, float offset, float duration) {
        Layer& l = layers[static_cast<std::size_t>(layer)];
        if (l.current.state < 0 || !(duration > 0.0f)) {
            l.current = Instance{state, offset};
            l.inTransition = false;
            return;
        }
        l.next = Instance{state, offset};
        l.inTransition = true;
        l.transitionDuration = duration;
        l.transitionTime = 0;
    }
    void Advance(int layer, Instance& instance, float delta) const {
        const PlainState& s = StateOf(layer, instance.state);
        float rate = s.speed;
        if (s.speedParameter >= 0) rate *= parameters[static_cast<std::size_t>(s.speedParameter)];
        const float step = delta * rate;
        if (s.length > 0.0f)
            instance.normalizedTime += step / s.length;
        else if (step > 0.0f && instance.normalizedTime < 1.0f)
            instance.normalizedTime = 1.0f;
    }
    bool Passes(int layer, const PlainTransition& t, float previousTime) const {
        if (t.hasExitTime) {
            const Instance& current = layers[static_cast<std::size_t>(layer)].current;
            const float now = current.normalizedTime;
            const bool reached =
                t.exitTime >= 1.0f || !StateOf(layer, current.state).looping
                    ? now >= t.exitTime
                    : now - std::floor(now) >= t.exitTime || std::floor(now) > std::floor(previousTime);
            if (!reached) return false;
        }
        for (const PlainCondition& c : t.conditions) {
            const float value = parameters[static_cast<std::size_t>(c.parameter)];
            const bool holds = c.mode == Engine::AnimatorConditionMode::If        ? value != 0
                               : c.mode == Engine::AnimatorConditionMode::IfNot   ? value == 0
                               : c.mode == Engine::AnimatorConditionMode::Greater ? value > c.threshold
                               : c.mode == Engine::AnimatorConditionMode::Less    ? value < c.threshold
                               : c.mode == Engine::AnimatorConditionMode::Equals  ? value == c.threshold
                                                                                  : value != c.threshold;
            if (!holds) return false;
        }
        return true;
    }
    void Take(int layer, const PlainTransition& t) {
        const float duration = t.hasFixedDuration ? t.duration : t.duration * StateOf(layer, t.destination).length;
        StartTransition(layer, t.destination, t.offset, duration);
    }
    void EvaluateTransitions(int layer, float previousTime) {
        const PlainLayerStates& authored = (*states)[static_cast<std::size_t>(layer)];
        const int current = layers[static_cast<std::size_t>(layer)].current.state;
        for (const PlainTransition& t : authored.anyState)
            if (t.destination != current && Passes(layer, t, previousTime)) return Take(layer, t);
        for (const PlainTransition& t : StateOf(layer, current).transitions)
            if (Passes(layer, t, previousTime)) return Take(layer, t);
    }
    void Step(float delta) {
        for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
            Layer& l = layers[static_cast<std::size_t>(layer)];
            if (l.requested >= 0) {
                const float length = StateOf(layer, l.requested).length;
                StartTransition(layer, l.requested, length > 0.0f ? l.requestedOffset / length : 0.0f,
                                l.requestedDuration);
                l.requested = -1;
            }
            if (l.current.state < 0) continue;
            float previousTime = l.current.normalizedTime;
            Advance(layer, l.current, delta);
            if (l.inTransition) {
                const float nextPrevious = l.next.normalizedTime;
                Advance(layer, l.next, delta);
                l.transitionTime += delta;
                if (l.transitionTime >= l.transitionDuration) {
                    l.current = l.next;
                    l.next = Instance{};
                    l.inTransition = false;
                    previousTime = nextPrevious;
                }
            }
            if (!l.inTransition) EvaluateTransitions(layer, previousTime);
        }
    }
};

// A state's clip updater: called with the playing state's time while it is
// the state with this hash.
struct PlainUpdater {
    int hash;
    std::function<void(float)> onUpdated;
};

// The speaking state: its updaters, last added first, and its step
// callbacks, each called once a loop when the time within the loop reaches
// its own (those a loop left are called when it ends).
struct PlainSpeaking {
    PlainAnimator* animator = nullptr;
    int layer = 0;
    std::vector<PlainUpdater> updaters;
    std::vector<std::pair<float, std::function<void()>>> steps;
    std::vector<int> pending;
    int cycle = 0;
    bool observed = false;

    void Update() {
        for (std::size_t i = updaters.size(); i-- > 0;) {
            const PlainUpdater& updater = updaters[i];
            const PlainAnimator::Instance& playing = animator->Playing(layer);
            if (playing.state < 0) continue;
            const PlainState& state = animator->StateOf(layer, playing.state);
            if (updater.hash == state.fullPathHash || updater.hash == state.nameHash)
                updater.onUpdated(playing.normalizedTime);
        }
    }
    void Refill() {
        pending.clear();
        for (std::size_t i = 0; i < steps.size(); ++i) pending.push_back(static_cast<int>(i));
    }
    void Fire(float withinLoop) {
        for (std::size_t i = pending.size(); i-- > 0;) {
            const auto& step = steps[static_cast<std::size_t>(pending[i])];
            if (withinLoop < 1.0f && step.first > withinLoop) continue;
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
            step.second();
        }
    }
    void OnStepsUpdated(float normalizedTime) {
        if (!std::isfinite(normalizedTime)) return;
        const int now = static_cast<int>(normalizedTime);
        if (!observed) {
            observed = true;
            if (now != cycle) Refill();
            cycle = now;
        } else if (now > cycle) {
            Fire(1.0f);
            Refill();
            cycle = now;
        } else if (now < cycle) {
            Refill();
            cycle = now;
        }
        Fire(normalizedTime - static_cast<float>(now));
    }
};

struct PlainUnit {
    PlainAnimator animator;
    PlainSpeaking upper;
};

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
        plainStates = PlainController(*controller);
        plain.resize(kUnits);
        const int speaking = Units::AnimatorStateNames::Hash(Units::AnimatorStateNames::Speaking);
        const int walking = Units::AnimatorStateNames::Hash(Units::AnimatorStateNames::Walking);
        for (PlainUnit& unit : plain) {
            PlainAnimator& a = unit.animator;
            a.states = &plainStates;
            for (const Engine::AnimatorControllerParameter& p : controller->parameters)
                a.parameters.push_back(p.defaultFloat);
            for (std::size_t layer = 0; layer < a.layers.size(); ++layer)
                a.layers[layer].current.state = controller->layers[layer].defaultStateIndex;
            a.layers[0].requested = controller->FindState(0, speaking);
            a.layers[0].requestedDuration = 0.25f;
            a.layers[1].requested = controller->FindState(1, walking);
            a.layers[1].requestedDuration = 0.25f;
            unit.upper.animator = &a;
            unit.upper.steps = {{0.25f, [this] { ++plainSteps; }}, {0.75f, [this] { ++plainSteps; }}};
            unit.upper.Refill();
            PlainSpeaking* upper = &unit.upper;
            unit.upper.updaters.push_back({speaking, [upper](float t) { upper->OnStepsUpdated(t); }});
            unit.upper.updaters.push_back({speaking, [this](float t) { plainWatched += t; }});
        }
        Frame();  // the requests of the entries
        PlainFrame();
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
    // The same frame over the plain units: the states' updates, then the
    // animators' step.
    void PlainFrame() {
        for (PlainUnit& unit : plain) unit.upper.Update();
        for (PlainUnit& unit : plain) unit.animator.Step(kDelta);
    }

    std::vector<Unit> units;
    std::vector<PlainLayerStates> plainStates;
    std::vector<PlainUnit> plain;
    long steps = 0;
    double watched = 0;
    long plainSteps = 0;
    double plainWatched = 0;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// The most allocations per frame over the animated runs.
double g_allocationsPerFrame = -1;

void BM_AnimatedFrames(benchmark::State& state) {
    Fixture& f = Shared();
    bench::FrameCost cost = bench::MeasureFrames(state, kFrames, [&f] { f.Frame(); });
    g_allocationsPerFrame = std::max(g_allocationsPerFrame, cost.allocationsPerFrame);
    benchmark::DoNotOptimize(f.steps);
}
BENCHMARK(BM_AnimatedFrames)->Unit(benchmark::kMillisecond);

void BM_PlainFrames(benchmark::State& state) {
    Fixture& f = Shared();
    bench::MeasureFrames(state, kFrames, [&f] { f.PlainFrame(); });
    benchmark::DoNotOptimize(f.plainSteps);
}
BENCHMARK(BM_PlainFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    benchmark::Shutdown();
    // The medians over the repetitions (the figures the report reads), in
    // milliseconds per run of kFrames frames.
    double animated = 0;
    double plain = 0;
    if (reporter.Times("BM_AnimatedFrames", "BM_PlainFrames", animated, plain)) {
        const double ratio = animated / plain;
        std::printf("animated frame %.0f ns, plain frame %.0f ns (baseline, same run): ratio %.2f (target <= %.0f)\n",
                    animated * 1e6 / kFrames, plain * 1e6 / kFrames, ratio, kTargetRatio);
        std::printf("allocations per animated frame: %.2f (target 0)\n", g_allocationsPerFrame);
        if (g_allocationsPerFrame != 0) return 1;
    }
    return 0;
}
