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

    float mass = 1.0f;           // kilograms, above 0
    float drag = 0.0f;           // linear damping per second: v *= 1 / (1 + drag * dt)
    float angularDrag = 0.05f;   // the same for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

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

    // Moves the body to a pose during the next step: a kinematic body
    // sweeps there (pushing what is in the way), a dynamic one is placed there.
    void MovePosition(const glm::vec3& p);
    void MoveRotation(const glm::quat& q);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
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

private:
    friend class detail::PhysicsWorld;
    detail::BodyState* state_ = nullptr;

    BOOST_DESCRIBE_CLASS(Rigidbody, (), (mass, drag, angularDrag, useGravity, isKinematic, constraints), (), ())
};

}  // namespace Engine
