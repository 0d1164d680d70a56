#pragma once
// RagdollBoneType: the physical bones of a ragdoll, and the body part each
// one belongs to.
#include <boost/describe/enum.hpp>

#include "units/model/skeleton_bone_type.hpp"

namespace Units {

enum class RagdollBoneType : int {
    None = 0,
    Pelvis = 1,
    SpineMid = 2,
    Head = 3,
    LeftArm = 4,
    LeftForearm = 5,
    RightArm = 6,
    RightForearm = 7,
    LeftHip = 8,
    LeftThigh = 9,
    LeftKnee = 10,
    RightHip = 11,
    RightThigh = 12,
    RightKnee = 13
};
BOOST_DESCRIBE_ENUM(RagdollBoneType, None, Pelvis, SpineMid, Head, LeftArm, LeftForearm, RightArm, RightForearm,
                    LeftHip, LeftThigh, LeftKnee, RightHip, RightThigh, RightKnee)

namespace ObjectBoneTypeExtension {

// The body part of a ragdoll bone; None for None and for any other value.
constexpr SkeletonBoneType ToSkeleton(RagdollBoneType type) {
    switch (type) {
        case RagdollBoneType::Pelvis:
        case RagdollBoneType::SpineMid:
            return SkeletonBoneType::Body;
        case RagdollBoneType::Head:
            return SkeletonBoneType::Head;
        case RagdollBoneType::LeftArm:
        case RagdollBoneType::LeftForearm:
            return SkeletonBoneType::LeftArm;
        case RagdollBoneType::RightArm:
        case RagdollBoneType::RightForearm:
            return SkeletonBoneType::RightArm;
        case RagdollBoneType::LeftHip:
        case RagdollBoneType::LeftThigh:
        case RagdollBoneType::LeftKnee:
            return SkeletonBoneType::LeftLeg;
        case RagdollBoneType::RightHip:
        case RagdollBoneType::RightThigh:
        case RagdollBoneType::RightKnee:
            return SkeletonBoneType::RightLeg;
        case RagdollBoneType::None:
            break;
    }
    return SkeletonBoneType::None;
}

}  // namespace ObjectBoneTypeExtension

}  // namespace Units
