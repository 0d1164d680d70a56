/*
 * Keeps one override slot per distinct clip of an authored controller, at the same index that
 * controller gives the clip. Reads go through the slot and fall back to the authored clip when it
 * is empty. SetRuntimeAnimatorController sizes the slots and must run before overrides are set, as
 * it clears them; Build follows that order for authored data.
 */
#include "platform/animation/animator_override_controller.hpp"

#include "platform/animation/animator_controller.hpp"
#include "platform/resources/content_registration.hpp"

namespace Engine {

AnimatorOverrideController::AnimatorOverrideController(RuntimeAnimatorController* controller) {
    SetRuntimeAnimatorController(controller);
}

AnimatorController* AnimatorOverrideController::runtimeAnimatorController() const { return base_.Get(); }

// BaseController flattens a chain, so base_ is never another override controller. Passing the same
// authored controller again also empties the overrides, and null leaves no base and no slots.
void AnimatorOverrideController::SetRuntimeAnimatorController(RuntimeAnimatorController* controller) {
    // Without this test the clear below would wipe the overrides that are to be copied.
    if (controller == this) return;
    clips_.clear();
    base_ = controller != nullptr ? controller->BaseController() : nullptr;
    AnimatorController* base = base_.Get();
    if (base == nullptr) return;
    clips_.resize(base->animationClips().size());
    // Replaces the empty slots with the other's list, which was sized for the same base.
    if (auto* other = dynamic_cast<AnimatorOverrideController*>(controller)) clips_ = other->clips_;
}

void AnimatorOverrideController::GetOverrides(std::vector<AnimationClipPair>& out) const {
    out.clear();
    AnimatorController* base = base_.Get();
    if (base == nullptr) return;
    const auto& originals = base->animationClips();
    // Bounded by both lists, so neither is read past its end if their sizes differ.
    for (std::size_t i = 0; i < originals.size() && i < clips_.size(); ++i) out.push_back({originals[i], clips_[i]});
}

// Pairs apply in order: a later pair for the same original wins, and a null override empties the
// slot.
void AnimatorOverrideController::ApplyOverrides(const std::vector<AnimationClipPair>& pairs) {
    for (const AnimationClipPair& pair : pairs) SetClip(pair.originalClip.Get(), pair.overrideClip.Get());
}

// Expects an original clip; a clip known only as an override is not found and gives null.
AnimationClip* AnimatorOverrideController::operator[](const AnimationClip* originalClip) const {
    AnimatorController* base = base_.Get();
    if (base == nullptr || originalClip == nullptr) return nullptr;
    int index = base->FindClip(originalClip);
    if (index < 0) return nullptr;
    AnimationClip* clip = ClipAt(index);
    return clip != nullptr ? clip : const_cast<AnimationClip*>(originalClip);
}

bool AnimatorOverrideController::SetClip(const AnimationClip* originalClip, AnimationClip* overrideClip) {
    AnimatorController* base = base_.Get();
    if (base == nullptr || originalClip == nullptr) return false;
    int index = base->FindClip(originalClip);
    if (index < 0 || index >= static_cast<int>(clips_.size())) return false;
    clips_[static_cast<std::size_t>(index)] = overrideClip;
    return true;
}

// Takes the authored controller's clip numbers, so an index stays valid whichever override is set.
// An index of -1, for a state without a clip, gives null.
AnimationClip* AnimatorOverrideController::ClipAt(int clipIndex) const {
    AnimatorController* base = base_.Get();
    if (base == nullptr || clipIndex < 0 || clipIndex >= static_cast<int>(clips_.size())) return nullptr;
    if (AnimationClip* clip = clips_[static_cast<std::size_t>(clipIndex)].Get()) return clip;
    return base->ClipAt(clipIndex);
}

void AnimatorOverrideController::Build(ContentReader& reader) {
    {
        ContentReader::Scope cs(reader, "controller");
        // The second test catches an override controller that has no base itself.
        if (controller.Get() == nullptr || controller->BaseController() == nullptr)
            reader.Fail("an override controller needs a controller");
    }
    // Must come before the pairs, which need the slots. If the authored controller is itself an
    // override controller, its overrides are copied first and the pairs go on top.
    SetRuntimeAnimatorController(controller.Get());
    ContentReader::Scope os(reader, "overrides");
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        ContentReader::Scope one(reader, i);
        ContentReader::Scope oc(reader, "originalClip");
        const AnimationClip* original = overrides[i].originalClip.Get();
        if (original == nullptr) reader.Fail("an override needs its original clip");
        if (!SetClip(original, overrides[i].overrideClip.Get()))
            reader.Fail("the controller does not play the clip " + original->name());
    }
    // The result now lives in base_ and clips_, so the authored fields are released. Another Build
    // needs them to be read again.
    overrides.clear();
    controller.Reset();
}

}  // namespace Engine
