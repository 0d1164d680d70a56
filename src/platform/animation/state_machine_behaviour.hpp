#pragma once
// StateMachineBehaviour: a script attached to states of an animator
// controller. Behaviours are animation assets of their own (the
// settings-asset form in content/animation/<path>.json, of a registered
// behaviour type) that states list in their "behaviours" field:
//   {"name": "Attack", "clip": ..., "behaviours": [{"$animation": "behaviours/AttackParameters"}]}
// One behaviour asset serves every animator that plays the state, so it
// keeps no state of one animator.
//
// OnStateEnter runs when an animator starts playing the state on a layer:
// when Play switches to it, when a cross-fade or a controller transition
// into it starts, and for a layer's default state at the animator's first
// step. The animator calls its behaviours after all animators of the frame
// have stepped, in the order the states were entered; a behaviour may set
// parameters, play states or destroy the animator (the behaviours left for
// an animator destroyed or given another controller are not called).
#include "platform/animation/animator_state_info.hpp"
#include "platform/resources/settings_asset.hpp"

namespace Engine {

class Animator;

class StateMachineBehaviour : public SettingsAsset {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator;
        (void)stateInfo;
        (void)layerIndex;
    }

protected:
    StateMachineBehaviour() = default;
};

}  // namespace Engine
