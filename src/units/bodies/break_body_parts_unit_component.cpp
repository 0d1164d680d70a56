/*
 * Finds which of the listed skeleton parts lies nearest to a point, in one pass over the unit's
 * ragdoll bones: each bone is mapped to its part, unlisted parts are passed over, and the closest
 * bone decides.
 */
#include "units/bodies/break_body_parts_unit_component.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "units/bodies/object_ragdoll.hpp"
#include "units/core/base_object.hpp"

namespace Units {

SkeletonBoneType BreakBodyPartsUnitComponent::GetClosestPosition(const glm::vec3& point,
                                                                 const std::vector<SkeletonBoneType>& boneTypes) const {
    BaseObject* unit = AttachedObject();
    UnitModel* model = unit != nullptr ? unit->GetUnitModel() : nullptr;
    ObjectRagdoll* ragdoll = model != nullptr ? model->ragdoll.Get() : nullptr;
    // A missing unit, model or ragdoll gives the same None as no matching bone.
    if (ragdoll == nullptr) return SkeletonBoneType::None;
    SkeletonBoneType nearest = SkeletonBoneType::None;
    float best = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<ObjectBone>& bone : ragdoll->Bones()) {
        const ObjectBone* b = bone.Get();
        if (b == nullptr) continue;
        SkeletonBoneType part = ObjectBoneTypeExtension::ToSkeleton(b->BoneType());
        if (part == SkeletonBoneType::None || std::find(boneTypes.begin(), boneTypes.end(), part) == boneTypes.end())
            continue;
        glm::vec3 offset = b->transform()->position() - point;
        // Squared lengths rank as lengths do (25 against 36 for 5 against 6), and the strict test
        // below keeps the earlier bone on a tie.
        float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = part;
        }
    }
    return nearest;
}

}  // namespace Units
