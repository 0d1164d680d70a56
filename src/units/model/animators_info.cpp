/*
 * Resolves settings for a controller by going from an authored clip to its slot in the base
 * controller, then to the clip the given controller plays in that slot. Attack windows and
 * movement speeds are then looked up by that played clip. Clips and controllers are compared by
 * identity, not by name.
 */
#include "units/model/animators_info.hpp"

#include "platform/animation/runtime_animator_controller.hpp"

namespace Units {
namespace {

// The clip the controller plays in place of its authored clip `clip`
// (itself without an override); null when the controller does not play it.
const Engine::AnimationClip* PlayedInPlaceOf(const Engine::RuntimeAnimatorController* controller,
                                             const Engine::AnimationClip* clip) {
    if (controller == nullptr || clip == nullptr) return nullptr;
    const Engine::AnimatorController* base = controller->BaseController();
    if (base == nullptr) return nullptr;
    // The base and the controller on top share slot numbers: a clip found at index 3 of the base
    // is replaced by whatever ClipAt(3) returns.
    int index = base->FindClip(clip);
    return index >= 0 ? controller->ClipAt(index) : nullptr;
}

bool Lists(const std::vector<Engine::Ref<Engine::AnimationClip>>& clips, const Engine::AnimationClip* clip) {
    // Without this check a null clip would match an unset reference in the list.
    if (clip == nullptr) return false;
    for (const auto& listed : clips)
        if (listed.Get() == clip) return true;
    return false;
}

}  // namespace

std::map<AnimationAttackType, AttackAnimationInfo> AnimatorInfo::GetAttackAnimationClipsInfos(
    const Engine::RuntimeAnimatorController* overrideController) const {
    std::map<AnimationAttackType, AttackAnimationInfo> result;
    for (const auto& [attackType, defaultClip] : defaultAttackClips) {
        const Engine::AnimationClip* inUse = PlayedInPlaceOf(overrideController, defaultClip.Get());
        // The attack type is then absent from the result, so callers must expect missing keys.
        if (inUse == nullptr) continue;
        AttackAnimationInfo info;
        for (const AttackAnimationClipInfo& entry : attackAnimationClipsInfos) {
            // Compares with the played clip, not the authored one: a replacement clip needs an
            // entry of its own, otherwise info keeps its default window.
            if (entry.clip.Get() != inUse) continue;
            info = entry.info;
            break;
        }
        result.emplace(attackType, info);
    }
    return result;
}

const std::vector<Engine::Ref<Engine::AnimationClip>>* AnimatorInfo::GetClipsByType(ClipsType clipsType) const {
    for (const AnimationClipsByType& group : clipsByTypes)
        if (group.type == clipsType) return &group.clips;
    // Null means no such group, which differs from a group with no clips. A found pointer refers
    // into this object and lasts only while clipsByTypes is unchanged.
    return nullptr;
}

MovementClipSpeeds AnimatorInfo::GetClipMovementsClipSpeed(
    const Engine::RuntimeAnimatorController* overrideController) const {
    MovementClipSpeeds speeds;
    const Engine::AnimationClip* run = PlayedInPlaceOf(overrideController, runClip.Get());
    const Engine::AnimationClip* runPrepareFight = PlayedInPlaceOf(overrideController, runPrepareFightClip.Get());
    const Engine::AnimationClip* walk = PlayedInPlaceOf(overrideController, walkClip.Get());
    const Engine::AnimationClip* walkPrepareFight = PlayedInPlaceOf(overrideController, prepareFightWalkClip.Get());
    for (const MovementClipsInfo& info : movementClipsInfos) {
        // Four separate tests, since one info may list several of these clips. If two infos list
        // the run clip with 1.5 and then 2, the result is 2.
        if (Lists(info.clips, run)) speeds.movementClipSpeed = info.clipSpeedByUnitOfMove;
        if (Lists(info.clips, runPrepareFight)) speeds.prepareFightMovementClipSpeed = info.clipSpeedByUnitOfMove;
        if (Lists(info.clips, walk)) speeds.walkClipSpeed = info.clipSpeedByUnitOfMove;
        if (Lists(info.clips, walkPrepareFight)) speeds.prepareFightWalkClipSpeed = info.clipSpeedByUnitOfMove;
    }
    return speeds;
}

const AnimatorInfo* AnimatorsInfo::GetAnimatorInfo(const Engine::RuntimeAnimatorController* overrideController) const {
    const Engine::AnimatorController* base =
        overrideController != nullptr ? overrideController->BaseController() : nullptr;
    if (base == nullptr) return nullptr;
    // Compares the base controller, so all override controllers built on the same base share one
    // info.
    for (const AnimatorInfo& info : animatorsInfos)
        if (info.animator.Get() == base) return &info;
    return nullptr;
}

}  // namespace Units
