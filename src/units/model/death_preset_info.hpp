#pragma once
// DeathPresetInfo: how a unit dies by a death preset: the body part broken
// off (None breaks nothing), when, with which break force, and the force
// preset that pushes the ragdoll. DeathPresetKey names one in the settings
// asset ForceOnDeathPresetsConfig.
#include <boost/describe/class.hpp>
#include <string>

#include "units/model/force_info.hpp"
#include "units/model/skeleton_bone_type.hpp"

namespace Units {

struct DeathPresetInfo {
    std::string key;
    SkeletonBoneType brokenBoneType = SkeletonBoneType::None;
    float delayToBroke = 0.0f;
    float additionalUpForce = 0.0f;
    float forceMagnitude = 0.0f;
    bool isForceDependsOnMultiplier = false;
    ForcePresetKey deathLink;

    BOOST_DESCRIBE_CLASS(DeathPresetInfo, (),
                         (key, brokenBoneType, delayToBroke, additionalUpForce, forceMagnitude,
                          isForceDependsOnMultiplier, deathLink),
                         (), ())
};

struct DeathPresetKey {
    std::string key;

    DeathPresetKey() = default;
    explicit DeathPresetKey(std::string k) : key(std::move(k)) {}

    // The first death preset of the settings asset with this key, else
    // null. The record lives as long as the asset.
    const DeathPresetInfo* GetDeathPresetInfo() const;

    bool operator==(const DeathPresetKey&) const = default;
    BOOST_DESCRIBE_CLASS(DeathPresetKey, (), (key), (), ())
};

}  // namespace Units
