#pragma once
// Reading a layer's playing state: while the layer is in transition the
// state it goes to (the next state) counts, else its current state.
#include "platform/animation/animator.hpp"

namespace Units {

class AnimationStatesExtensions {
public:
    // The normalized time of the state that counts when it is the state
    // with this hash, else 0 (also without an animator).
    static float GetAnimationNormalizedTime(const Engine::Animator* animator, int animationHash, int layerIndex);
    // The state that counts (an empty info without an animator). Every
    // clip updater reads it every frame, so it is inlined into its callers.
    static Engine::AnimatorStateInfo GetPlayingStateInfo(const Engine::Animator* animator, int layerIndex) {
        if (animator == nullptr) return {};
        return animator->IsInTransition(layerIndex) ? animator->GetNextAnimatorStateInfo(layerIndex)
                                                    : animator->GetCurrentAnimatorStateInfo(layerIndex);
    }
    // Whether the hash is the state's full path hash or its short name hash
    // (never for the empty info of no state).
    static bool IsStateHash(const Engine::AnimatorStateInfo& stateInfo, int animationHash) {
        if (stateInfo.fullPathHash == 0 && stateInfo.shortNameHash == 0) return false;
        return animationHash == stateInfo.fullPathHash || animationHash == stateInfo.shortNameHash;
    }
    // Whether the layer's current or next state is the state with this hash.
    static bool IsPlayingOrNext(const Engine::Animator* animator, int animationHash, int layerIndex);
};

}  // namespace Units
