/*
 * Switches a set of physical bones between animated and falling, passes moves and forces on to
 * them, and builds two kinds of scene copy. The flat `bones` list drives switching, forces and the
 * collision relay, while the tree under `boneChildHierarchy` drives the copies and the index map.
 * Both copies run in the same order: make a root, size a MeshCopy, walk the tree parent first
 * through EmptyChild, which fills the MeshCopy, and only then build the renderer from it.
 * References to bones and nodes may be empty, so the loops test each one and skip it.
 */
#include "units/object_ragdoll.hpp"

#include <set>

#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/util/format.hpp"
#include "units/bone_child_hierarchy.hpp"
#include "units/object_bone.hpp"

namespace Units {

namespace {

// What a copy gathers for its mesh: the copies at the mesh's bone indices,
// the copy of the mesh's parent node and of its root bone.
struct MeshCopy {
    // Sized up front to the source renderer's bone count, so a slot that no node claims keeps its
    // place and the later indices still match the mesh.
    std::vector<Engine::Ref<Engine::Transform>> bones;
    Engine::Transform* parent = nullptr;
    Engine::Transform* rootBone = nullptr;
};

// A new object for a node under `parent`, with the node's saved start pose
// or its transform's current local pose; recorded for the mesh.
Engine::Transform* EmptyChild(const BoneChildHierarchy& node, Engine::Transform* parent, MeshCopy& mesh,
                              bool useStartPose) {
    const Engine::GameObject& source = *node.gameObject();
    Engine::GameObject* child = Engine::GameObject::Create(source.name());
    child->SetLayer(source.layer());
    Engine::Transform* t = child->transform();
    // Parented before the pose is written, because the values below are local to this parent.
    t->SetParent(parent, false);
    if (useStartPose) {
        t->SetLocalPosition(node.startLocalPosition);
        t->SetLocalEulerAngles(node.startLocalEulerAngles);
        t->SetLocalScale(node.startLocalScale);
    } else {
        const Engine::Transform& from = *node.transform();
        t->SetLocalPosition(from.localPosition());
        t->SetLocalRotation(from.localRotation());
        t->SetLocalScale(from.localScale());
    }
    // An index outside the list is skipped: with 30 slots, 29 is stored, while -1 and 30 leave the
    // list as it is. Without a connected mesh the list is empty and no index is stored.
    if (node.boneIndexInSkinnedMesh >= 0 && static_cast<std::size_t>(node.boneIndexInSkinnedMesh) < mesh.bones.size())
        mesh.bones[static_cast<std::size_t>(node.boneIndexInSkinnedMesh)] = t;
    // If several nodes carry the flag, the last one visited wins.
    if (node.isMeshParent) mesh.parent = t;
    if (node.isMeshRootBone) mesh.rootBone = t;
    return t;
}

// The copy's renderer, shaped like the source's on the copied bones.
Engine::SkinnedMeshRenderer* CopyMesh(const Engine::SkinnedMeshRenderer& source, MeshCopy& mesh,
                                      Engine::Transform* copyRoot, bool shouldCopyMesh) {
    const Engine::GameObject& sourceObject = *source.gameObject();
    Engine::GameObject* object = Engine::GameObject::Create(sourceObject.name());
    object->SetLayer(sourceObject.layer());
    Engine::Transform* t = object->transform();
    t->SetParent(mesh.parent != nullptr ? mesh.parent : copyRoot, false);
    // This local pose is relative to the source renderer's parent, which is why the copy of that
    // parent is preferred above.
    t->SetLocalPosition(source.transform()->localPosition());
    t->SetLocalRotation(source.transform()->localRotation());
    t->SetLocalScale(source.transform()->localScale());
    auto* renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->rootBone = mesh.rootBone;
    // Empties the list in `mesh`, so a MeshCopy serves one renderer only and the tree walk must be
    // finished by now.
    renderer->bones = std::move(mesh.bones);
    renderer->localBounds = source.localBounds;
    // Without the mesh the renderer still has its bones, root bone and bounds, but no mesh or
    // materials are assigned here.
    if (shouldCopyMesh) {
        renderer->sharedMaterials = source.sharedMaterials;
        renderer->sharedMesh = source.sharedMesh;
    }
    return renderer;
}

// A null source gives an empty bone list, so the tree walks need no separate case for a ragdoll
// without a mesh.
MeshCopy PrepareMesh(const Engine::SkinnedMeshRenderer* source) {
    MeshCopy mesh;
    if (source != nullptr) mesh.bones.resize(source->bones.size());
    return mesh;
}

// A root for a copy: at the ragdoll's world pose and on its layer.
Engine::GameObject* CopyRoot(const ObjectRagdoll& ragdoll, const std::string& suffix) {
    Engine::GameObject* root = Engine::GameObject::Create(ragdoll.gameObject()->name() + suffix);
    root->SetLayer(ragdoll.gameObject()->layer());
    root->transform()->SetPositionAndRotation(ragdoll.transform()->position(), ragdoll.transform()->rotation());
    return root;
}

// Whether the bone's Rigidbody and collider, when it has them, come before
// it on its object (its creation reads the body's centre of mass).
bool BodyComesFirst(const ObjectBone& bone) {
    bool bodySeen = false, colliderSeen = false;
    for (const auto& component : bone.gameObject()->Components()) {
        // Stops at the bone itself, so only components listed before it count as seen.
        if (component.get() == &bone) break;
        bodySeen = bodySeen || dynamic_cast<const Engine::Rigidbody*>(component.get()) != nullptr;
        colliderSeen = colliderSeen || dynamic_cast<const Engine::Collider*>(component.get()) != nullptr;
    }
    bool hasBody = bone.gameObject()->GetComponent<Engine::Rigidbody>() != nullptr;
    bool hasCollider = bone.gameObject()->GetComponent<Engine::Collider>() != nullptr;
    // A component that the object lacks passes. A body before the bone and no collider gives true;
    // a body before it and a collider after it gives false.
    return (!hasBody || bodySeen) && (!hasCollider || colliderSeen);
}

}  // namespace

ObjectRagdoll::~ObjectRagdoll() = default;

// Replaces the list and nothing else: the bones are not switched, and Start subscribes to those it
// finds here, so CreateRagdollCopy sets the list as soon as the component is made.
void ObjectRagdoll::SetBones(std::vector<Engine::Ref<ObjectBone>> newBones) { bones = std::move(newBones); }

void ObjectRagdoll::Start() {
    if (switchedBeforeStart_) {
        // Switched by its unit in the frame it was made: that state stands.
    } else if (isEnableOnStart) {
        EnableRagdoll();
    } else if (shouldDisableOnStart) {
        // DisableRagdoll returns at once when the flag is false, which is its default. Raising it
        // first makes the call reach the bones.
        isRagdollEnabled = true;
        DisableRagdoll();
    }
    // Begins from an empty list, so the handles held afterwards belong to the current bones and
    // none is kept twice.
    ForgetBoneEvents();
    // The handler holds a reference that it tests on each call instead of a bare `this`, so a bone
    // that outlives the ragdoll does not call into a destroyed object.
    Engine::Ref<ObjectRagdoll> self(this);
    for (const Engine::Ref<ObjectBone>& bone : bones) {
        if (!bone) continue;
        boneEvents_.push_back(bone->OnCollision.Subscribe([self] {
            if (ObjectRagdoll* ragdoll = self.Get()) ragdoll->RelayCollision();
        }));
    }
}

void ObjectRagdoll::OnDestroy() { ForgetBoneEvents(); }

void ObjectRagdoll::ForgetBoneEvents() { boneEvents_.clear(); }

void ObjectRagdoll::EnableRagdoll() {
    if (!WasStarted()) switchedBeforeStart_ = true;
    if (isRagdollEnabled) return;
    isRagdollEnabled = true;
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get()) b->EnableRagdoll();
}

void ObjectRagdoll::DisableRagdoll() {
    // Recorded before the early return, so even a call that changes nothing decides the start. On
    // a fresh ragdoll with isEnableOnStart set, this method returns at the next line, yet Start
    // then leaves the ragdoll disabled.
    if (!WasStarted()) switchedBeforeStart_ = true;
    if (!isRagdollEnabled) return;
    isRagdollEnabled = false;
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get()) b->DisableRagdoll();
}

// Leaves isRagdollEnabled alone: resetting the pose does not switch the ragdoll.
void ObjectRagdoll::ResetBones() {
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get()) b->ResetBone();
}

void ObjectRagdoll::MovePosition(const glm::vec3& distance) {
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get()) b->MovePosition(distance);
}

void ObjectRagdoll::AddForce(const glm::vec3& force) {
    // A velocity change does not depend on mass, so heavy and light bones gain the same speed. The
    // point is the origin of the bone's object, so the push can also turn a body whose centre of
    // mass lies elsewhere.
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get())
            b->AddForce(force, b->transform()->position(), Engine::ForceMode::VelocityChange);
}

void ObjectRagdoll::AddForceAtPosition(const glm::vec3& force, const glm::vec3& point, Engine::ForceMode mode) {
    // Each bone gets the whole force, not a share of it: 50 on 11 bones adds up to 550. The point
    // is the same for all of them, so bones away from it are turned as well as pushed.
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get()) b->AddForce(force, point, mode);
}

Engine::Rigidbody* ObjectRagdoll::GetBone(RagdollBoneType type) const {
    for (const Engine::Ref<ObjectBone>& bone : bones) {
        ObjectBone* b = bone.Get();
        // The search ends at the first bone of the type, so the result is also null when that bone
        // has no body.
        if (b != nullptr && b->BoneType() == type) return b->Body();
    }
    return nullptr;
}

const std::map<int, Engine::Ref<Engine::Transform>>& ObjectRagdoll::TransformsByBoneHierarchyIndex() {
    if (transformsBuilt_) return transformsByBoneHierarchyIndex_;
    // Set even when there is no tree, so the empty map is kept as the answer. Later changes to the
    // tree do not reach a map that is already built.
    transformsBuilt_ = true;
    std::vector<BoneChildHierarchy*> stack;
    if (BoneChildHierarchy* root = boneChildHierarchy.Get()) stack.push_back(root);
    while (!stack.empty()) {
        BoneChildHierarchy* node = stack.back();
        stack.pop_back();
        transformsByBoneHierarchyIndex_[node->boneIndex] = node->transform();
        // Pushed in reverse because the stack hands back the last one first: children A, B go on
        // as B, A, so A and everything below it are visited before B.
        for (auto it = node->childrens.rbegin(); it != node->childrens.rend(); ++it)
            if (BoneChildHierarchy* child = it->Get()) stack.push_back(child);
    }
    return transformsByBoneHierarchyIndex_;
}

ObjectRagdoll* ObjectRagdoll::CreateRagdollCopy(const std::map<RagdollBoneType, EnabledBoneInfo>& appliedBones,
                                                std::unordered_map<Engine::Transform*, int>& createTransformToIndex,
                                                bool copyShouldDisableOnStart, bool shouldCopyMesh) {
    Engine::GameObject* root = CopyRoot(*this, "_ragdoll");
    // The root has no parent, so its local scale is its world scale. A ragdoll scaled 2 under a
    // parent scaled 1.5 gives 3 here.
    root->transform()->SetLocalScale(transform()->lossyScale());
    std::vector<Engine::Ref<ObjectBone>> newBones;
    MeshCopy mesh = PrepareMesh(connectedMesh.Get());
    createTransformToIndex.clear();

    struct Walk {
        const std::map<RagdollBoneType, EnabledBoneInfo>& applied;
        std::vector<Engine::Ref<ObjectBone>>& bones;
        std::unordered_map<Engine::Transform*, int>& indices;
        MeshCopy& mesh;

        void Node(const BoneChildHierarchy& node, Engine::Transform* parent, ObjectBone* connectedBone) {
            Engine::Transform* child = EmptyChild(node, parent, mesh, false);
            ObjectBone* created = nullptr;
            if (ObjectBone* source = node.objectBone.Get()) {
                auto entry = applied.find(source->BoneType());
                if (entry != applied.end()) {
                    created = child->gameObject()->AddComponent<ObjectBone>();
                    // Done before the children are walked, so this bone's body is already there
                    // when a child's joint connects to it.
                    source->CopySettingsToBone(*created, connectedBone, entry->second.isAffected);
                    bones.emplace_back(created);
                }
            }
            // Recorded for nodes without a bone too. The copy's root stands for no node and gets
            // no entry.
            indices[child] = node.boneIndex;
            // A node without a copied bone hands on the bone it was given. With pelvis, spine and
            // head in a chain and only pelvis and head applied, the head's joint goes to the
            // pelvis.
            for (const Engine::Ref<BoneChildHierarchy>& next : node.childrens)
                if (const BoneChildHierarchy* n = next.Get())
                    Node(*n, child, created != nullptr ? created : connectedBone);
        }
    } walk{appliedBones, newBones, createTransformToIndex, mesh};
    if (const BoneChildHierarchy* tree = boneChildHierarchy.Get()) walk.Node(*tree, root->transform(), nullptr);

    auto* copy = root->AddComponent<ObjectRagdoll>();
    copy->SetBones(std::move(newBones));
    // When this is false and nobody switches the copy, its Start leaves the bones in the state
    // their creation gave them.
    copy->shouldDisableOnStart = copyShouldDisableOnStart;
    if (const Engine::SkinnedMeshRenderer* source = connectedMesh.Get())
        copy->connectedMesh = CopyMesh(*source, mesh, root->transform(), shouldCopyMesh);
    return copy;
}

Engine::Transform* ObjectRagdoll::CreateHierarchyCopy(
    Engine::SkinnedMeshRenderer*& skinnedMeshRenderer, bool shouldCopyMesh,
    std::map<RagdollBoneType, Engine::Ref<Engine::Transform>>& bonesByTypes) {
    Engine::GameObject* root = CopyRoot(*this, "_hierarchy");
    MeshCopy mesh = PrepareMesh(connectedMesh.Get());
    bonesByTypes.clear();
    struct Walk {
        std::map<RagdollBoneType, Engine::Ref<Engine::Transform>>& bones;
        MeshCopy& mesh;

        void Node(const BoneChildHierarchy& node, Engine::Transform* parent) {
            Engine::Transform* child = EmptyChild(node, parent, mesh, true);
            // With a repeated bone type, the node visited last would replace the earlier one.
            if (const ObjectBone* bone = node.objectBone.Get()) bones[bone->BoneType()] = child;
            for (const Engine::Ref<BoneChildHierarchy>& next : node.childrens)
                if (const BoneChildHierarchy* n = next.Get()) Node(*n, child);
        }
    } walk{bonesByTypes, mesh};
    if (const BoneChildHierarchy* tree = boneChildHierarchy.Get()) walk.Node(*tree, root->transform());
    // Cleared first, so the caller's old pointer does not survive when there is no connected mesh.
    skinnedMeshRenderer = nullptr;
    if (const Engine::SkinnedMeshRenderer* source = connectedMesh.Get())
        skinnedMeshRenderer = CopyMesh(*source, mesh, root->transform(), shouldCopyMesh);
    return root->transform();
}

// Returns the first problem found, or an empty string when there is none. RagdollBoneType::None
// counts like any other type, so two bones left at None are reported.
std::string ObjectRagdoll::CheckContent() const {
    std::set<RagdollBoneType> types;
    for (const Engine::Ref<ObjectBone>& bone : bones) {
        const ObjectBone* b = bone.Get();
        if (b == nullptr) continue;
        if (!types.insert(b->BoneType()).second)
            return Engine::Format("the bone type {0} is used by more than one bone", Engine::EnumName(b->BoneType()));
        if (b->IsNeedSaveLocation() && !BodyComesFirst(*b))
            return Engine::Format("the bone {0} saves its pose: its Rigidbody and collider must come before it",
                                  b->gameObject()->name());
    }
    std::set<int> indices;
    std::vector<const BoneChildHierarchy*> stack;
    std::set<const BoneChildHierarchy*> seen;
    if (const BoneChildHierarchy* root = boneChildHierarchy.Get()) stack.push_back(root);
    while (!stack.empty()) {
        const BoneChildHierarchy* node = stack.back();
        stack.pop_back();
        // Tested before the children are pushed, which also ends the walk when a node is its own
        // descendant. It precedes the index test because a node met twice would otherwise be
        // reported as a repeated index.
        if (!seen.insert(node).second) return "the bone tree holds a node twice";
        if (!indices.insert(node->boneIndex).second)
            return Engine::Format("the bone index {0} is used by more than one node", node->boneIndex);
        for (const Engine::Ref<BoneChildHierarchy>& child : node->childrens)
            if (const BoneChildHierarchy* c = child.Get()) stack.push_back(c);
    }
    return "";
}

}  // namespace Units
