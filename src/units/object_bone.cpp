/*
 * Switches one bone of a ragdoll between animated and simulated, and saves, restores, copies or
 * removes its physics parts. The body, collider and joint are reached through cached references
 * that are filled on first use, so most methods work before Awake and skip a part the bone lacks.
 * ResetBone relies on the pose that SaveStartBonePositions stored, and CopySettingsToBone carries
 * that pose over to another bone.
 */
#include "units/object_bone.hpp"

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/character_joint.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Units {

namespace {

// Looks the component up again whenever the reference is empty. A failed lookup is therefore not
// remembered, and a component added later is still found.
template <class T>
T* Cached(Engine::Ref<T>& cache, const Engine::GameObject& object) {
    if (!cache) cache = object.GetComponent<T>();
    return cache.Get();
}

// A collider of the source's kind with its shape settings.
Engine::Collider* CopyCollider(const Engine::Collider& source, Engine::GameObject& target) {
    // Each cast relies on shape() naming the collider's real class. A new shape needs its own case
    // here, or the copy is null and the target bone gets no collider.
    switch (source.shape()) {
        case Engine::ColliderShape::Capsule: {
            const auto& from = static_cast<const Engine::CapsuleCollider&>(source);
            auto* to = target.AddComponent<Engine::CapsuleCollider>();
            to->radius = from.radius;
            to->height = from.height;
            to->direction = from.direction;
            to->center = from.center;
            return to;
        }
        case Engine::ColliderShape::Box: {
            const auto& from = static_cast<const Engine::BoxCollider&>(source);
            auto* to = target.AddComponent<Engine::BoxCollider>();
            to->size = from.size;
            to->center = from.center;
            return to;
        }
        case Engine::ColliderShape::Sphere: {
            const auto& from = static_cast<const Engine::SphereCollider&>(source);
            auto* to = target.AddComponent<Engine::SphereCollider>();
            to->radius = from.radius;
            to->center = from.center;
            return to;
        }
        case Engine::ColliderShape::Mesh: {
            const auto& from = static_cast<const Engine::MeshCollider&>(source);
            auto* to = target.AddComponent<Engine::MeshCollider>();
            to->convex = from.convex;
            // Without a shared mesh the source carries its own geometry, which is handed over as
            // vertices and triangles.
            if (from.sharedMesh)
                to->sharedMesh = from.sharedMesh;  // shared, with its hull
            else
                to->SetMesh(from.vertices, from.triangles);
            return to;
        }
    }
    return nullptr;
}

}  // namespace

Engine::Rigidbody* ObjectBone::Body() { return Cached(mainRigidbody, *gameObject()); }
Engine::Collider* ObjectBone::MainCollider() { return Cached(mainCollider, *gameObject()); }
Engine::CharacterJoint* ObjectBone::Joint() { return Cached(joint, *gameObject()); }

void ObjectBone::Awake() {
    isInitialized = true;
    // Without this flag the start pose keeps the values it already has, for example those received
    // from CopySettingsToBone, and ResetBone returns to them.
    if (isNeedSaveLocation) SaveStartBonePositions();
    DisableRagdoll();
}

void ObjectBone::OnCollisionEnter(const Engine::Collision& /*collision*/) {
    // The bone may be destroyed by a handler; the raise holds its snapshot.
    OnCollision.Raise();
}

void ObjectBone::EnableRagdoll() {
    isInitialized = true;
    Engine::Rigidbody* body = Body();
    if (body != nullptr) {
        body->isKinematic = false;
        body->useGravity = true;
    }
    if (Engine::Collider* collider = MainCollider()) collider->SetEnabled(true);
    // Cleared once the body is dynamic, so the ragdoll starts without earlier linear motion. The
    // spin is left alone here; ResetBone clears both.
    if (body != nullptr) body->SetVelocity(glm::vec3(0.0f));
}

void ObjectBone::DisableRagdoll() {
    Engine::Rigidbody* body = Body();
    // Without a rigidbody nothing changes: the collider keeps its enabled state.
    if (body == nullptr) return;
    isInitialized = true;
    body->isKinematic = true;
    body->useGravity = false;
    if (Engine::Collider* collider = MainCollider()) collider->SetEnabled(false);
}

void ObjectBone::SaveStartBonePositions() {
    // The pose is local, so it is restored relative to the parent wherever the unit stands by
    // then.
    startLocalPosition = transform()->localPosition();
    startLocalEulerAngles = transform()->localEulerAngles();
    if (Engine::Rigidbody* body = Body()) centerOfMass = body->centerOfMass();
}

void ObjectBone::ResetBone() {
    transform()->SetLocalPosition(startLocalPosition);
    transform()->SetLocalEulerAngles(startLocalEulerAngles);
    if (Engine::Rigidbody* body = Body()) {
        // Both velocities are cleared, since leftover motion would carry a simulated bone away
        // from the restored pose.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
        body->SetCenterOfMass(centerOfMass);
    }
}

void ObjectBone::MovePosition(const glm::vec3& distance) {
    // The argument is an offset in world space, not a target: a body at (1, 0, 0) with distance
    // (0, 0.5, 0) is moved to (1, 0.5, 0).
    if (Engine::Rigidbody* body = Body()) body->MovePosition(body->position() + distance);
}

// A force applied away from the centre of mass also turns the bone; the overload without a
// position only pushes it.
void ObjectBone::AddForce(const glm::vec3& force, const glm::vec3& position, Engine::ForceMode mode) {
    if (Engine::Rigidbody* body = Body()) body->AddForceAtPosition(force, position, mode);
}

void ObjectBone::AddForce(const glm::vec3& force, Engine::ForceMode mode) {
    if (Engine::Rigidbody* body = Body()) body->AddForce(force, mode);
}

void ObjectBone::DestroyBone() {
    // The joint goes first because it depends on the body. This component goes last, after its
    // accessors have found the other parts; the game object itself stays.
    if (Engine::CharacterJoint* j = Joint()) Engine::Destroy(j);
    if (Engine::Rigidbody* body = Body()) Engine::Destroy(body);
    if (Engine::Collider* collider = MainCollider()) Engine::Destroy(collider);
    Engine::Destroy(this);
}

// Gives toBone this bone's saved pose, type and physics parts. An unaffected bone gets a reduced
// mass and no collider. Parts are added without looking for existing ones, so the target should
// not have them yet. Copy a chain from its root outward: the joint needs the body of
// connectedBone, which must exist before this call.
void ObjectBone::CopySettingsToBone(ObjectBone& toBone, ObjectBone* connectedBone, bool isAffected) {
    toBone.isNeedSaveLocation = isNeedSaveLocation;
    toBone.startLocalPosition = startLocalPosition;
    toBone.startLocalEulerAngles = startLocalEulerAngles;
    toBone.centerOfMass = centerOfMass;
    toBone.boneType = boneType;

    Engine::GameObject& target = *toBone.gameObject();
    if (Engine::Rigidbody* source = Body()) {
        auto* body = target.AddComponent<Engine::Rigidbody>();
        body->mass = isAffected ? source->mass : source->mass * kUnaffectedMassShare;
        body->drag = source->drag;
        body->angularDrag = source->angularDrag;
        body->useGravity = source->useGravity;
        body->isKinematic = source->isKinematic;
        body->interpolation = source->interpolation;
        body->collisionDetectionMode = source->collisionDetectionMode;
        body->constraints = source->constraints;
        // Fills the target's cache, so toBone.Body() below returns the new body without a lookup.
        toBone.mainRigidbody = body;
    }
    if (isAffected) {
        if (Engine::Collider* source = MainCollider()) {
            if (Engine::Collider* collider = CopyCollider(*source, target)) {
                // The enabled state is copied too, so a bone copied while its ragdoll is off also
                // starts with its collider off.
                collider->SetEnabled(source->enabled());
                collider->isTrigger = source->isTrigger;
                collider->sharedMaterial = source->sharedMaterial;
                toBone.mainCollider = collider;
            }
        }
    }
    Engine::CharacterJoint* source = Joint();
    Engine::Rigidbody* connectedBody = connectedBone != nullptr ? connectedBone->Body() : nullptr;
    // A joint needs a body at both ends. With no connectedBone, as for the root of a copied chain,
    // the target stays unjointed.
    if (source != nullptr && connectedBody != nullptr && toBone.Body() != nullptr) {
        auto* copy = target.AddComponent<Engine::CharacterJoint>();
        // Points to the body of the given bone, not to the one the source joint is tied to, so the
        // copied chain hangs together by itself.
        copy->connectedBody = connectedBody;
        copy->anchor = source->anchor;
        copy->axis = source->axis;
        copy->swingAxis = source->swingAxis;
        copy->twistLimitSpring = source->twistLimitSpring;
        copy->lowTwistLimit = source->lowTwistLimit;
        copy->highTwistLimit = source->highTwistLimit;
        copy->swing1Limit = source->swing1Limit;
        copy->swing2Limit = source->swing2Limit;
        copy->autoConfigureConnectedAnchor = source->autoConfigureConnectedAnchor;
        toBone.joint = copy;
    }
}

void ObjectBone::FindLinks() {
    // Unlike the lazy accessors, this overwrites the references even when they are set, so it also
    // picks up replaced components.
    mainCollider = gameObject()->GetComponent<Engine::Collider>();
    mainRigidbody = gameObject()->GetComponent<Engine::Rigidbody>();
    joint = gameObject()->GetComponent<Engine::CharacterJoint>();
    // A type that is already set wins; the name is consulted only for None.
    if (boneType != RagdollBoneType::None) return;
    struct Named {
        std::string_view name;
        RagdollBoneType type;
    };
    static constexpr std::array<Named, 13> kNames{{
        {"pelvis", RagdollBoneType::Pelvis},
        {"spinemid", RagdollBoneType::SpineMid},
        {"head", RagdollBoneType::Head},
        {"arm.l", RagdollBoneType::LeftArm},
        {"forearm.l", RagdollBoneType::LeftForearm},
        {"arm.r", RagdollBoneType::RightArm},
        {"forearm.r", RagdollBoneType::RightForearm},
        {"hip.l", RagdollBoneType::LeftHip},
        {"thigh.l", RagdollBoneType::LeftThigh},
        {"knee.l", RagdollBoneType::LeftKnee},
        {"hip.r", RagdollBoneType::RightHip},
        {"thigh.r", RagdollBoneType::RightThigh},
        {"knee.r", RagdollBoneType::RightKnee},
    }};
    std::string lower = gameObject()->name();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The whole name must match: "Forearm.L" becomes "forearm.l" and gives LeftForearm, not
    // LeftArm through its "arm.l" ending. The names are distinct, so at most one entry matches,
    // and an unlisted name leaves None.
    for (const Named& n : kNames)
        if (lower == n.name) boneType = n.type;
}

}  // namespace Units
