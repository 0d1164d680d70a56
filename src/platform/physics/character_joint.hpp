#pragma once
// CharacterJoint: a ball-and-socket joint with twist and swing limits, the
// joint of ragdoll bones. It sits on an object with a Rigidbody and holds
// that body to `connectedBody` (or, when that was never set, to a fixed
// point of the world).
//
// The joint frame: its origin is `anchor` (in the object's local space,
// scaled); its twist axis is `axis`, its first swing axis `swingAxis` made
// perpendicular to it, the second swing axis their cross product. The
// bodies may turn about the twist axis between lowTwistLimit and
// highTwistLimit (degrees), and about the swing axes within +/-
// swing1Limit and +/- swing2Limit. The anchor stays at `connectedAnchor`
// in the connected body's local space (scaled), or in world space for a
// world joint; with autoConfigureConnectedAnchor that point is taken from
// the anchor's position when the joint is made, and written to the field.
//
// The rest pose (all angles 0) is the pose of the two bodies when the joint
// is made: at the first physics step (or SyncTransforms) after the joint is
// enabled with its body in the world, and again whenever connectedBody,
// anchor, axis, swingAxis, connectedAnchor (when not automatic), the
// automatic flag or enableCollision change. Changes of the limits and the
// spring apply at the next step and keep the rest pose. While both its
// bodies are parked (kinematic bodies without colliders, out of the world:
// a living unit's bones) the joint cannot act and is not read: what is
// changed on it then is read in the step in which one of them comes back
// into the world (the rest pose is taken then). A body leaving the
// world (disabled, destroyed) takes the joint out; the joint comes back
// with the body and keeps its rest pose.
//
// A joint acts while its object has an enabled Rigidbody in the world, its
// connected body (when set) is in the world, and at least one of the two is
// dynamic. A connected body that was destroyed leaves the joint without
// effect: it does not fall back to the world.
//
// Limits: a low twist above the high one is read as the two swapped;
// twists are held within +/-177 degrees, swing 2 within 0..177 degrees and
// swing 1 within 0..85 degrees (the joint solver keeps its middle Euler
// axis within a right angle). A limit's bounciness is the rebound at that
// limit; contactDistance is kept for content and does not act. A twist
// limit spring above 0 makes the twist limits soft (spring in N m per
// radian, damper in N m s per radian). enableCollision lets the two bodies
// collide with each other.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/serialization/reflection.hpp"

namespace Engine {

class Rigidbody;

namespace detail {
struct JointState;
class PhysicsWorld;
}  // namespace detail

// A joint limit in degrees.
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;

    bool operator==(const SoftJointLimit&) const = default;
};
BOOST_DESCRIBE_STRUCT(SoftJointLimit, (), (limit, bounciness, contactDistance))

struct SoftJointLimitSpring {
    float spring = 0.0f;
    float damper = 0.0f;

    bool operator==(const SoftJointLimitSpring&) const = default;
};
BOOST_DESCRIBE_STRUCT(SoftJointLimitSpring, (), (spring, damper))

class CharacterJoint final : public Behaviour {
public:
    ~CharacterJoint() override;

    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    glm::vec3 swingAxis{0.0f, 1.0f, 0.0f};
    SoftJointLimitSpring twistLimitSpring;
    SoftJointLimit lowTwistLimit{-20.0f};
    SoftJointLimit highTwistLimit{70.0f};
    SoftJointLimit swing1Limit{40.0f};
    SoftJointLimit swing2Limit{40.0f};
    bool autoConfigureConnectedAnchor = true;
    glm::vec3 connectedAnchor{0.0f};
    bool enableCollision = false;

    // Whether the joint holds its bodies now (as of the last step).
    bool IsActing() const;

    void OnEnable() final;
    void OnDisable() final;

    // Engine use: the joint's state in the world, or null.
    detail::JointState* State() const { return state_; }

private:
    friend class detail::PhysicsWorld;
    detail::JointState* state_ = nullptr;

    BOOST_DESCRIBE_CLASS(CharacterJoint, (),
                         (connectedBody, anchor, axis, swingAxis, twistLimitSpring, lowTwistLimit, highTwistLimit,
                          swing1Limit, swing2Limit, autoConfigureConnectedAnchor, connectedAnchor, enableCollision),
                         (), ())
};

}  // namespace Engine
