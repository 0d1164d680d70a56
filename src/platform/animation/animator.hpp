#pragma once
// Animator: plays an animator controller (animator_controller.hpp) headless:
// it keeps the time bookkeeping of the states of each layer, evaluates no
// pose and moves no bone.
//
// Binding. The controller is the component's field "controller" (content:
// {"$animation": "<path>"}) or SetRuntimeAnimatorController. When the
// animator wakes, and on every change, it binds the authored controller
// underneath: parameters take their defaults, layers their default weights
// and their default states at normalized time 0. A change to a controller
// over the same authored controller (the controller and its override
// controllers) keeps all of that: states go on at the normalized time they
// had, with the length of the clip now playing. While the assigned
// controller is destroyed nothing steps and the reads give empty infos.
//
// Time. Animators step once per frame after the per-frame callbacks and
// their hooks' tweens (FrameHook::Update, order 100; loop/frame_driver.hpp),
// by the frame's scaled delta time; a disabled animator holds its states.
// In a step, each layer first applies the last Play or cross-fade asked
// since the previous step (so a request shows in the frame after it was
// made), then advances its states: a state's normalized time grows by
// delta x `speed` x the state's speed x its speed parameter / its clip's
// length. Its integer part counts completed loops, also past 1 for a clip
// that does not loop. A state whose clip has length 0 (or no clip) reaches
// normalized time 1 at its first step with time running, and stays there.
//
// Transitions. A transition runs both states, the current (source) and the
// next (destination) instance, for its duration in seconds of animator time
// (delta x `speed`); when it ends the next instance becomes current. A
// normalized duration is a share of the destination state's length (the
// length of its clip). Every cross-fade makes a new instance of its target
// at its offset, also when the target is the current state: then current
// is the old instance and next the new one, each with its own time. A
// cross-fade asked during a transition keeps the current instance and
// replaces the next one; a cross-fade with a duration of 0 (or with no
// current state) switches at once.
//
// Play(hash, layer) without a time starts the state at 0 unless it is
// already the current state (it goes on) or the next state of the running
// transition (that instance becomes current with its time); either way a
// running transition ends. With a time it starts there.
//
// Controller transitions are evaluated on a layer that is not in
// transition, after its states advanced: first the layer's any-state
// transitions (skipping those into the current state), then the current
// state's, each list in order; the first whose exit time is reached and
// whose conditions hold starts, and consumes the triggers of its
// conditions. The exit time is reached, for an exit time of 1 or more or a
// clip that does not loop, once the normalized time is at or past it; for
// a looping clip and an exit time below 1, in every loop once the time
// within the loop is at or past it (also when a step crosses into the next
// loop).
//
// State behaviours (state_machine_behaviour.hpp): every start of a state
// instance on a layer (Play switching, a cross-fade or transition starting,
// a layer's default state at the first step) calls the OnStateEnter of the
// state's behaviours once the frame's animators have all stepped (or at
// the end of a Step called directly).
//
// Parameters: a trigger is a bool that the transition taking it resets
// (SetBool and GetBool also reach triggers).
//
// Errors: a request naming a layer out of range or a state its layer lacks
// is logged and plays nothing; setting or reading a parameter the
// controller lacks or of another type is logged and ignored (reads give
// 0 or false). Reads of a layer out of range give
// empty infos, false and 0 without a log. Layer -1 in Play and the
// cross-fades means the first layer that has the state.
//
// Graph: every animator has an animation graph of its own (graph(),
// animation_graph.hpp) where code can play another controller beside the
// assigned one and blend the two; headless the graph evaluates nothing and
// the states above step as they would without it.
#include <boost/describe/class.hpp>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/animation/animation_graph.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/animation/animator_hash.hpp"
#include "platform/animation/animator_state_info.hpp"
#include "platform/object/behaviour.hpp"

namespace Engine {

class Animator : public Behaviour {
public:
    // The fixed name hash of animator_hash.hpp.
    static constexpr int StringToHash(std::string_view name) { return AnimatorNameHash(name); }
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    float speed = 1.0f;  // playback speed; 0 holds the animation

    RuntimeAnimatorController* runtimeAnimatorController() const { return controller.Get(); }
    void SetRuntimeAnimatorController(RuntimeAnimatorController* value);

    // The bound controller's parameters (empty without one).
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    void Play(int stateHash, int layer = -1, float normalizedTime = kNoTime);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    // The reads below run for every state update of every unit each frame,
    // so they live here where their callers can inline them.
    bool IsInTransition(int layer) const {
        if (!Playing() || layer < 0 || layer >= layerCount()) return false;
        return layers_[static_cast<std::size_t>(layer)].inTransition;
    }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const {
        Bound b = Playing();
        if (!b || layer < 0 || layer >= layerCount()) return {};
        return InfoOf(b, layer, layers_[static_cast<std::size_t>(layer)].current);
    }
    // Empty when not in transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const {
        Bound b = Playing();
        if (!b || layer < 0 || layer >= layerCount()) return {};
        const Layer& l = layers_[static_cast<std::size_t>(layer)];
        return l.inTransition ? InfoOf(b, layer, l.next) : AnimatorStateInfo{};
    }
    bool HasState(int layer, int stateHash) const;
    // The length of the clip now playing in a state of a layer (0 when the
    // layer lacks the state).
    float GetStateLength(int stateHash, int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimationGraph& graph() { return graph_; }
    const AnimationGraph& graph() const { return graph_; }

    // Advances this animator by `deltaTime` seconds of game time (before
    // `speed`); the frame does it for every enabled animator.
    void Step(float deltaTime);
    // Engine use: steps every enabled animator (the frame hook).
    static void StepAll(float deltaTime);
    // Engine use: installs the frame hook (Platform::Initialize).
    static void Install();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Animator() override;

private:
    enum class RequestKind { None, Play, CrossFade, CrossFadeInFixedTime };
    struct Request {
        RequestKind kind = RequestKind::None;
        int state = -1;
        float time = 0;      // Play: normalized time (kNoTime: none); cross-fades: the offset
        float duration = 0;  // cross-fades
    };
    struct Instance {
        int state = -1;
        float normalizedTime = 0;
        bool entered = false;  // its state's behaviours were told
    };
    struct Layer {
        Instance current;
        Instance next;
        bool inTransition = false;
        float transitionDuration = 0;  // seconds
        float transitionTime = 0;
        float weight = 1;
        Request request;
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    // The bound controller and the assigned one, when they can play.
    struct Bound {
        AnimatorController* base = nullptr;
        RuntimeAnimatorController* controller = nullptr;
        explicit operator bool() const { return base != nullptr; }
    };

    // The bound controller when it can play (assigned, alive, same authored
    // controller), else none. An authored controller is its own base, so
    // only an override controller is asked for its base.
    Bound Playing() const {
        AnimatorController* base = bound_.Get();
        RuntimeAnimatorController* assigned = controller.Get();
        if (base == nullptr || assigned == nullptr) return {};
        if (assigned != base && assigned->BaseController() != base) return {};
        return Bound{base, assigned};
    }
    void Bind();
    void Ask(int stateHash, int layer, const Request& request, const char* what);
    int ParameterOf(int id, AnimatorControllerParameterType type, const char* what) const;
    static const AnimatorState& StateOf(const Bound& b, int layer, int state) {
        return b.base->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    }
    // The clip playing in place of the authored clip number `clipIndex`;
    // without overrides the authored controller answers, without a virtual
    // call.
    static const AnimationClip* ClipOf(const Bound& b, int clipIndex) {
        return b.controller == b.base ? b.base->ClipAt(clipIndex) : b.controller->ClipAt(clipIndex);
    }
    static float LengthOf(const Bound& b, int layer, int state) {
        if (!b || state < 0) return 0.0f;
        const AnimationClip* clip = ClipOf(b, StateOf(b, layer, state).clipIndex);
        if (clip == nullptr || !(clip->length > 0.0f) || !std::isfinite(clip->length)) return 0.0f;
        return clip->length;
    }
    static bool IsLooping(const Bound& b, int layer, int state);
    static AnimatorStateInfo InfoOf(const Bound& b, int layer, const Instance& instance) {
        if (!b || instance.state < 0) return {};
        const AnimatorState& s = StateOf(b, layer, instance.state);
        return AnimatorStateInfo{s.fullPathHash, s.nameHash, instance.normalizedTime,
                                 LengthOf(b, layer, instance.state)};
    }
    void Apply(const Bound& b, int layer, const Request& request);
    void StartTransition(int layer, int state, float offset, float duration);
    void Advance(const Bound& b, int layer, Instance& instance, float delta);
    void EvaluateTransitions(const Bound& b, int layer, float previousTime);
    bool Passes(const Bound& b, int layer, const AnimatorStateTransition& transition, float previousTime) const;
    bool Holds(const Bound& b, const AnimatorCondition& condition) const;
    void Take(const Bound& b, int layer, const AnimatorStateTransition& transition);
    void StepLayers(float deltaTime);
    // Queues the state behaviours of instances started since the last call.
    void QueueEnters(const Bound& b);
    static void CallQueuedEnters();

    Ref<RuntimeAnimatorController> controller;
    Ref<AnimatorController> bound_;
    std::vector<Layer> layers_;
    std::vector<Value> values_;
    AnimationGraph graph_;
    int registryIndex_ = -1;

    BOOST_DESCRIBE_CLASS(Animator, (), (speed), (), (controller))
};

}  // namespace Engine
