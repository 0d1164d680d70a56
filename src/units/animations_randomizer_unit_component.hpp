#pragma once
// AnimationsRandomizerUnitComponent: gives a unit random looks among
// authored clip overrides when it spawns and when it respawns (with
// isRandomOnStart). Each entry takes one draw r in [0, 1] under the random
// id "RandomizeAnimationsUnitComponent" (seeded or the engine's source, as
// randomValueInfo says), also an entry it then drops, so seeded sequences
// stay in step; an entry is kept when r <= its probability and no kept
// record has the same original clip (two group records without an original
// clip count as the same). The kept records become constant clips of the
// unit's animation (AnimationUnitComponent::SetConstantAnimationOverride).
//
// Priority 51: after every default component (50), so its respawn step
// follows the animation component's, whose new mixer forgets the constant
// clips; the random looks then hold after every respawn.
#include <boost/describe/class.hpp>
#include <string_view>
#include <vector>

#include "core/random/random_value_info.hpp"
#include "units/model/animation_clip_override_info.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseObject;

struct RandomAnimationOverridesInfo {
    float overrideProbability = 0;  // 0 to 1
    Core::AnimationClipOverrideInfo overrideClipInfo;
};
BOOST_DESCRIBE_STRUCT(RandomAnimationOverridesInfo, (), (overrideProbability, overrideClipInfo))

class AnimationsRandomizerUnitComponent : public UnitComponent<BaseObject> {
public:
    static constexpr std::string_view RANDOM_ID = "RandomizeAnimationsUnitComponent";
    static constexpr int PRIORITY = 51;

    bool isRandomOnStart = true;
    Core::RandomValueInfo randomValueInfo;
    std::vector<RandomAnimationOverridesInfo> randomAnimationOverridesInfos;

    int Priority() const override { return PRIORITY; }
    void UnitSpawned() override;
    void Respawn() override;

    // Draws the overrides and hands the kept ones to the unit's animation
    // (nothing without an animation component).
    void OverrideAnimations();

    // The records kept by the last draw.
    const std::vector<Core::AnimationClipOverrideInfo>& LastOverrides() const { return lastOverrides_; }

    BOOST_DESCRIBE_CLASS(AnimationsRandomizerUnitComponent, (),
                         (isRandomOnStart, randomValueInfo, randomAnimationOverridesInfos), (), ())

private:
    std::vector<Core::AnimationClipOverrideInfo> lastOverrides_;
};

}  // namespace Units
