/*
 * Keeps each transform's local pose and works out its world pose on demand. A read computes the
 * missing part from the parent's, sets its bit in the record and marks the parent with
 * childrenKeep; a changed local pose or parent clears these bits down the subtree. World setters
 * convert their value to a local one through the parent and end in the local setters, so that
 * clearing happens in one place. Reparenting passes the owning pointer through Hierarchy. Code
 * that keeps a value computed from a parent must set the parent's childrenKeep, or the value
 * outlives the parent's next move.
 */
#include "platform/object/transform.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <new>

#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/hierarchy.hpp"
#include "platform/object/transform_store.hpp"
#include "platform/object/world.hpp"
#include "platform/util/mathf.hpp"

namespace Engine {

namespace {

// Brings an angle into [0, 360): 725 gives 5, and -90 gives 270, since fmod keeps the sign.
float WrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 rounds to 360 itself, which is outside the range; values just
    // below it, such as 359.99995, become 0 too.
    if (a >= 360.0f - 1e-4f) a = 0.0f;
    return a;
}
}  // namespace

glm::vec3 QuaternionToEuler(const glm::quat& qIn) {
    glm::quat q = glm::normalize(qIn);
    // Rotation matrix of q; decompose R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sinX = -m[2][1];
    // Rounding can push the sine slightly past 1, where asin returns NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Near x = +-90 degrees (within about 0.8) cos x nears zero, and with it both arguments of
    // each atan2 below, so y and z can't be told apart.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put everything into y.
        y = std::atan2(-m[0][2], m[0][0]);
        // At x = 90 the matrix shows only y - z, so the angles (90, 50, 20) come back as (90, 30,
        // 0), which is the same rotation.
        z = 0.0f;
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = *gameObject();
    if (newParent == parent()) return;
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        Log::Error("SetParent: a transform cannot become a child of itself or of its own children");
        return;
    }
    // The world pose and the scene must be read before Detach, which cuts the link to the old
    // parent and scene they come from.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();
    int scene = self.SceneHandle();
    std::unique_ptr<GameObject> owned = Hierarchy::Detach(self);
    if (!owned) {
        Log::Error("SetParent: the object is not owned by a scene or a parent");
        return;
    }
    // Calls that name the current parent or are refused above do not count.
    ++World::Get().reparentVersion;
    if (newParent != nullptr)
        Hierarchy::AttachChild(std::move(owned), *newParent->gameObject());
    else
        Hierarchy::AttachRoot(std::move(owned), scene);
    // Otherwise the local pose stays as it was, and the world pose follows from the new parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        glm::vec3 parentScale = newParent != nullptr ? newParent->lossyScale() : glm::vec3(1.0f);
        // Undoes the product in ComputeScale: world scale 6 under parent scale 2 gives local 3. An
        // axis the parent flattens to zero gets 0 instead of a division by zero.
        SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f));
    }
}

Transform::Transform() {
    // The kept world position lies in the record beside the slot, which
    // only a transform made through the store has.
    if (!TransformStore::TookLast(this)) {
        // Without a slot there is no record beside the object, and Kept() would read and write
        // memory that belongs to something else, so the program stops here.
        std::fputs("Transform: a transform is made with new only, in a slot of the store\n", stderr);
        std::abort();
    }
    ::new (TransformStore::RecordOf(this)) KeptPose{};
}

// Subclasses inherit this, so the size is that of the class being made and can exceed
// sizeof(Transform).
void* Transform::operator new(std::size_t size) { return TransformStore::Take(size); }

void Transform::operator delete(void* p, std::size_t size) { TransformStore::Give(p, size); }

int Transform::childCount() const { return static_cast<int>(gameObject()->Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(index)]->transform();
}

// Takes one path part per pass and goes down to the first child, in sibling order, with that name.
// It does not go back: if the first "a" has no "b", then "a/b" gives null even if a second "a" has
// one.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current != nullptr && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject()->Children())
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent() != nullptr) t = t->parent();
    return const_cast<Transform*>(t);
}

// Starts at this transform and not at its parent, so that SetParent refuses a transform as its own
// parent with the same test.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Searches the owner's list from the front, so the cost grows with the number of siblings. An
// object without an owner gives 0, the same as a first sibling.
int Transform::GetSiblingIndex() const {
    auto* list = Hierarchy::OwnerList(*gameObject());
    if (list == nullptr) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = Hierarchy::OwnerList(*gameObject());
    if (list == nullptr) return;
    int current = GetSiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0.
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (index == current) return;
    // Ownership is taken out first, or erase would destroy the object. As the insert follows the
    // erase, index is the final place: moving A to 2 in A B C D leaves B C D, then B C A D.
    auto owned = std::move((*list)[static_cast<std::size_t>(current)]);
    list->erase(list->begin() + current);
    list->insert(list->begin() + index, std::move(owned));
    if (Transform* p = parent()) p->Notify(TransformChange::Children);
}

// The place is applied even if the parent stays the same, so this can also just reorder siblings.
void Transform::SetParent(Transform* parent, bool worldPositionStays, int siblingIndex) {
    SetParent(parent, worldPositionStays);
    if (siblingIndex < 0)
        SetAsLastSibling();
    else
        SetSiblingIndex(siblingIndex);
}

void Transform::SetAsLastSibling() {
    auto* list = Hierarchy::OwnerList(*gameObject());
    if (list != nullptr) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

// Takes child 0 each time because each move shortens the list; a rising index would skip every
// second child. The children become roots and keep their world poses.
void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

// Derived from the quaternion, so the angles may differ from those set: -90 about one axis reads
// back as 270.
glm::vec3 Transform::localEulerAngles() const { return QuaternionToEuler(localRotation_); }

void Transform::ForgetWorldPoses() {
    KeptPose& kept = Kept();
    // A root keeps its position bit, since its record holds the position itself and not a computed
    // value.
    kept.parts = AlwaysKept(kept);
    // No child has read this transform's poses since they were last forgotten.
    if (!kept.childrenKeep) return;
    kept.childrenKeep = false;
    const GameObject* go = gameObject();
    if (go == nullptr) return;
    for (const auto& child : go->Children()) {
        Transform* t = child->transform();
        // A child with no parts has no descendant with any, since computing a part below it would
        // have filled one in the child first.
        if (t != nullptr && t->Kept().parts != 0) t->ForgetWorldPoses();
    }
}

void Transform::ParentChanged() {
    const GameObject* p = gameObject()->Parent();
    // The local position moves between the record (a root's) and the
    // transform (a child's).
    const glm::vec3 local = localPosition();
    // localPosition() chooses its storage by parent_, so the value had to be copied while the old
    // parent was still set.
    parent_ = p != nullptr ? p->transform() : nullptr;
    KeptPose& kept = Kept();
    // Must be set before ForgetWorldPoses, which reads it to decide whether the position bit
    // stays.
    kept.isRoot = parent_ == nullptr;
    if (kept.isRoot)
        kept.worldPosition = local;
    else
        localPosition_ = local;
    // Unconditionally: a detached transform may hold poses from its old
    // place while its parent had forgotten its own.
    ForgetWorldPoses();
    OnTransformChanged(TransformChange::Parent);
}

const glm::mat4& Transform::ComputeWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition()) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    Transform* p = parent();
    // Without this mark the parent's next move would clear its own parts only and leave this
    // matrix stale.
    if (p != nullptr) p->Kept().childrenKeep = true;
    // Climbs only as far as the nearest ancestor that still keeps its matrix.
    worldMatrix_ = p != nullptr ? p->WorldMatrix() * local : local;
    Kept().parts |= kMatrixKept;
    return worldMatrix_;
}

// Inverted anew on each call, so take it once when converting many points. It needs a nonzero
// scale on each axis all the way up.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(WorldMatrix()); }

void Transform::KeepPosition() const {
    // A root's position is its local one, in the record already.
    Transform* p = parent();
    KeptPose& kept = Kept();
    if (p != nullptr) {
        p->Kept().childrenKeep = true;
        // Uses the parent's matrix alone, so this transform's own matrix need not be computed.
        // Under an unrotated parent at (1, 0, 0) with scale 2, local (3, 0, 0) gives (7, 0, 0).
        kept.worldPosition = glm::vec3(p->WorldMatrix() * glm::vec4(localPosition_, 1.0f));
    }
    kept.parts |= kPositionKept;
}

// Requires a parent; SetPosition comes here only when the record says this is no root.
void Transform::SetPositionBelowParent(const glm::vec3& world) {
    SetLocalPosition(glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 1.0f)));
}

glm::quat Transform::ComputeRotation() const {
    Transform* p = parent();
    if (p != nullptr) p->Kept().childrenKeep = true;
    worldRotation_ = p != nullptr ? p->rotation() * localRotation_ : localRotation_;
    Kept().parts |= kRotationKept;
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    Transform* p = parent();
    // Solves parent * local = world for local, the reverse of ComputeRotation.
    SetLocalRotation(p != nullptr ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return QuaternionToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuaternion(degrees)); }

glm::vec3 Transform::ComputeScale() const {
    Transform* p = parent();
    if (p != nullptr) p->Kept().childrenKeep = true;
    // Multiplies axis by axis and ignores rotation. A child turned 90 degrees about Z under a
    // parent scaled (2, 1, 1) reports (2, 1, 1), though its own y axis is the one stretched.
    worldScale_ = p != nullptr ? p->lossyScale() * localScale_ : localScale_;
    Kept().parts |= kScaleKept;
    return worldScale_;
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

// Points use w = 1 and take the translation, vectors use w = 0 and do not, and directions are only
// rotated. For an unrotated transform at (5, 0, 0) with scale 2, (1, 0, 0) becomes (7, 0, 0) as a
// point, (2, 0, 0) as a vector and (1, 0, 0) as a direction.
glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(v, 0.0f));
}

// Forward is +Z, which matches the left-handed look rotation in LookAt.
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

// In Self space the offset is rotated but not scaled, so its length is in world units whatever the
// scale.
void Transform::Translate(const glm::vec3& translation, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + translation);
    else
        SetPosition(position() + TransformDirection(translation));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat delta = EulerToQuaternion(eulerDegrees);
    // A delta on the right turns about the transform's own axes, one on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // A target at the transform's own position gives no direction to normalize, so the rotation
    // stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

}  // namespace Engine
