#pragma once
// The value types of the physics layer: force modes, trigger handling of
// queries, rigidbody constraints, ray and cast hits, and collisions with
// their contact points. No physics library comes in with this header.
#include <array>
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>
#include <span>

#include "platform/object/object.hpp"

namespace Engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// How AddForce and AddTorque apply their vector:
//   Force           a force over the step (mass counts):      dv = F / m * dt
//   Acceleration    an acceleration over the step:            dv = a * dt
//   Impulse         an instant impulse (mass counts):         dv = J / m
//   VelocityChange  an instant change of velocity:            dv = v
// The values are the engine's.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
BOOST_DESCRIBE_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration)

// Whether a query reports trigger colliders: UseGlobal follows
// Physics::queriesHitTriggers (true by default).
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };
BOOST_DESCRIBE_ENUM(QueryTriggerInteraction, UseGlobal, Ignore, Collide)

// Axes along or around which a rigidbody does not move; combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
BOOST_DESCRIBE_ENUM(RigidbodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX,
                    FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation, FreezeAll)

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// How a rigidbody's pose is smoothed between physics steps for display.
// Stored only: the headless platform shows the poses of the steps.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
BOOST_DESCRIBE_ENUM(RigidbodyInterpolation, None, Interpolate, Extrapolate)

// How a dynamic rigidbody is kept from passing through thin colliders at
// speed. Discrete tests the poses of the steps; the continuous modes sweep a
// sphere inside the body's shape along its motion in steps in which it moves
// farther than that sphere's radius (see rigidbody.hpp). Kinematic bodies
// are always discrete.
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };
BOOST_DESCRIBE_ENUM(CollisionDetectionMode, Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative)

// What a raycast or a cast hit. `collider` reads as empty once that collider
// is destroyed.
struct RaycastHit {
    glm::vec3 point{0.0f};   // where the ray or the cast shape touched the collider
    glm::vec3 normal{0.0f};  // the surface normal there
    float distance = 0.0f;   // along the ray, or travel of the cast shape's centre
    int triangleIndex = -1;  // the triangle of a mesh collider, else -1
    Ref<Collider> collider;

    Rigidbody* rigidbody() const;  // the collider's attached rigidbody, or null
    Transform* transform() const;  // the rigidbody's transform, else the collider's
};

// One point of contact of a collision, as seen from the receiving side:
// the normal points from the other collider towards this one.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 impulse{0.0f};  // impulse the solver applied at this point
    float separation = 0.0f;  // negative while the colliders overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A collision as delivered to OnCollisionEnter/Stay/Exit: `collider` is the
// other collider, `rigidbody` its attached rigidbody. Valid during the call.
class Collision {
public:
    static constexpr int kMaxContacts = 4;

    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    glm::vec3 relativeVelocity{0.0f};  // the other's velocity minus this one's, before the step
    glm::vec3 impulse{0.0f};           // total impulse of the contacts

    GameObject* gameObject() const;  // the other rigidbody's object, else the other collider's
    Transform* transform() const;

    int contactCount() const { return contactCount_; }
    // Throws std::out_of_range for an index outside [0, contactCount).
    const ContactPoint& GetContact(int index) const;
    std::span<const ContactPoint> contacts() const {
        return {contacts_.data(), static_cast<std::size_t>(contactCount_)};
    }
    // Copies the contacts into `out`; returns how many were copied.
    int GetContacts(std::span<ContactPoint> out) const;

    // Engine use: adds a contact (beyond kMaxContacts it is dropped).
    void AddContact(const ContactPoint& contact);

private:
    std::array<ContactPoint, kMaxContacts> contacts_{};
    int contactCount_ = 0;
};

}  // namespace Engine
