/*
 * Swaps one skinned body for a set of pooled part renderers and back again. One flag tells whether
 * the body is divided; it guards both directions, so dividing twice or resetting a whole body
 * changes nothing. Each connection's CreatedSkinnedMesh is the shared state: set by the division,
 * cleared when the part breaks off or the body resets, and read by whatever touches parts still
 * attached.
 */
#include "units/breaking_skeleton_skinned_mesh.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "platform/object/game_object.hpp"
#include "platform/pool/object_pool.hpp"

namespace Units {

void BreakingSkeletonSkinnedMesh::TryDivideMesh() {
    // Dividing again without a reset would save the already emptied main renderer as the default
    // and lose the real mesh.
    if (!isReadyToBroke) PrepareToBroke();
}

void BreakingSkeletonSkinnedMesh::PrepareToBroke() {
    Engine::SkinnedMeshRenderer* main = mainSkinnedMeshRenderer.Get();
    const int layer = main != nullptr ? main->gameObject()->layer() : gameObject()->layer();
    std::vector<Engine::SkinnedMeshRenderer*> created;
    for (BodyPartConnection& connection : bodyPartConnections) {
        auto* part = Engine::ObjectPool::Spawn(skinnedMeshObjectPart.Get(), transform());
        connection.CreatedSkinnedMesh = Engine::Ref<Engine::SkinnedMeshRenderer>(part);
        // A failed spawn leaves this connection without a renderer; the other parts are still
        // created.
        if (part == nullptr) continue;
        part->sharedMesh = connection.mesh;
        part->sharedMaterials = connection.materials;
        if (main != nullptr) {
            part->rootBone = main->rootBone;
            part->bones = main->bones;
            part->localBounds = main->localBounds;
        }
        part->gameObject()->SetLayer(layer);
        created.push_back(part);
    }
    OnMeshReplacedOnParts.Raise(created);
    if (main != nullptr) {
        // Saved at every division, so a mesh given to the main renderer while the body is whole is
        // the one a reset restores.
        defaultSkinnedMesh = main->sharedMesh;
        defaultSharedMaterials = main->sharedMaterials;
        main->sharedMesh = nullptr;
        main->sharedMaterials.clear();
    }
    isReadyToBroke = true;
}

const BodyPartConnection* BreakingSkeletonSkinnedMesh::GetConnection(SkeletonBoneType boneType) const {
    for (const BodyPartConnection& connection : bodyPartConnections)
        if (connection.boneType == boneType) return &connection;
    return nullptr;
}

BodyPartBone* BreakingSkeletonSkinnedMesh::BrokePart(SkeletonBoneType boneType, const glm::vec3& force,
                                                     Engine::SkinnedMeshRenderer*& despawnedMesh,
                                                     glm::vec3& positionInSkeleton) {
    TryDivideMesh();
    // Both outputs are set before the first return that can fail, so a caller never reads stale
    // values.
    despawnedMesh = nullptr;
    positionInSkeleton = glm::vec3(0.0f);
    auto it = std::find_if(bodyPartConnections.begin(), bodyPartConnections.end(),
                           [&](const BodyPartConnection& c) { return c.boneType == boneType; });
    if (it == bodyPartConnections.end()) return nullptr;
    BodyPartConnection& connection = *it;
    Engine::Transform* connected = connection.connectedTransform.Get();
    if (connected != nullptr) positionInSkeleton = connected->position();
    BodyPartBone* piece = Engine::ObjectPool::Spawn(bodyPartBoneTemplate.Get(), nullptr);
    // Checked before the part renderer is touched: if no piece can be spawned, the part stays on
    // the body.
    if (piece == nullptr) return nullptr;
    piece->Initialize(boneType, connection.mesh.Get(), connection.materials, connected, connection.Placement());
    piece->Broke(force, connection.isNeedPlayEffect);
    despawnedMesh = connection.CreatedSkinnedMesh.Get();
    if (despawnedMesh != nullptr) Engine::ObjectPool::Despawn(despawnedMesh);
    // Cleared so that a later reset does not despawn the same renderer a second time and a layer
    // change skips it.
    connection.CreatedSkinnedMesh = nullptr;
    brokenBones.push_back(Engine::Ref<BodyPartBone>(piece));
    return piece;
}

SkeletonBoneType BreakingSkeletonSkinnedMesh::GetClosestPosition(const glm::vec3& point,
                                                                 const std::vector<SkeletonBoneType>& boneTypes) const {
    SkeletonBoneType nearest = SkeletonBoneType::None;
    float best = std::numeric_limits<float>::infinity();
    for (const BodyPartConnection& connection : bodyPartConnections) {
        if (std::find(boneTypes.begin(), boneTypes.end(), connection.boneType) == boneTypes.end()) continue;
        const Engine::Transform* connected = connection.connectedTransform.Get();
        if (connected == nullptr) continue;
        const glm::vec3 offset = connected->position() - point;
        // The squared distance orders points just as the real one does and saves the root. For
        // squared distances 4, 1 and 1 the second connection wins, because the comparison is
        // strict.
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = connection.boneType;
        }
    }
    return nearest;
}

glm::vec3 BreakingSkeletonSkinnedMesh::GetConnectionPosition(SkeletonBoneType boneType) const {
    const BodyPartConnection* connection = GetConnection(boneType);
    const Engine::Transform* connected = connection != nullptr ? connection->connectedTransform.Get() : nullptr;
    return connected != nullptr ? connected->position() : glm::vec3(0.0f);
}

// Changes the connections only: part renderers already spawned keep their mesh until the next
// division. ResetBreaking does not undo the override, and with two pairs of one type the later
// mesh wins.
void BreakingSkeletonSkinnedMesh::OverrideSkeletonMeshes(const std::vector<BrokenSkeletonMeshPair>& pairs) {
    for (const BrokenSkeletonMeshPair& pair : pairs)
        for (BodyPartConnection& connection : bodyPartConnections) {
            if (connection.boneType != pair.skeletonBoneType) continue;
            connection.mesh = pair.mesh;
            if (!pair.materials.empty()) connection.materials = pair.materials;
        }
}

void BreakingSkeletonSkinnedMesh::DisableBrokenPartsRagdoll() {
    // The pieces stay in brokenBones, so the following reset can still return them to the pool.
    for (const Engine::Ref<BodyPartBone>& piece : brokenBones)
        if (BodyPartBone* p = piece.Get()) p->StartHide(true);
}

void BreakingSkeletonSkinnedMesh::ResetBreaking() {
    // While the body is whole the saved mesh is unset or left from an earlier division, and
    // restoring it would overwrite what the main renderer shows now.
    if (!isReadyToBroke) return;
    for (const Engine::Ref<BodyPartBone>& piece : brokenBones)
        if (BodyPartBone* p = piece.Get()) Engine::ObjectPool::Despawn(p);
    for (BodyPartConnection& connection : bodyPartConnections) {
        if (Engine::SkinnedMeshRenderer* part = connection.CreatedSkinnedMesh.Get()) Engine::ObjectPool::Despawn(part);
        connection.CreatedSkinnedMesh = nullptr;
    }
    isReadyToBroke = false;
    brokenBones.clear();
    if (Engine::SkinnedMeshRenderer* main = mainSkinnedMeshRenderer.Get()) {
        main->sharedMesh = defaultSkinnedMesh;
        main->sharedMaterials = defaultSharedMaterials;
    }
}

// Reaches only parts still attached; those broken off have no renderer in their connection any
// more.
void BreakingSkeletonSkinnedMesh::ChangeBrokenPartsLayer(int layer) {
    for (const BodyPartConnection& connection : bodyPartConnections)
        if (Engine::SkinnedMeshRenderer* part = connection.CreatedSkinnedMesh.Get())
            part->gameObject()->SetLayer(layer);
}

void BreakingSkeletonSkinnedMesh::FreeFromSkeleton(BodyPartBone* piece) {
    // Also sweeps out references whose piece no longer exists.
    brokenBones.erase(std::remove_if(brokenBones.begin(), brokenBones.end(),
                                     [&](const Engine::Ref<BodyPartBone>& p) { return p.Get() == piece || !p; }),
                      brokenBones.end());
}

}  // namespace Units
