#pragma once
// BreakingSkeletonSkinnedMesh: the body of a unit model that loses parts.
//
// Whole -> divided -> parts broken off one by one -> reset to whole.
// Dividing (TryDivideMesh, or the first BrokePart): for each connection in
// order a part renderer is spawned from skinnedMeshObjectPart through the
// object pool under this component's transform, showing the connection's
// mesh and materials on the main renderer's bones, root bone, local bounds
// and layer (the mesh is shared, not copied); OnMeshReplacedOnParts is
// raised with them; the main renderer's mesh and materials are saved and
// it is emptied.
//
// BrokePart(type, force, despawnedMesh, positionInSkeleton): divides first
// when whole; without a connection of the type it returns none (outs none
// and zero). Else the connection point is the connected transform's world
// position; a piece spawned from bodyPartBoneTemplate is initialised under
// the connected transform with the connection's mesh, materials and
// placement and broken off with the force; the part renderer goes back to
// the pool (despawnedMesh; none when the part was broken before) and the
// piece is owned (BrokenBones). A part broken twice gives a second piece.
//
// GetClosestPosition(point, types): the type of the connection nearest to
// the point among those listed (squared distance; the earlier connection
// on a tie); None when none is listed. FreeFromSkeleton(piece) disowns the
// piece (a reset leaves it alone: its taker owns it). ResetBreaking: nothing
// when whole; else every owned piece and every part renderer back to the
// pool, the main renderer's mesh and materials restored.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "units/body_part_bone.hpp"
#include "units/model/enemy_skins.hpp"
#include "units/model/skeleton_bone_type.hpp"

namespace Units {

struct BodyPartConnection {
    SkeletonBoneType boneType = SkeletonBoneType::None;
    Engine::Ref<Engine::Transform> connectedTransform;
    Engine::Ref<Engine::Mesh> mesh;
    std::vector<Engine::Ref<Engine::Material>> materials;
    bool isNeedPlayEffect = true;
    glm::vec3 localPosition{0.0f};
    glm::vec3 localScale{1.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localEulerRotation{0.0f};
    bool shouldUseEulerRotation = false;
    // Run time: the part renderer while the part is attached.
    Engine::Ref<Engine::SkinnedMeshRenderer> CreatedSkinnedMesh;

    BodyPartPlacement Placement() const {
        return {shouldUseEulerRotation, localPosition, localScale, localRotation, localEulerRotation};
    }

    BOOST_DESCRIBE_CLASS(BodyPartConnection, (),
                         (boneType, connectedTransform, mesh, materials, isNeedPlayEffect, localPosition, localScale,
                          localRotation, localEulerRotation, shouldUseEulerRotation),
                         (), ())
};

class BreakingSkeletonSkinnedMesh : public Engine::Behaviour {
public:
    Engine::Event<const std::vector<Engine::SkinnedMeshRenderer*>&> OnMeshReplacedOnParts;

    const std::vector<BodyPartConnection>& BodyPartConnections() const { return bodyPartConnections; }
    std::vector<BodyPartConnection>& MutableBodyPartConnections() { return bodyPartConnections; }
    const std::vector<Engine::Ref<BodyPartBone>>& BrokenBones() const { return brokenBones; }
    bool IsReadyToBroke() const { return isReadyToBroke; }
    Engine::SkinnedMeshRenderer* MainRenderer() const { return mainSkinnedMeshRenderer.Get(); }

    void TryDivideMesh();
    BodyPartBone* BrokePart(SkeletonBoneType boneType, const glm::vec3& force,
                            Engine::SkinnedMeshRenderer*& despawnedMesh, glm::vec3& positionInSkeleton);
    SkeletonBoneType GetClosestPosition(const glm::vec3& point, const std::vector<SkeletonBoneType>& boneTypes) const;
    // The world position of the first connection of the type (zero without one).
    glm::vec3 GetConnectionPosition(SkeletonBoneType boneType) const;
    const BodyPartConnection* GetConnection(SkeletonBoneType boneType) const;
    // Each pair's mesh (and its materials, unless its list is empty) for
    // every connection of its type.
    void OverrideSkeletonMeshes(const std::vector<BrokenSkeletonMeshPair>& pairs);
    void DisableBrokenPartsRagdoll();
    void ResetBreaking();
    void ChangeBrokenPartsLayer(int layer);
    void FreeFromSkeleton(BodyPartBone* piece);

protected:
    std::vector<BodyPartConnection> bodyPartConnections;
    Engine::Ref<BodyPartBone> bodyPartBoneTemplate;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshObjectPart;
    Engine::Ref<Engine::SkinnedMeshRenderer> mainSkinnedMeshRenderer;

    BOOST_DESCRIBE_CLASS(BreakingSkeletonSkinnedMesh, (), (),
                         (bodyPartConnections, bodyPartBoneTemplate, skinnedMeshObjectPart, mainSkinnedMeshRenderer),
                         ())

private:
    void PrepareToBroke();

    std::vector<Engine::Ref<BodyPartBone>> brokenBones;
    bool isReadyToBroke = false;
    Engine::Ref<Engine::Mesh> defaultSkinnedMesh;
    std::vector<Engine::Ref<Engine::Material>> defaultSharedMaterials;
};

}  // namespace Units
