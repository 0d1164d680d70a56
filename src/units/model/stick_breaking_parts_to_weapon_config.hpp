#pragma once
// StickBreakingPartsToWeaponConfig: how a weapon carries a body part it
// tore off (settings/StickBreakingPartsToWeaponConfig.json): the piece's
// move onto the weapon, how long it stays, its hiding, and the parts the
// weapon breaks off. The weapon's part-sticking component copies it when
// it is initialised.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "ui/model/tween_animation_info.hpp"
#include "units/model/skeleton_bone_type.hpp"

namespace Units {

class StickBreakingPartsToWeaponConfig
    : public FyrnCommon::Singleton::SettingsAssetSingleton<StickBreakingPartsToWeaponConfig> {
public:
    UI::TweenAnimationInfo movePartToConnectPointAnimationInfo;
    float stickHoldTime = 0.0f;
    float delayBeforeHide = 0.0f;
    glm::vec3 hideOffset{0.0f, -1.0f, 0.0f};
    UI::TweenAnimationInfo hidePartAnimationInfo;
    std::vector<SkeletonBoneType> bonesToBreakOnStick;

    BOOST_DESCRIBE_CLASS(StickBreakingPartsToWeaponConfig, (),
                         (movePartToConnectPointAnimationInfo, stickHoldTime, delayBeforeHide, hideOffset,
                          hidePartAnimationInfo, bonesToBreakOnStick),
                         (), ())
};

}  // namespace Units
