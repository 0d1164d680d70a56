#pragma once
// ObjectRagdoll: the ragdoll of a unit's model, a tree of bone transforms of
// which some carry a physical bone (object_bone.hpp). While the unit lives
// the ragdoll is disabled and the animator moves the bones; at death it is
// enabled and the bodies fall.
//
// Switching is idempotent: enabling an enabled ragdoll (or disabling a
// disabled one) changes nothing. At its start the ragdoll is enabled when
// isEnableOnStart is set; else, when shouldDisableOnStart is set, every
// bone is put into the disabled state. A ragdoll switched before its start
// (a unit made and killed in one frame) keeps that state instead: the start
// would undo the death's fall. It relays every bone's OnCollision.
//
// Two copies serve the slicing of a body: a ragdoll copy, in which only the
// bones of a given set are physical (a copied bone's joint goes to the
// nearest copied ancestor bone), and a bare transform copy of the rest pose.
// Both walk the bone tree (bone_child_hierarchy.hpp) and are new scene
// objects owned by the caller. When the ragdoll has a connected mesh, each
// copy gets a skinned mesh renderer of its own on the copies of the bones,
// under the copy of the mesh's parent node (the copy's root when no node is
// the mesh's parent); with shouldCopyMesh it also gets the mesh and its
// materials.
//
// Content rules (checked when the content is read): a bone type occurs at
// most once among the bones; every node of the bone tree has its own
// boneIndex.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "units/bone_child_hierarchy.hpp"
#include "units/model/ragdoll_bone_type.hpp"
#include "units/object_bone.hpp"

namespace Units {

class ObjectRagdoll : public Engine::Behaviour {
public:
    struct EnabledBoneInfo {
        bool isAffected = false;
        BOOST_DESCRIBE_CLASS(EnabledBoneInfo, (), (isAffected), (), ())
    };

    ~ObjectRagdoll() override;

    Engine::Event<> OnCollision;

    bool IsRagdollEnabled() const { return isRagdollEnabled; }
    const std::vector<Engine::Ref<ObjectBone>>& Bones() const { return bones; }
    Engine::SkinnedMeshRenderer* ConnectedMesh() const { return connectedMesh.Get(); }
    void SetBones(std::vector<Engine::Ref<ObjectBone>> newBones);
    BoneChildHierarchy* BoneChildHierarchyRoot() const { return boneChildHierarchy.Get(); }

    void EnableRagdoll();
    void DisableRagdoll();
    // Every bone back to its saved pose, at rest.
    void ResetBones();
    // Every bone's body moves to its position plus `distance` (a kinematic move).
    void MovePosition(const glm::vec3& distance);
    // Every bone gets the force at its own position, as a velocity change.
    void AddForce(const glm::vec3& force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& point, Engine::ForceMode mode);
    // The body of the first bone of the type; null when there is none.
    Engine::Rigidbody* GetBone(RagdollBoneType type) const;
    // Node index to node transform, built once on the first call by a
    // depth-first pre-order walk of the bone tree.
    const std::map<int, Engine::Ref<Engine::Transform>>& TransformsByBoneHierarchyIndex();

    // A copy named "<name>_ragdoll" at this ragdoll's world pose (its local
    // scale this one's world scale, its layer this one's): the bone tree's
    // transforms with their current local poses, and a bone at each node
    // whose bone type is a key of `appliedBones`. `createTransformToIndex`
    // is filled with each new transform's node index. The copy has no bone
    // tree of its own.
    ObjectRagdoll* CreateRagdollCopy(const std::map<RagdollBoneType, EnabledBoneInfo>& appliedBones,
                                     std::unordered_map<Engine::Transform*, int>& createTransformToIndex,
                                     bool shouldDisableOnStart, bool shouldCopyMesh);
    // A bare copy of the rest pose named "<name>_hierarchy" at this
    // ragdoll's world pose: transforms with the nodes' saved local poses, no
    // bones, bodies, colliders or joints. `bonesByTypes` is filled with the
    // new transform of each node that has a bone, and `skinnedMeshRenderer`
    // with the copy's renderer (null without a connected mesh). Returns the
    // copy's root.
    Engine::Transform* CreateHierarchyCopy(Engine::SkinnedMeshRenderer*& skinnedMeshRenderer, bool shouldCopyMesh,
                                           std::map<RagdollBoneType, Engine::Ref<Engine::Transform>>& bonesByTypes);

    void Start() override;
    void OnDestroy() override;
    // Content check: repeated bone types and node indices.
    std::string CheckContent() const;

protected:
    Engine::Ref<Engine::SkinnedMeshRenderer> connectedMesh;
    std::vector<Engine::Ref<ObjectBone>> bones;
    Engine::Ref<BoneChildHierarchy> boneChildHierarchy;
    bool isEnableOnStart = false;
    bool shouldDisableOnStart = true;
    bool isRagdollEnabled = false;

    BOOST_DESCRIBE_CLASS(ObjectRagdoll, (), (),
                         (connectedMesh, bones, boneChildHierarchy, isEnableOnStart, shouldDisableOnStart,
                          isRagdollEnabled),
                         ())

private:
    void RelayCollision() { OnCollision.Raise(); }
    void ForgetBoneEvents();

    std::map<int, Engine::Ref<Engine::Transform>> transformsByBoneHierarchyIndex_;
    bool transformsBuilt_ = false;
    bool switchedBeforeStart_ = false;
    std::vector<Engine::Subscription> boneEvents_;
};

}  // namespace Units
