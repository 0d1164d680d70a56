#pragma once
// Rigidbody: makes its object move under physics. The colliders of the
// object and of its children (down to another rigidbody) form its shape; its
// centre of mass is their volume-weighted centre. It takes part while active
// and enabled.
//
// A dynamic body moves by gravity, forces and contacts, and the physics step
// writes its pose back to the transform. A kinematic body follows its
// transform (or MovePosition/MoveRotation) and pushes dynamic bodies without
// being pushed. Moving the transform of a dynamic body by code teleports it
// at the next step, keeping its velocity.
//
// Fields are plain and are read at every physics step. Forces added with
// AddForce/AddTorque are applied at the next step; velocity set with
// SetVelocity applies at once.
//
// maxAngularVelocity caps the body's spin (radians per second, 7 by
// default as in the engine): the angular velocity is clamped to it when the
// step's pushes are applied and again after the step.
//
// Continuous collision detection (collisionDetectionMode other than
// Discrete, on a dynamic body): the swept sphere's radius is half the
// smallest extent of the body's shape, and it is used in steps in which the
// body moves farther than that radius.
//
// Bodies, and colliders on a body's object or below it, may be added and
// removed at any time; they take part from the next physics step (or
// SyncTransforms). A body that leaves the world takes its joints out with
// it (character_joint.hpp).
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/physics/physics_types.hpp"

namespace Engine {

namespace detail {
struct BodyState;
class PhysicsWorld;
}  // namespace detail

class Rigidbody final : public Behaviour {
public:
    ~Rigidbody() override;

    float mass = 1.0f;          // kilograms, above 0
    float drag = 0.0f;          // linear damping per second: v *= 1 / (1 + drag * dt)
    float angularDrag = 0.05f;  // the same for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    float maxAngularVelocity = 7.0f;  // radians per second
    // Off: the body's colliders (solid and trigger) make no contacts and
    // raise no collision or trigger events, and the body keeps its place in
    // the world. Contacts it had end at the next step. Queries still find it.
    bool detectCollisions = true;

    // Velocities in world space. Setting them on a kinematic body, or on a
    // body outside the world, does nothing.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& w);

    // The body's pose (its transform's pose); setting it moves the body and
    // the transform at once.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 worldCenterOfMass() const;
    // The centre of mass relative to the transform's origin, in the body's
    // rotated frame (not scaled). By default it is the volume-weighted
    // centre of the colliders and follows them; once set, it stays where it
    // was set (also across disabling) until ResetCenterOfMass.
    glm::vec3 centerOfMass() const;
    void SetCenterOfMass(const glm::vec3& local);
    void ResetCenterOfMass();

    // Moves the body to a pose during the next step: a kinematic body
    // sweeps there (pushing what is in the way), a dynamic one is placed there.
    void MovePosition(const glm::vec3& p);
    void MoveRotation(const glm::quat& q);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force at the centre of mass plus the
    // torque (point - centre of mass) x force, both in `mode`.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from a point: the force falls off linearly to 0 at
    // explosionRadius (a radius of 0 pushes with full force at any distance);
    // the direction runs from the point, lowered by upwardsModifier, to the
    // centre of mass. Bodies beyond the radius are not pushed.
    void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() final;
    void OnDisable() final;

    // Engine use: the body's state in the world, or null when it is not in it.
    detail::BodyState* State() const { return state_; }
    // Engine use: the centre of mass set by SetCenterOfMass, or null.
    const glm::vec3* CustomCenterOfMass() const { return hasCustomCenter_ ? &customCenter_ : nullptr; }

private:
    friend class detail::PhysicsWorld;
    detail::BodyState* state_ = nullptr;
    glm::vec3 customCenter_{0.0f};
    bool hasCustomCenter_ = false;

    BOOST_DESCRIBE_CLASS(Rigidbody, (),
                         (mass, drag, angularDrag, useGravity, isKinematic, constraints, interpolation,
                          collisionDetectionMode, maxAngularVelocity),
                         (), ())
};

}  // namespace Engine
