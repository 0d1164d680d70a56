#pragma once
// AnimatorTriggerSetter: a state behaviour (an animation asset that states
// list, platform/animation/state_machine_behaviour.hpp) that sets animator
// parameters when the animator enters its state: every int parameter, then
// every bool parameter, in authored order. The parameters are authored as
// lists of name and value, so their order is kept:
//   {"type": "Core.AnimatorTriggerSetter", "fields": {
//    "intParameters": [{"name": "AttackIndex", "value": 2}],
//    "boolParameters": [{"name": "IsAttacking", "value": true}]}}
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/animation/state_machine_behaviour.hpp"

namespace Core {

struct AnimatorIntParameter {
    std::string name;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(AnimatorIntParameter, (), (name, value))

struct AnimatorBoolParameter {
    std::string name;
    bool value = false;
};
BOOST_DESCRIBE_STRUCT(AnimatorBoolParameter, (), (name, value))

class AnimatorTriggerSetter : public Engine::StateMachineBehaviour {
public:
    std::vector<AnimatorIntParameter> intParameters;
    std::vector<AnimatorBoolParameter> boolParameters;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    BOOST_DESCRIBE_CLASS(AnimatorTriggerSetter, (), (intParameters, boolParameters), (), ())
};

}  // namespace Core
