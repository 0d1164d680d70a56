#pragma once
// The authored records of a force preset: one timed force on one bone
// (ForceInfo), the forces of one step (ForceInfoList), a bone's sequence of
// steps (BoneAppliedForceInfo), and a named preset of bone sequences
// (ForcePresetInfo) looked up by its key (ForcePresetKey) in the settings
// asset ForceOnDeathPresetsConfig.
//
// A preset force is written in preset space: +z points against the hit
// (back along the hit direction), +x to the side. Its handler turns it into
// world space for one hit (GetForceHandler):
// 1. each component whose flag is set is multiplied by the force multiplier;
// 2. when it depends on the hit side: a torque's y becomes |y| times +1
//    (Left with Back, Right without Back, neither Left nor Right) or -1
//    (Left without Back, Right with Back); a force's x becomes |x| times -1
//    when the side has Right, else +1;
// 3. it is turned about the vertical by atan2(direction.z, direction.x) +
//    pi/2;
// 4. it is divided by the mass multiplier;
// 5. a force also gets the additional forward force (not divided).
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "units/model/force_handler.hpp"
#include "units/model/force_type.hpp"
#include "units/model/ragdoll_bone_type.hpp"

namespace Units {

struct ForceInfo {
    float delayToApply = 0.0f;
    ForceType forceType = ForceType::None;
    bool isXDependsOnMultiplier = false;
    bool isYDependsOnMultiplier = false;
    bool isZDependsOnMultiplier = false;
    bool isForceDependsOnHitSide = false;
    glm::vec3 force{0.0f};
    float duration = 0.0f;

    // The world-space vector of this force for one hit (steps 1 to 4 above,
    // without the additional forward force).
    glm::vec3 WorldVector(SideType sideType, const glm::vec3& direction, float forceMultiplier,
                          float massMultiplier) const;
    // The handler of this force, or none for ForceType::None.
    std::optional<AnyForceHandler> GetForceHandler(Engine::Rigidbody* rigidbody, SideType sideType,
                                                   float additionalDelay, const glm::vec3& direction,
                                                   float forceMultiplier, float massMultiplier,
                                                   const glm::vec3& additionalForwardForce) const;

    BOOST_DESCRIBE_CLASS(ForceInfo, (),
                         (delayToApply, forceType, isXDependsOnMultiplier, isYDependsOnMultiplier,
                          isZDependsOnMultiplier, isForceDependsOnHitSide, force, duration),
                         (), ())
};

struct ForceInfoList {
    float delayToApply = 0.0f;  // added to every force of the step
    std::vector<ForceInfo> forceInfos;

    BOOST_DESCRIBE_CLASS(ForceInfoList, (), (delayToApply, forceInfos), (), ())
};

struct BoneAppliedForceInfo {
    RagdollBoneType boneType = RagdollBoneType::None;
    std::vector<ForceInfoList> forceSequence;

    BOOST_DESCRIBE_CLASS(BoneAppliedForceInfo, (), (boneType, forceSequence), (), ())
};

struct ForcePresetInfo {
    std::string key;
    std::vector<BoneAppliedForceInfo> bonesAppliedForceInfos;

    // The record that stands for a missing preset: no key, no bones.
    static const ForcePresetInfo& Empty();

    BOOST_DESCRIBE_CLASS(ForcePresetInfo, (), (key, bonesAppliedForceInfos), (), ())
};

struct ForcePresetKey {
    std::string key;

    // The first preset of the settings asset with this key (ordinal
    // equality), else the empty record.
    const ForcePresetInfo& GetForcePresetInfo() const;

    BOOST_DESCRIBE_CLASS(ForcePresetKey, (), (key), (), ())
};

}  // namespace Units
