#pragma once
// RuntimeAnimatorController: what an animator plays, either an authored
// controller (AnimatorController) or an override controller made over one
// (AnimatorOverrideController). Both share the authored controller's
// parameters, layers and states; they differ only in the clip that plays
// in each state.
#include "platform/resources/settings_asset.hpp"

namespace Engine {

class AnimationClip;
class AnimatorController;

class RuntimeAnimatorController : public SettingsAsset {
public:
    // The authored controller underneath (this one for an authored
    // controller); null when there is none or it was destroyed.
    virtual AnimatorController* BaseController() const = 0;
    // The clip that plays in place of the authored controller's clip number
    // `clipIndex` (AnimatorController::animationClips); null when none.
    virtual AnimationClip* ClipAt(int clipIndex) const = 0;

protected:
    RuntimeAnimatorController() = default;
};

}  // namespace Engine
