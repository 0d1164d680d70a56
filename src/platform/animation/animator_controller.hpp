#pragma once
// AnimatorController: an authored animator controller, the file
// content/animation/<path>.json of type "Engine.AnimatorController" (the
// content format of platform/resources/resources.hpp; other files and
// templates name it with {"$animation": "<path>"}). Its fields:
//
//   "parameters": [{"name": "Speed", "type": "Float" | "Int" | "Bool" | "Trigger",
//                   "defaultFloat": 0, "defaultInt": 0, "defaultBool": false}]
//   "layers": [{"name": "Base Layer", "defaultWeight": 1, "defaultState": "Idle",
//               "states": [<state>], "anyStateTransitions": [<transition>]}]
//   <state>: {"name": "Idle", "clip": {"$animation": "clips/humanoid/Idle"},
//             "speed": 1, "speedParameter": "" (a float parameter, or none),
//             "transitions": [<transition>],
//             "behaviours": [{"$animation": "<path>"}] (state_machine_behaviour.hpp)}
//   <transition>: {"destinationState": "Walk", "hasExitTime": false, "exitTime": 0.75,
//                  "hasFixedDuration": true, "duration": 0.25, "offset": 0,
//                  "conditions": [{"mode": "If" | "IfNot" | "Greater" | "Less" |
//                                  "Equals" | "NotEqual",
//                                  "parameter": "Jump", "threshold": 0}]}
//
// A layer's default state is its first state when "defaultState" is empty.
// When the controller loads, every name is resolved and checked: an unknown
// parameter or state, a clip reference that is no clip, a state or
// parameter named twice, two names with the same hash, a condition that
// does not suit its parameter's type (If and IfNot take bools and
// triggers; Greater and Less floats and ints; Equals and NotEqual ints), a
// speed parameter that is not a float, and a transition without exit time
// and without conditions (it would fire every frame) are content errors
// naming the file and the entry. A state without a clip has length 0.
//
// How an animator plays these states: platform/animation/animator.hpp.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/animation_clip.hpp"
#include "platform/animation/runtime_animator_controller.hpp"
#include "platform/animation/state_machine_behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine {

class ContentReader;

enum class AnimatorControllerParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
BOOST_DESCRIBE_ENUM(AnimatorControllerParameterType, Float, Int, Bool, Trigger)

enum class AnimatorConditionMode : int { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
BOOST_DESCRIBE_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;  // filled when the controller loads
};
BOOST_DESCRIBE_STRUCT(AnimatorControllerParameter, (), (name, type, defaultFloat, defaultInt, defaultBool))

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    int parameterIndex = -1;  // filled when the controller loads
};
BOOST_DESCRIBE_STRUCT(AnimatorCondition, (), (mode, parameter, threshold))

struct AnimatorStateTransition {
    std::string destinationState;
    bool hasExitTime = false;
    float exitTime = 0.75f;
    bool hasFixedDuration = true;
    float duration = 0.25f;  // seconds, or a share of the destination's length
    float offset = 0;        // normalized start time of the destination
    std::vector<AnimatorCondition> conditions;
    int destinationIndex = -1;  // filled when the controller loads
};
BOOST_DESCRIBE_STRUCT(AnimatorStateTransition, (),
                      (destinationState, hasExitTime, exitTime, hasFixedDuration, duration, offset, conditions))

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    std::string speedParameter;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<Ref<StateMachineBehaviour>> behaviours;
    // Filled when the controller loads.
    int nameHash = 0;
    int fullPathHash = 0;
    int clipIndex = -1;  // into AnimatorController::animationClips; -1 without a clip
    int speedParameterIndex = -1;
};
BOOST_DESCRIBE_STRUCT(AnimatorState, (), (name, clip, speed, speedParameter, transitions, behaviours))

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    // Filled when the controller loads.
    int defaultStateIndex = -1;
    std::unordered_map<int, int> stateByHash;  // short and full path hashes to state indices
};
BOOST_DESCRIBE_STRUCT(AnimatorControllerLayer, (), (name, defaultWeight, defaultState, states, anyStateTransitions))

class AnimatorController final : public RuntimeAnimatorController {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // The distinct clips of the states, in the order of the layers and
    // their states (first use).
    const std::vector<Ref<AnimationClip>>& animationClips() const { return clips_; }
    // The number of a clip in animationClips, or -1.
    int FindClip(const AnimationClip* clip) const;
    // The index of the parameter with this name hash, or -1.
    int FindParameter(int nameHash) const;
    // The index of the state of a layer with this short or full path hash,
    // or -1 (also for a layer out of range).
    int FindState(int layer, int stateHash) const;

    AnimatorController* BaseController() const override { return const_cast<AnimatorController*>(this); }
    AnimationClip* ClipAt(int clipIndex) const override {
        if (clipIndex < 0 || clipIndex >= static_cast<int>(clips_.size())) return nullptr;
        return clips_[static_cast<std::size_t>(clipIndex)].Get();
    }

    // Engine use: resolves and checks the names after the fields were read
    // (content errors through the reader).
    void Build(ContentReader& reader);

    BOOST_DESCRIBE_CLASS(AnimatorController, (), (parameters, layers), (), ())

private:
    std::vector<Ref<AnimationClip>> clips_;
    std::unordered_map<const AnimationClip*, int> clipIndex_;
    std::unordered_map<int, int> parameterByHash_;
};

}  // namespace Engine
