#pragma once
// BreakBodyPartsUnitComponent: breaks body parts off a unit (priority 0, so
// it hears a hit before health). This is its first form, with what the
// death reads: which listed body part lies nearest to a point. Until the
// breaking skeleton mesh comes with the bone breaking, a part's connection
// point is the position of its ragdoll bones (the part's bones by
// ObjectBoneTypeExtension::ToSkeleton, the nearest of them counting).
#include <glm/vec3.hpp>
#include <vector>

#include "units/bodies/skeleton_bone_type.hpp"
#include "units/core/unit_component.hpp"

namespace Units {

class BaseObject;

class BreakBodyPartsUnitComponent : public UnitComponent<BaseObject> {
public:
    int Priority() const override { return 0; }

    // The part among `boneTypes` nearest to `point`; None when the unit has
    // no bone of any of them.
    SkeletonBoneType GetClosestPosition(const glm::vec3& point, const std::vector<SkeletonBoneType>& boneTypes) const;
};

}  // namespace Units
