/*
 * Answers questions about a state hash on one animator layer, building on the inline helpers of
 * the header.
 */
#include "units/model/animation_states_extensions.hpp"

namespace Units {

float AnimationStatesExtensions::GetAnimationNormalizedTime(const Engine::Animator* animator, int animationHash,
                                                            int layerIndex) {
    Engine::AnimatorStateInfo info = GetPlayingStateInfo(animator, layerIndex);
    return IsStateHash(info, animationHash) ? info.normalizedTime : 0.0f;
}

// Unlike the time lookup above, this also counts the state being left: during a transition from
// Idle to Walking both hashes give true.
bool AnimationStatesExtensions::IsPlayingOrNext(const Engine::Animator* animator, int animationHash, int layerIndex) {
    if (animator == nullptr) return false;
    if (IsStateHash(animator->GetCurrentAnimatorStateInfo(layerIndex), animationHash)) return true;
    return animator->IsInTransition(layerIndex) &&
           IsStateHash(animator->GetNextAnimatorStateInfo(layerIndex), animationHash);
}

}  // namespace Units
