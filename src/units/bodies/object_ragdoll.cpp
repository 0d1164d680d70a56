/*
 * Drives a ragdoll through two separate structures: the flat bone list, which takes switching,
 * moves, forces and collisions, and the tree of BoneChildHierarchy nodes, which the index map and
 * both copies walk. Start settles the first on or off state, then subscribes to the bones, whose
 * collisions the ragdoll relays. The copy methods rebuild the tree as new objects, parent first:
 * one adds physics bones at the current pose, the other makes bare transforms at the saved start
 * pose. CheckContent reports content errors that these walks and lookups do not test for.
 */
#include "units/bodies/object_ragdoll.hpp"

#include <set>

#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/util/format.hpp"
#include "units/bodies/bone_child_hierarchy.hpp"
#include "units/bodies/object_bone.hpp"

namespace Units {

namespace {

// A new object for a node under `parent`, with the node's saved start pose
// or its transform's current local pose.
Engine::Transform* EmptyChild(const BoneChildHierarchy& node, Engine::Transform* parent, bool useStartPose) {
    const Engine::GameObject& source = *node.gameObject();
    Engine::GameObject* child = Engine::GameObject::Create(source.name());
    child->SetLayer(source.layer());
    Engine::Transform* t = child->transform();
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
    return t;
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
    // The scan stops at the bone itself, so the flags count only what comes before it. With the
    // order Rigidbody, bone, collider, bodySeen is true and colliderSeen false, and the result is
    // false.
    for (const auto& component : bone.gameObject()->Components()) {
        if (component.get() == &bone) break;
        bodySeen = bodySeen || dynamic_cast<const Engine::Rigidbody*>(component.get()) != nullptr;
        colliderSeen = colliderSeen || dynamic_cast<const Engine::Collider*>(component.get()) != nullptr;
    }
    bool hasBody = bone.gameObject()->GetComponent<Engine::Rigidbody>() != nullptr;
    bool hasCollider = bone.gameObject()->GetComponent<Engine::Collider>() != nullptr;
    return (!hasBody || bodySeen) && (!hasCollider || colliderSeen);
}

}  // namespace

ObjectRagdoll::~ObjectRagdoll() = default;

// Swaps the list only. Collision subscriptions are made in Start for the bones held at that time,
// so bones set later are not relayed.
void ObjectRagdoll::SetBones(std::vector<Engine::Ref<ObjectBone>> newBones) { bones = std::move(newBones); }

void ObjectRagdoll::Start() {
    // Enabling wins when both settings are true; with neither, the bones are left as they are.
    if (isEnableOnStart) {
        EnableRagdoll();
    } else if (shouldDisableOnStart) {
        // DisableRagdoll returns at once while the flag is false. Raising it first makes the call
        // reach the bones.
        isRagdollEnabled = true;
        DisableRagdoll();
    }
    // Old subscriptions go first, so that running Start again would not relay one collision twice.
    ForgetBoneEvents();
    // The handler looks this reference up on each collision instead of holding a bare pointer, so
    // a collision after the ragdoll is gone does nothing.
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
    // Bones hear only of a change of state; a repeated call leaves them alone. DisableRagdoll
    // mirrors this.
    if (isRagdollEnabled) return;
    isRagdollEnabled = true;
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get()) b->EnableRagdoll();
}

void ObjectRagdoll::DisableRagdoll() {
    if (!isRagdollEnabled) return;
    isRagdollEnabled = false;
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get()) b->DisableRagdoll();
}

void ObjectRagdoll::ResetBones() {
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get()) b->ResetBone();
}

void ObjectRagdoll::MovePosition(const glm::vec3& distance) {
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get()) b->MovePosition(distance);
}

void ObjectRagdoll::AddForce(const glm::vec3& force) {
    // Each bone gets its own position as the point of application, whereas AddForceAtPosition
    // hands one shared point to them all.
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get())
            b->AddForce(force, b->transform()->position(), Engine::ForceMode::VelocityChange);
}

void ObjectRagdoll::AddForceAtPosition(const glm::vec3& force, const glm::vec3& point, Engine::ForceMode mode) {
    for (const Engine::Ref<ObjectBone>& bone : bones)
        if (ObjectBone* b = bone.Get()) b->AddForce(force, point, mode);
}

Engine::Rigidbody* ObjectRagdoll::GetBone(RagdollBoneType type) const {
    for (const Engine::Ref<ObjectBone>& bone : bones) {
        ObjectBone* b = bone.Get();
        // The first live bone of the type ends the search, so a second bone of the same type would
        // never be found here; CheckContent reports such repeats.
        if (b != nullptr && b->BoneType() == type) return b->Body();
    }
    return nullptr;
}

const std::map<int, Engine::Ref<Engine::Transform>>& ObjectRagdoll::TransformsByBoneHierarchyIndex() {
    if (transformsBuilt_) return transformsByBoneHierarchyIndex_;
    // Set even when there is no tree, so an empty result is kept too. Changes to the tree after
    // the first call do not show in the map.
    transformsBuilt_ = true;
    std::vector<BoneChildHierarchy*> stack;
    if (BoneChildHierarchy* root = boneChildHierarchy.Get()) stack.push_back(root);
    while (!stack.empty()) {
        BoneChildHierarchy* node = stack.back();
        stack.pop_back();
        transformsByBoneHierarchyIndex_[node->boneIndex] = node->transform();
        // Pushed in reverse because the stack hands back the last one first: children A, B go on
        // as B, A and are visited as A, B.
        for (auto it = node->childrens.rbegin(); it != node->childrens.rend(); ++it)
            if (BoneChildHierarchy* child = it->Get()) stack.push_back(child);
    }
    return transformsByBoneHierarchyIndex_;
}

ObjectRagdoll* ObjectRagdoll::CreateRagdollCopy(const std::map<RagdollBoneType, EnabledBoneInfo>& appliedBones,
                                                std::unordered_map<Engine::Transform*, int>& createTransformToIndex,
                                                bool copyShouldDisableOnStart) {
    Engine::GameObject* root = CopyRoot(*this, "_ragdoll");
    // CopyRoot sets no scale. The ragdoll's world scale goes on the root, because the nodes below
    // it copy only their local scales.
    root->transform()->SetLocalScale(transform()->lossyScale());
    std::vector<Engine::Ref<ObjectBone>> newBones;
    createTransformToIndex.clear();

    struct Walk {
        const std::map<RagdollBoneType, EnabledBoneInfo>& applied;
        std::vector<Engine::Ref<ObjectBone>>& bones;
        std::unordered_map<Engine::Transform*, int>& indices;

        // connectedBone is the nearest ancestor that received a bone in the copy, or null above
        // the first one. In a chain A, B, C where B is not among the applied bones, B still
        // becomes a transform, and C is connected to A.
        void Node(const BoneChildHierarchy& node, Engine::Transform* parent, ObjectBone* connectedBone) {
            Engine::Transform* child = EmptyChild(node, parent, false);
            ObjectBone* created = nullptr;
            if (ObjectBone* source = node.objectBone.Get()) {
                auto entry = applied.find(source->BoneType());
                if (entry != applied.end()) {
                    created = child->gameObject()->AddComponent<ObjectBone>();
                    source->CopySettingsToBone(*created, connectedBone, entry->second.isAffected);
                    bones.emplace_back(created);
                }
            }
            // Nodes without a bone are indexed too, so the caller can match each new transform to
            // its source node.
            indices[child] = node.boneIndex;
            for (const Engine::Ref<BoneChildHierarchy>& next : node.childrens)
                if (const BoneChildHierarchy* n = next.Get())
                    Node(*n, child, created != nullptr ? created : connectedBone);
        }
    } walk{appliedBones, newBones, createTransformToIndex};
    if (const BoneChildHierarchy* tree = boneChildHierarchy.Get()) walk.Node(*tree, root->transform(), nullptr);

    auto* copy = root->AddComponent<ObjectRagdoll>();
    copy->SetBones(std::move(newBones));
    // Start reads this flag, so it has to be in place before the copy starts.
    copy->shouldDisableOnStart = copyShouldDisableOnStart;
    return copy;
}

Engine::Transform* ObjectRagdoll::CreateHierarchyCopy(
    std::map<RagdollBoneType, Engine::Ref<Engine::Transform>>& bonesByTypes) {
    Engine::GameObject* root = CopyRoot(*this, "_hierarchy");
    bonesByTypes.clear();
    struct Walk {
        std::map<RagdollBoneType, Engine::Ref<Engine::Transform>>& bones;

        void Node(const BoneChildHierarchy& node, Engine::Transform* parent) {
            Engine::Transform* child = EmptyChild(node, parent, true);
            // When a type occurs twice, the node visited last keeps the entry.
            if (const ObjectBone* bone = node.objectBone.Get()) bones[bone->BoneType()] = child;
            for (const Engine::Ref<BoneChildHierarchy>& next : node.childrens)
                if (const BoneChildHierarchy* n = next.Get()) Node(*n, child);
        }
    } walk{bonesByTypes};
    if (const BoneChildHierarchy* tree = boneChildHierarchy.Get()) walk.Node(*tree, root->transform());
    return root->transform();
}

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
        // This test also ends the walk on a loop: if A lists B and B lists A, A comes up a second
        // time and is reported instead of being walked forever.
        if (!seen.insert(node).second) return "the bone tree holds a node twice";
        if (!indices.insert(node->boneIndex).second)
            return Engine::Format("the bone index {0} is used by more than one node", node->boneIndex);
        for (const Engine::Ref<BoneChildHierarchy>& child : node->childrens)
            if (const BoneChildHierarchy* c = child.Get()) stack.push_back(c);
    }
    return "";
}

}  // namespace Units
