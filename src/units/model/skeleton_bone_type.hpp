#pragma once
// SkeletonBoneType: the body parts a skeleton breaks into.
#include <boost/describe/enum.hpp>

namespace Units {

enum class SkeletonBoneType : int {
    None = 0,
    Head = 1,
    Body = 2,
    LeftArm = 3,
    RightArm = 4,
    LeftLeg = 5,
    RightLeg = 6
};
BOOST_DESCRIBE_ENUM(SkeletonBoneType, None, Head, Body, LeftArm, RightArm, LeftLeg, RightLeg)

}  // namespace Units
