#pragma once
// Transform: position, rotation and scale of a game object, local to its
// parent, and the parent/children hierarchy in sibling order. Angles in
// Euler form are degrees, applied in the engine's Z, X, Y order.
//
// The world pose (position, rotation, lossyScale, localToWorldMatrix) is
// kept once read (a root's position always, as it is its local position):
// each part is computed from the parent's kept part and this transform's
// local pose, with the same arithmetic as a walk up the
// parents, and stays until a local pose on the way up changes (a setter
// given other bits than it holds) or the transform moves to another parent;
// then the subtree forgets its world poses, and a transform that has
// forgotten its own has no descendant holding one, so the walk stops there.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <new>

#include "platform/object/component.hpp"
#include "platform/object/transform_store.hpp"
#include "platform/util/mathf.hpp"

namespace Engine {

enum class Space { World, Self };

// Quaternion from Euler degrees in the engine's convention (Z, then X, then Y)
// and back (QuaternionToEuler, below); angles come back in [0, 360). Inline
// (below), as rotation tweens convert every frame.
inline glm::quat EulerToQuaternion(const glm::vec3& degrees);

// What changed at a transform, for subclasses that keep state over the
// hierarchy (a rect transform's layout, platform/ui/rect_transform.hpp).
enum class TransformChange : std::uint8_t {
    Parent,      // attached to another parent or scene, or detached
    Children,    // a child attached or detached, or the children reordered
    LocalScale,  // the local scale took other bits
    Components,  // a component added to or removed from the object
    Activity,    // the object's activeInHierarchy or a behaviour's isActiveAndEnabled changed
};

class Transform : public Component {
public:
    // Made with new only: it checks that it is in a slot of the store.
    Transform();

    // A Transform (of any class) lives in the blocks of the TransformStore,
    // which hold only transforms, each in slots of 256-byte units and with a
    // record of 16 bytes beside the others' (transform_store.hpp): the kept
    // world position, which a walk over many transforms reads, lies there,
    // so that such a walk meets 4 transforms in each cache line it touches.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Re-parents, then takes that place among the new siblings (clamped; a
    // negative index: the last place).
    void SetParent(Transform* parent, bool worldPositionStays, int siblingIndex);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(const std::string& path) const;  // "a/b/c" below this transform
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Local pose. A root's local position is its world position, which
    // lies in its record (see KeptPose).
    const glm::vec3& localPosition() const { return parent_ == nullptr ? Kept().worldPosition : localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        if (Kept().isRoot) {
            SetRootPosition(p);
            return;
        }
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        PoseChanged();
    }
    void SetLocalRotation(const glm::quat& q) {
        if (SameBits(q, localRotation_)) return;
        localRotation_ = q;
        PoseChanged();
    }
    void SetLocalScale(const glm::vec3& s) {
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        PoseChanged();
        OnTransformChanged(TransformChange::LocalScale);
    }
    glm::vec3 localEulerAngles() const;
    // Inline, with the conversion: a rotation tween calls it every frame.
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }

    // World pose (kept once read, see above; the reads of a kept part are
    // inline).
    // The kept position is read from the record on both ways, so that the
    // read of a kept one is a load and no more.
    glm::vec3 position() const {
        const KeptPose& kept = Kept();
        if ((kept.parts & kPositionKept) == 0) [[unlikely]]
            KeepPosition();
        return kept.worldPosition;
    }
    // The kept world position, without computing one: false when the
    // position is not kept now. It only reads the record, so several threads
    // may ask at once while no thread changes a transform (the camera
    // field's parallel test, level/presets/occlusion_field.hpp).
    bool TryKeptPosition(glm::vec3& position) const {
        const KeptPose& kept = Kept();
        if ((kept.parts & kPositionKept) == 0) return false;
        position = kept.worldPosition;
        return true;
    }
    // Inline for a root, whose world position is its local one: it reads
    // and writes the record alone.
    void SetPosition(const glm::vec3& p) {
        if (!Kept().isRoot) {
            SetPositionBelowParent(p);
            return;
        }
        SetRootPosition(p);
    }
    glm::quat rotation() const { return (Kept().parts & kRotationKept) != 0 ? worldRotation_ : ComputeRotation(); }
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const { return (Kept().parts & kScaleKept) != 0 ? worldScale_ : ComputeScale(); }
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::mat4 localToWorldMatrix() const { return WorldMatrix(); }
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const;
    glm::vec3 TransformVector(const glm::vec3& v) const;
    glm::vec3 InverseTransformVector(const glm::vec3& v) const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    void Translate(const glm::vec3& translation, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

protected:
    // Called after the change, on the transform it concerns (for Children,
    // the parent); an override must not change the hierarchy.
    virtual void OnTransformChanged(TransformChange /*change*/) {}

private:
    friend struct Hierarchy;
    friend struct Lifecycle;
    friend struct ComponentAccess;

    enum : std::uint8_t { kPositionKept = 1, kRotationKept = 2, kScaleKept = 4, kMatrixKept = 8 };

    // This transform's record in the store: which world pose parts it
    // keeps, and the world position itself. For a root (no parent) the
    // world position is the local one, held here alone (localPosition_ is
    // then unused) and always kept, so that moving a root and reading its
    // position touch the record and no line of the transform.
    struct KeptPose {
        glm::vec3 worldPosition{0.0f};
        std::uint8_t parts = kPositionKept;  // k...Kept bits
        bool childrenKeep = false;           // a child may keep poses computed from this one's
        bool isRoot = true;                  // parent_ is none
    };
    static_assert(sizeof(KeptPose) <= TransformStore::kRecordBytes);
    KeptPose& Kept() const { return *std::launder(static_cast<KeptPose*>(TransformStore::RecordOf(this))); }

    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // The parts a transform keeps while it knows no others: a root's
    // position, else none.
    static std::uint8_t AlwaysKept(const KeptPose& kept) { return kept.isRoot ? kPositionKept : 0; }
    // A local pose changed: this subtree forgets its world poses (inline
    // while no child keeps one).
    void PoseChanged() {
        KeptPose& kept = Kept();
        if (!kept.childrenKeep) {
            kept.parts = AlwaysKept(kept);
            return;
        }
        ForgetWorldPoses();
    }
    void SetRootPosition(const glm::vec3& p) {
        KeptPose& kept = Kept();
        if (SameBits(p, kept.worldPosition)) return;
        kept.worldPosition = p;
        PoseChanged();
    }
    void SetPositionBelowParent(const glm::vec3& world);
    void ForgetWorldPoses();
    // Engine use (Hierarchy): the transform was attached or detached; it
    // takes its parent's transform.
    void ParentChanged();
    void Notify(TransformChange change) { OnTransformChanged(change); }

    const glm::mat4& WorldMatrix() const {
        return (Kept().parts & kMatrixKept) != 0 ? worldMatrix_ : ComputeWorldMatrix();
    }
    const glm::mat4& ComputeWorldMatrix() const;
    void KeepPosition() const;
    glm::quat ComputeRotation() const;
    glm::vec3 ComputeScale() const;

    // First, beside the component's fields: what a move below a parent
    // touches.
    Transform* parent_ = nullptr;    // the parent object's, kept as the hierarchy changes
    glm::vec3 localPosition_{0.0f};  // below a parent only (a root's is in its record)
    mutable glm::mat4 worldMatrix_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

namespace detail {
// The sine and cosine of half the turn `degrees`. A turn about one axis
// leaves the other two angles at zero, whose sine and cosine need no call
// (sin(+-0) is +-0, cos(+-0) is 1).
inline void HalfTurn(float degrees, float& sine, float& cosine) {
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    if (half == 0) {
        sine = half;
        cosine = 1;
        return;
    }
    sine = std::sin(half);
    cosine = std::cos(half);
}
}  // namespace detail

inline glm::quat EulerToQuaternion(const glm::vec3& degrees) {
    // The product qy * qx * qz of the turns about the axes (Z first, then X,
    // then Y), written out. A turn by a about an axis is
    // (cos(a/2), sin(a/2) * axis), so two of its components are zero; the
    // terms with a zero factor drop out, and the others are multiplied and
    // summed in the order of the full product, so the results are the
    // same. Where every term of a component is zero the product gives +0;
    // adding 0 gives that here too.
    //
    // The turn about Z first: most rotations are about it alone, and then
    // little else is live across its sine and cosine.
    float sx, cx, sy, cy, sz, cz;
    detail::HalfTurn(degrees.z, sz, cz);
    detail::HalfTurn(degrees.x, sx, cx);
    detail::HalfTurn(degrees.y, sy, cy);
    // qy * qx = (cy, 0, sy, 0) * (cx, sx, 0, 0)
    const float w = cy * cx;
    const float x = cy * sx;
    const float y = sy * cx;
    const float z = -(sy * sx);
    // (w, x, y, z) * qz = (w, x, y, z) * (cz, 0, 0, sz)
    return glm::quat(w * cz - z * sz, x * cz + y * sz + 0.0f, y * cz - x * sz + 0.0f, w * sz + z * cz + 0.0f);
}

glm::vec3 QuaternionToEuler(const glm::quat& q);

}  // namespace Engine
