#pragma once
// AnimatorOverrideController: an authored controller played with some of
// its clips replaced. Made in code over a controller, or authored as
// content/animation/<path>.json of type "Engine.AnimatorOverrideController":
//
//   "controller": {"$animation": "Humanoid"},
//   "overrides": [{"originalClip": {"$animation": "clips/humanoid/Idle"},
//                  "overrideClip": {"$animation": "clips/pistol/Idle"}}]
//
// An original clip that the controller does not play is a content error.
//
// Made over another override controller, it plays that one's authored
// controller and starts with a copy of its overrides: overrides never
// chain at run time, and runtimeAnimatorController() is always the
// authored controller. The pairs (GetOverrides) list every distinct clip
// of the authored controller once, in the controller's order
// (AnimatorController::animationClips), with an empty override where none
// is set; reading one clip ([]) gives the original when none is set.
//
// An animator keeps its states and their normalized times when it is
// switched between controllers over the same authored controller; a state's
// length is that of the clip now playing in it (animator.hpp).
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/animation/animation_clip.hpp"
#include "platform/animation/runtime_animator_controller.hpp"
#include "platform/object/object.hpp"

namespace Engine {

class ContentReader;

struct AnimationClipPair {
    Ref<AnimationClip> originalClip;
    Ref<AnimationClip> overrideClip;
};
BOOST_DESCRIBE_STRUCT(AnimationClipPair, (), (originalClip, overrideClip))

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(RuntimeAnimatorController* controller);

    // The authored controller; setting another one drops every override
    // (setting an override controller takes its controller and overrides).
    AnimatorController* runtimeAnimatorController() const;
    void SetRuntimeAnimatorController(RuntimeAnimatorController* controller);

    int overridesCount() const { return static_cast<int>(clips_.size()); }
    // Fills `out` with the (original, override) pairs (reusing its storage).
    void GetOverrides(std::vector<AnimationClipPair>& out) const;
    // Sets each pair's override; pairs whose original the controller does
    // not play are ignored.
    void ApplyOverrides(const std::vector<AnimationClipPair>& overrides);
    // The clip that plays in place of `originalClip`: its override, else the
    // original itself; null for a clip the controller does not play.
    AnimationClip* operator[](const AnimationClip* originalClip) const;
    // Sets (or, with null, removes) the override of `originalClip`; false
    // when the controller does not play that clip.
    bool SetClip(const AnimationClip* originalClip, AnimationClip* overrideClip);

    AnimatorController* BaseController() const override { return runtimeAnimatorController(); }
    AnimationClip* ClipAt(int clipIndex) const override;

    // Engine use: applies the authored fields after they were read.
    void Build(ContentReader& reader);

private:
    Ref<RuntimeAnimatorController> controller;
    std::vector<AnimationClipPair> overrides;  // the authored pairs, applied by Build
    Ref<AnimatorController> base_;
    std::vector<Ref<AnimationClip>> clips_;  // override per clip of the base; empty when none

    BOOST_DESCRIBE_CLASS(AnimatorOverrideController, (), (), (), (controller, overrides))
};

}  // namespace Engine
