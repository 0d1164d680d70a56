/*
 * Rebuilds the tree of bone nodes from a transform hierarchy, depth first, recording for each node
 * its index, its start pose and its relation to the connected skinned mesh. The ragdoll's copies
 * read these indices and start poses.
 */
#include "units/bone_child_hierarchy.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/object/game_object.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace Units {

namespace {

// Case is ignored in the name, so Tip_END counts. The length check keeps the iterator from
// stepping before the start of a shorter name.
bool EndsWithEnd(const std::string& name) {
    static constexpr std::string_view kEnd = "_end";
    if (name.size() < kEnd.size()) return false;
    return std::equal(kEnd.begin(), kEnd.end(), name.end() - static_cast<std::ptrdiff_t>(kEnd.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

// The caller's counter runs through the recursion: starting at 0, the root gets 0, its first child
// 1, that child's child 2 and the root's second child 3.
void BoneChildHierarchy::FindChildsEditor(Engine::SkinnedMeshRenderer* connectedMesh, int& index) {
    objectBone = gameObject()->GetComponent<ObjectBone>();
    Engine::Transform* self = transform();
    boneIndexInSkinnedMesh = -1;
    isMeshParent = false;
    isMeshRootBone = false;
    if (connectedMesh != nullptr) {
        const auto& bones = connectedMesh->bones;
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (bones[i].Get() == self) {
                boneIndexInSkinnedMesh = static_cast<int>(i);
                break;
            }
        isMeshParent = connectedMesh->transform()->parent() == self;
        isMeshRootBone = connectedMesh->rootBone.Get() == self;
    }
    startLocalPosition = self->localPosition();
    startLocalEulerAngles = self->localEulerAngles();
    startLocalScale = self->localScale();
    boneIndex = index;
    childrens.clear();
    for (int i = 0; i < self->childCount(); ++i) {
        Engine::GameObject* child = self->GetChild(i)->gameObject();
        // Skipping a child leaves out everything below it as well.
        if (EndsWithEnd(child->name())) continue;
        if (connectedMesh != nullptr && child->GetComponent<Engine::SkinnedMeshRenderer>() == connectedMesh) continue;
        BoneChildHierarchy* node = child->GetComponent<BoneChildHierarchy>();
        // An existing node is reused, so a second run does not add another component.
        if (node == nullptr) node = child->AddComponent<BoneChildHierarchy>();
        ++index;
        node->FindChildsEditor(connectedMesh, index);
        childrens.emplace_back(node);
    }
}

}  // namespace Units
