/*
 * Steps animators through the states of their controller's layers, once a frame from a shared hook
 * or singly through Step. Play and cross-fade calls only leave a request on a layer; the next step
 * applies it, advances the running instances, ends a finished transition and, outside a
 * transition, looks for a new one. Parameter values and layer states are indexed like the bound
 * controller's own lists, so Bind has to size them before such an index is used. State starts are
 * queued in a shared system, and behaviours hear of them only after the stepping.
 */
#include "platform/animation/animator.hpp"

#include <cmath>
#include <string>

#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

// A state instance whose behaviours are to be told that it started.
struct PendingEnter {
    // Held as Refs because behaviours run later than the queuing: CallQueuedEnters looks both up
    // again and skips the entry when either gives null.
    Ref<Animator> animator;
    Ref<AnimatorController> controller;
    int layer = 0;
    int state = 0;
    // Taken when the entry is queued, so the behaviour sees the time its state had at the end of
    // that step, whatever earlier behaviours did to the animator since.
    AnimatorStateInfo info;
};

struct AnimatorSystem {
    // Raw pointers, kept valid by OnDisable and the destructor, which take the animator out.
    std::vector<Animator*> enabled;
    int hookId = 0;
    // Kept between frames, so queuing allocates nothing once it held its most.
    std::vector<PendingEnter> enters;
    bool steppingAll = false;
};

// The reset is registered once, on the first call. It sets hookId back to 0, which lets a later
// Install add the hook again.
AnimatorSystem& System() {
    static AnimatorSystem system;
    static const bool registered = StaticReset::Register([] {
        system.enabled.clear();
        system.enters.clear();
        system.steppingAll = false;
        system.hookId = 0;  // the driver's hooks are dropped by its own reset
    });
    (void)registered;
    return system;
}

// Gives parameters() something to return by reference when no controller can play.
const std::vector<AnimatorControllerParameter>& NoParameters() {
    static const std::vector<AnimatorControllerParameter> none;
    return none;
}

std::string ControllerName(const RuntimeAnimatorController* controller) {
    return controller == nullptr ? std::string("(none)") : "\"" + controller->name() + "\"";
}

// "Animator \"<object>\": <what>: " for error lines.
std::string Where(const Animator& animator, const char* what) {
    const GameObject* object = animator.gameObject();
    return "Animator \"" + (object != nullptr ? object->name() : std::string()) + "\": " + what + ": ";
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void Animator::Install() {
    AnimatorSystem& s = System();
    // A nonzero id means the hook is in place; a second hook would step the animators twice a
    // frame.
    if (s.hookId != 0) return;
    s.hookId = FrameDriver::AddHook(FrameHook::Update, 100, [] { StepAll(Time::deltaTime()); });
}

void Animator::StepAll(float deltaTime) {
    // Steps call nothing outside the animators (state behaviours are called
    // after the walk), so the list cannot change during the walk.
    AnimatorSystem& s = System();
    s.steppingAll = true;
    for (Animator* animator : s.enabled) animator->StepLayers(deltaTime);
    s.steppingAll = false;
    CallQueuedEnters();
}

void Animator::CallQueuedEnters() {
    AnimatorSystem& s = System();
    // A behaviour may step or destroy animators, so the queue is walked by
    // index and may grow meanwhile.
    for (std::size_t i = 0; i < s.enters.size(); ++i) {
        // Copied out of the queue, since a behaviour that steps an animator can make the vector
        // grow and move its elements, which would leave a reference dangling.
        PendingEnter enter = s.enters[i];
        Animator* animator = enter.animator.Get();
        AnimatorController* base = enter.controller.Get();
        if (animator == nullptr || base == nullptr) continue;
        const auto& layers = base->layers;
        // The stored indices are checked against the controller's lists as they are now, not as
        // they were at queuing.
        if (enter.layer < 0 || enter.layer >= static_cast<int>(layers.size())) continue;
        const auto& states = layers[static_cast<std::size_t>(enter.layer)].states;
        if (enter.state < 0 || enter.state >= static_cast<int>(states.size())) continue;
        const auto& behaviours = states[static_cast<std::size_t>(enter.state)].behaviours;
        for (std::size_t b = 0; b < behaviours.size(); ++b) {
            // Tested before each behaviour, because the one before it may have destroyed the
            // animator or given it another controller; the state's remaining behaviours are then
            // dropped.
            if (!enter.animator || animator->bound_.Get() != base) break;
            StateMachineBehaviour* behaviour = behaviours[b].Get();
            if (behaviour == nullptr) continue;
            Log::Guarded("OnStateEnter", [&] { behaviour->OnStateEnter(*animator, enter.info, enter.layer); });
        }
    }
    s.enters.clear();
}

// Queues an instance only while its `entered` flag is unset. A new Instance starts with the flag
// unset, so restarting the same state is told again, while a next instance that becomes current is
// copied with its flag and is not told twice.
void Animator::QueueEnters(const Bound& b) {
    auto queue = [&](int layer, Instance& instance) {
        if (instance.state < 0 || instance.entered) return;
        // Set before the test for behaviours, so a state without them is looked up once and not at
        // every step.
        instance.entered = true;
        if (StateOf(b, layer, instance.state).behaviours.empty()) return;
        System().enters.push_back(
            {Ref<Animator>(this), Ref<AnimatorController>(b.base), layer, instance.state, InfoOf(b, layer, instance)});
    };
    for (int layer = 0; layer < layerCount(); ++layer) {
        Layer& l = layers_[static_cast<std::size_t>(layer)];
        queue(layer, l.current);
        if (l.inTransition) queue(layer, l.next);
    }
}

void Animator::Awake() { Bind(); }

void Animator::OnEnable() {
    // A registered animator is not added twice, which would step it twice a frame.
    if (registryIndex_ >= 0) return;
    AnimatorSystem& s = System();
    registryIndex_ = static_cast<int>(s.enabled.size());
    s.enabled.push_back(this);
}

void Animator::OnDisable() {
    if (registryIndex_ < 0) return;
    AnimatorSystem& s = System();
    auto index = static_cast<std::size_t>(registryIndex_);
    // The slot is compared with this animator because a static reset empties the list while
    // registryIndex_ keeps its old value.
    if (index < s.enabled.size() && s.enabled[index] == this) {
        // Removes without shifting: the last entry takes the freed slot and learns its new index.
        // With A, B, C listed, disabling A leaves C, B, and C's index goes from 2 to 0. The order
        // of stepping is therefore not the order of enabling.
        s.enabled[index] = s.enabled.back();
        s.enabled[index]->registryIndex_ = registryIndex_;
        s.enabled.pop_back();
    }
    // Has to come after the swap: when this animator is itself the last entry, the lines above
    // write its old index back.
    registryIndex_ = -1;
}

// Takes the raw pointer out of the list; after an earlier OnDisable the index is -1 and the call
// does nothing.
Animator::~Animator() { OnDisable(); }

// ---------------------------------------------------------------- binding

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorController* value) {
    controller = value;
    Bind();
}

void Animator::Bind() {
    AnimatorController* base = controller ? controller->BaseController() : nullptr;
    // The same authored controller underneath, as when an override controller is swapped in, keeps
    // parameters, times and pending requests. With no base the code goes on, so that old layers
    // and values are cleared.
    if (base != nullptr && bound_.Get() == base) return;
    bound_ = base;
    layers_.clear();
    values_.clear();
    if (base == nullptr) return;
    values_.resize(base->parameters.size());
    for (std::size_t i = 0; i < base->parameters.size(); ++i) {
        const AnimatorControllerParameter& p = base->parameters[i];
        values_[i].f = p.defaultFloat;
        values_[i].i = p.defaultInt;
        // A trigger starts unset even when its authored default is true; otherwise a transition
        // could take it without a SetTrigger.
        values_[i].b = p.type != AnimatorControllerParameterType::Trigger && p.defaultBool;
    }
    layers_.resize(base->layers.size());
    for (std::size_t l = 0; l < base->layers.size(); ++l) {
        layers_[l].weight = base->layers[l].defaultWeight;
        // The instance's `entered` flag is still unset, so the first step queues the default
        // state's behaviours.
        layers_[l].current.state = base->layers[l].defaultStateIndex;
    }
}

// ---------------------------------------------------------------- parameters

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    Bound b = Playing();
    return b ? b.base->parameters : NoParameters();
}

// Turns a name hash into an index valid for both the controller's parameters and values_, or -1.
// The type rule works one way: asking for a Bool accepts a Trigger, but asking for a Trigger
// refuses a Bool. A null `what` suppresses the warning.
int Animator::ParameterOf(int id, AnimatorControllerParameterType type, const char* what) const {
    AnimatorController* base = Playing().base;
    int index = base != nullptr ? base->FindParameter(id) : -1;
    if (index >= 0) {
        AnimatorControllerParameterType actual = base->parameters[static_cast<std::size_t>(index)].type;
        // Triggers are bools that transitions reset.
        if (actual == type ||
            (type == AnimatorControllerParameterType::Bool && actual == AnimatorControllerParameterType::Trigger))
            return index;
    }
    if (what != nullptr)
        Log::Warning(Where(*this, what) + "controller " + ControllerName(controller.Get()) +
                     (index < 0 ? " has no parameter with hash " + std::to_string(id)
                                : ": the parameter " + base->parameters[static_cast<std::size_t>(index)].name +
                                      " is of another type"));
    return -1;
}

void Animator::SetFloat(int id, float value) {
    int i = ParameterOf(id, AnimatorControllerParameterType::Float, "SetFloat");
    if (i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}
float Animator::GetFloat(int id) const {
    int i = ParameterOf(id, AnimatorControllerParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    int i = ParameterOf(id, AnimatorControllerParameterType::Int, "SetInteger");
    if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}
int Animator::GetInteger(int id) const {
    int i = ParameterOf(id, AnimatorControllerParameterType::Int, "GetInteger");
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
void Animator::SetBool(int id, bool value) {
    int i = ParameterOf(id, AnimatorControllerParameterType::Bool, "SetBool");
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}
bool Animator::GetBool(int id) const {
    int i = ParameterOf(id, AnimatorControllerParameterType::Bool, "GetBool");
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
void Animator::SetTrigger(int id) {
    int i = ParameterOf(id, AnimatorControllerParameterType::Trigger, "SetTrigger");
    // Stays set across steps until a transition with it among its conditions is taken, or
    // ResetTrigger or SetBool clears it.
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(int id) {
    int i = ParameterOf(id, AnimatorControllerParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}

// ---------------------------------------------------------------- requests

void Animator::Ask(int stateHash, int layer, const Request& request, const char* what) {
    // Checks the request and resolves its state now, but leaves the playing to the next step. A
    // layer has one request slot, so a Play followed by a CrossFade on that layer before a step
    // leaves just the CrossFade. A refused request returns before the slot is written and leaves
    // an earlier one pending.
    AnimatorController* base = Playing().base;
    if (base == nullptr) {
        Log::Error(Where(*this, what) + "no controller to play");
        return;
    }
    if (layer == -1) {
        // Finding the state sets `layer`, which also ends the loop, so the lowest layer that has
        // it wins.
        for (int l = 0; l < layerCount() && layer < 0; ++l)
            if (base->FindState(l, stateHash) >= 0) layer = l;
        if (layer < 0) {
            Log::Error(Where(*this, what) + "controller " + ControllerName(controller.Get()) +
                       " has no state with hash " + std::to_string(stateHash));
            return;
        }
    }
    if (layer < 0 || layer >= layerCount()) {
        Log::Error(Where(*this, what) + "controller " + ControllerName(controller.Get()) + " has no layer " +
                   std::to_string(layer));
        return;
    }
    int state = base->FindState(layer, stateHash);
    if (state < 0) {
        Log::Error(Where(*this, what) + "controller " + ControllerName(controller.Get()) + " has no state with hash " +
                   std::to_string(stateHash) + " on layer " + base->layers[static_cast<std::size_t>(layer)].name);
        return;
    }
    Request r = request;
    r.state = state;
    layers_[static_cast<std::size_t>(layer)].request = r;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Ask(stateHash, layer, Request{RequestKind::Play, -1, normalizedTime, 0}, "Play");
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
    // The offset goes into the request's `time` and the duration into its `duration`, the reverse
    // of the parameter order.
    Ask(stateHash, layer, Request{RequestKind::CrossFade, -1, normalizedTimeOffset, normalizedTransitionDuration},
        "CrossFade");
}

void Animator::CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer, float fixedTimeOffset) {
    // Both values are seconds here; Apply turns the offset into normalized time once it knows the
    // state's length.
    Ask(stateHash, layer, Request{RequestKind::CrossFadeInFixedTime, -1, fixedTimeOffset, fixedTransitionDuration},
        "CrossFadeInFixedTime");
}

// ---------------------------------------------------------------- reads

bool Animator::IsLooping(const Bound& b, int layer, int state) {
    // A state without a clip counts as not looping, so Passes compares its exit time with the
    // whole normalized time.
    if (!b || state < 0) return false;
    const AnimationClip* clip = ClipOf(b, StateOf(b, layer, state).clipIndex);
    return clip != nullptr && clip->isLooping;
}

bool Animator::HasState(int layer, int stateHash) const {
    Bound b = Playing();
    return b && b.base->FindState(layer, stateHash) >= 0;
}

float Animator::GetStateLength(int stateHash, int layer) const {
    Bound b = Playing();
    if (!b) return 0.0f;
    // An unknown state comes back as a negative index, for which LengthOf gives 0.
    return LengthOf(b, layer, b.base->FindState(layer, stateHash));
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        Log::Error(Where(*this, "SetLayerWeight") + "controller " + ControllerName(controller.Get()) +
                   " has no layer " + std::to_string(layer));
        return;
    }
    // Only kept for GetLayerWeight; stepping does not read it.
    layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// ---------------------------------------------------------------- stepping

void Animator::StartTransition(int layer, int state, float offset, float duration) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    // Written as a negated comparison so that a NaN duration also switches at once. `next` keeps
    // its old content then, which does no harm, as it is read only while inTransition is set.
    if (l.current.state < 0 || !(duration > 0.0f)) {
        l.current = Instance{state, offset};
        l.inTransition = false;
        return;
    }
    // During a running transition this drops the old next instance and starts the clock again.
    // Fading from A to B and then asking for C leaves A as current, C as next and a transition
    // time of 0.
    l.next = Instance{state, offset};
    l.inTransition = true;
    l.transitionDuration = duration;
    l.transitionTime = 0;
}

void Animator::Apply(const Bound& b, int layer, const Request& request) {
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    switch (request.kind) {
        case RequestKind::None:
            return;
        case RequestKind::Play:
            if (request.time != kNoTime) {
                // A given time makes a new instance even of the state already playing, so its
                // behaviours are told again.
                l.current = Instance{request.state, request.time};
            } else if (l.inTransition && l.next.state == request.state) {
                // Tested before the current state, which matters when a state fades into itself:
                // with current at 0.8 and next at 0.1 in the same state, Play goes on at 0.1.
                l.current = l.next;
            } else if (l.current.state != request.state) {
                l.current = Instance{request.state, 0.0f};
            }
            l.inTransition = false;
            return;
        case RequestKind::CrossFade:
            // A share of 0.25 of a state 2 seconds long gives 0.5 seconds. A state of length 0
            // gives a duration of 0, and the switch is immediate.
            StartTransition(layer, request.state, request.time, request.duration * LengthOf(b, layer, request.state));
            return;
        case RequestKind::CrossFadeInFixedTime: {
            float length = LengthOf(b, layer, request.state);
            // Seconds become normalized time: an offset of 0.5 in a 2 second clip starts at 0.25.
            // Length 0 would divide by zero, so it starts at 0.
            StartTransition(layer, request.state, length > 0.0f ? request.time / length : 0.0f, request.duration);
            return;
        }
    }
}

void Animator::Advance(const Bound& b, int layer, Instance& instance, float delta) {
    const AnimatorState& s = StateOf(b, layer, instance.state);
    float rate = s.speed;
    // The float parameter multiplies the authored speed, so a value of 0 holds the state and a
    // negative one runs it backwards.
    if (s.speedParameterIndex >= 0) rate *= values_[static_cast<std::size_t>(s.speedParameterIndex)].f;
    float step = delta * rate;
    float length = LengthOf(b, layer, instance.state);
    // With a delta of 0.1, a rate of 2 and a length of 4 seconds, the time grows by 0.2 / 4 =
    // 0.05. Without a length the time jumps to 1, but only when the step is positive, so a held
    // animator does not finish such states; a time already past 1 stays.
    if (length > 0.0f)
        instance.normalizedTime += step / length;
    else if (step > 0.0f && instance.normalizedTime < 1.0f)
        instance.normalizedTime = 1.0f;
}

bool Animator::Holds(const Bound& b, const AnimatorCondition& c) const {
    const Value& v = values_[static_cast<std::size_t>(c.parameterIndex)];
    bool isInt =
        b.base->parameters[static_cast<std::size_t>(c.parameterIndex)].type == AnimatorControllerParameterType::Int;
    // Thresholds are floats, so an Int parameter is converted before comparing. Bool and Trigger
    // values are read through If and IfNot from `b`.
    float number = isInt ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v.b;
        case AnimatorConditionMode::IfNot:
            return !v.b;
        case AnimatorConditionMode::Greater:
            return number > c.threshold;
        case AnimatorConditionMode::Less:
            return number < c.threshold;
        case AnimatorConditionMode::Equals:
            // An exact comparison: a Float parameter has to hold precisely the threshold.
            return number == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return number != c.threshold;
    }
    return false;
}

// Decides without changing anything, so a trigger whose transition still waits for its exit time
// stays set. A transition with neither exit time nor conditions passes as soon as it is evaluated.
bool Animator::Passes(const Bound& b, int layer, const AnimatorStateTransition& t, float previousTime) const {
    if (t.hasExitTime) {
        const Instance& current = layers_[static_cast<std::size_t>(layer)].current;
        float now = current.normalizedTime;
        bool reached = false;
        if (t.exitTime >= 1.0f || !IsLooping(b, layer, current.state)) {
            reached = now >= t.exitTime;
        } else {
            // The second test catches a step over the loop's end. With an exit time of 0.9, going
            // from 0.85 to 1.05 leaves 0.05 within the loop, which is below 0.9, yet the whole
            // part grew from 0 to 1, so the exit time counts as reached.
            reached = now - std::floor(now) >= t.exitTime || std::floor(now) > std::floor(previousTime);
        }
        if (!reached) return false;
    }
    for (const AnimatorCondition& c : t.conditions)
        if (!Holds(b, c)) return false;
    return true;
}

void Animator::Take(const Bound& b, int layer, const AnimatorStateTransition& t) {
    // Triggers are reset here, during the step, so a later layer waiting for the same trigger no
    // longer sees it. Plain bools keep their value.
    for (const AnimatorCondition& c : t.conditions)
        if (b.base->parameters[static_cast<std::size_t>(c.parameterIndex)].type ==
            AnimatorControllerParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameterIndex)].b = false;
    // A duration that is not fixed is a share of the destination's length, not of the state being
    // left.
    float duration = t.hasFixedDuration ? t.duration : t.duration * LengthOf(b, layer, t.destinationIndex);
    StartTransition(layer, t.destinationIndex, t.offset, duration);
}

void Animator::EvaluateTransitions(const Bound& b, int layer, float previousTime) {
    const AnimatorControllerLayer& authored = b.base->layers[static_cast<std::size_t>(layer)];
    int current = layers_[static_cast<std::size_t>(layer)].current.state;
    for (const AnimatorStateTransition& t : authored.anyStateTransitions) {
        // Without the skip, an any-state transition whose bool stays true would restart its own
        // destination again and again.
        if (t.destinationIndex == current || !Passes(b, layer, t, previousTime)) continue;
        Take(b, layer, t);
        // At most one transition is taken per layer and step; after an immediate switch, the new
        // state's own transitions wait for the next step.
        return;
    }
    // Needs a current state; StepLayers leaves layers without one before it gets here.
    for (const AnimatorStateTransition& t : authored.states[static_cast<std::size_t>(current)].transitions) {
        if (!Passes(b, layer, t, previousTime)) continue;
        Take(b, layer, t);
        return;
    }
}

void Animator::Step(float deltaTime) {
    StepLayers(deltaTime);
    // While StepAll walks the list, the queue is left for it to empty at the end, so behaviours do
    // not run in the middle of the walk.
    if (!System().steppingAll) CallQueuedEnters();
}

void Animator::StepLayers(float deltaTime) {
    Bound b = Playing();
    if (!b) return;
    // Scales state times and the transition clock alike, so a `speed` of 0 also holds a running
    // transition.
    float delta = deltaTime * speed;
    for (int layer = 0; layer < layerCount(); ++layer) {
        Layer& l = layers_[static_cast<std::size_t>(layer)];
        if (l.request.kind != RequestKind::None) {
            Request request = l.request;
            // Cleared so that the request is applied in one step only.
            l.request = Request{};
            Apply(b, layer, request);
        }
        if (l.current.state < 0) continue;

        // Read after the request was applied, so a jump made by Play is not mistaken for crossing
        // a loop's end. The new instance still advances in this same step: a Play at 0 with a
        // delta of 0.1 on a 1 second clip shows 0.1 afterwards.
        float previousTime = l.current.normalizedTime;
        Advance(b, layer, l.current, delta);
        if (l.inTransition) {
            float nextPrevious = l.next.normalizedTime;
            Advance(b, layer, l.next, delta);
            l.transitionTime += delta;
            if (l.transitionTime >= l.transitionDuration) {
                // The next instance already advanced by the full delta, so no time is lost when it
                // takes over.
                l.current = l.next;
                l.next = Instance{};
                l.inTransition = false;
                // Passes compares whole loops of one instance, so the earlier time has to be that
                // of the instance now current. If it moved from 0.98 to 1.02 while the old source
                // stood at 5.2, keeping 5.2 would miss the crossing.
                previousTime = nextPrevious;
            }
        }
        // Tested again rather than in an else, so a transition that ended just now can be followed
        // by another in the same step.
        if (!l.inTransition) EvaluateTransitions(b, layer, previousTime);
    }
    // Runs after the layers have advanced, so the queued infos carry the times this step ended
    // with.
    QueueEnters(b);
}

}  // namespace Engine
