#pragma once
// BoneChildHierarchy: one node of a ragdoll's bone tree, on every bone
// transform of the tree. The ragdoll's copies walk the tree from its root
// (object_ragdoll.hpp). The nodes are authored: written by
// FindChildsEditor on the tree root, or by hand in content.
//
// Fields: the ObjectBone on the node's object (may be none); boneIndex, the
// node's depth-first pre-order index in its tree (root 0); the node's index
// in the connected mesh's bone array (-1 when absent or without a mesh);
// whether the mesh's object is a direct child of the node and whether the
// node is the mesh's root bone; the child nodes in child order; the local
// pose saved when the tree was authored.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/object_bone.hpp"

namespace Engine {
class SkinnedMeshRenderer;
}

namespace Units {

class BoneChildHierarchy : public Engine::Behaviour {
public:
    Engine::Ref<ObjectBone> objectBone;
    int boneIndex = 0;
    int boneIndexInSkinnedMesh = -1;
    bool isMeshParent = false;
    bool isMeshRootBone = false;
    std::vector<Engine::Ref<BoneChildHierarchy>> childrens;
    glm::vec3 startLocalPosition{0.0f};
    glm::vec3 startLocalEulerAngles{0.0f};
    glm::vec3 startLocalScale{1.0f};

    // Authoring, on the tree root with index 0: fills this node and gives
    // every child transform a node, depth first, except children whose name
    // ends with "_end" (in any letter case) and the connected mesh's own
    // object. The mesh may be none.
    void FindChildsEditor(Engine::SkinnedMeshRenderer* connectedMesh, int& index);

    BOOST_DESCRIBE_CLASS(BoneChildHierarchy, (),
                         (objectBone, boneIndex, boneIndexInSkinnedMesh, isMeshParent, isMeshRootBone, childrens,
                          startLocalPosition, startLocalEulerAngles, startLocalScale),
                         (), ())
};

}  // namespace Units
