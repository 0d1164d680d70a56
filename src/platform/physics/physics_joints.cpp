// The character joints of the physics world: one Bullet 6-DOF constraint
// per acting joint, with the linear axes locked and the angular axes held
// within the twist and swing limits (character_joint.hpp).
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "platform/object/game_object.hpp"
#include "platform/physics/physics_world.hpp"

namespace Engine::detail {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kMaxTwist = 177.0f;
constexpr float kMaxSwing1 = 85.0f;  // the solver's middle Euler axis stays within a right angle
constexpr float kMaxSwing2 = 177.0f;
constexpr int kTwistAxis = 3;  // Bullet's index of the first angular axis
constexpr float kDefaultStopErp = 0.2f;

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

glm::vec3 FiniteOr(const glm::vec3& v, const glm::vec3& fallback) {
    glm::vec3 f{Finite(v.x), Finite(v.y), Finite(v.z)};
    return glm::dot(f, f) > 1e-12f ? f : fallback;
}

// The joint frame's rotation in its object: x along the twist axis, y the
// swing axis made perpendicular to it, z their cross product.
glm::quat FrameRotation(const glm::vec3& twist, const glm::vec3& swing) {
    glm::vec3 x = glm::normalize(FiniteOr(twist, {1.0f, 0.0f, 0.0f}));
    glm::vec3 y = FiniteOr(swing, {0.0f, 1.0f, 0.0f});
    y -= x * glm::dot(x, y);
    if (glm::dot(y, y) < 1e-10f) {
        // The swing axis lies along the twist axis: any perpendicular will do.
        y = std::abs(x.x) < 0.9f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
        y -= x * glm::dot(x, y);
    }
    y = glm::normalize(y);
    glm::vec3 z = glm::cross(x, y);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::vec3 DivideSafe(const glm::vec3& v, const glm::vec3& scale) {
    auto one = [](float value, float s) { return std::abs(s) > 1e-9f ? value / s : value; };
    return {one(v.x, scale.x), one(v.y, scale.y), one(v.z, scale.z)};
}

JointParams JointParamsOf(const CharacterJoint& joint) {
    JointParams p;
    p.connected = joint.connectedBody.RawLife().get();
    p.connectedSet = joint.connectedBody.IsSet();
    p.anchor = joint.anchor;
    p.axis = joint.axis;
    p.swingAxis = joint.swingAxis;
    p.autoConfigure = joint.autoConfigureConnectedAnchor;
    if (!p.autoConfigure) p.connectedAnchor = joint.connectedAnchor;
    p.enableCollision = joint.enableCollision;
    return p;
}

JointLimits LimitsOf(const CharacterJoint& joint, float step) {
    return {joint.twistLimitSpring, joint.lowTwistLimit, joint.highTwistLimit,
            joint.swing1Limit,      joint.swing2Limit,   step};
}

BodyState* OwnBody(const CharacterJoint& joint) {
    for (const auto& component : joint.gameObject()->Components()) {
        auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
        if (rigidbody != nullptr && rigidbody->State() != nullptr) return rigidbody->State();
    }
    return nullptr;
}

btTransform BodyFrame(const Pose& objectFrame, const BodyState* body) {
    glm::vec3 origin = objectFrame.position - (body != nullptr ? body->centerOfMass : glm::vec3(0.0f));
    return btTransform(ToBt(objectFrame.rotation), ToBt(origin));
}

}  // namespace

void PhysicsWorld::AddJoint(CharacterJoint& joint) {
    if (joint.state_ != nullptr) return;
    auto state = std::make_unique<JointState>();
    state->owner = &joint;
    state->index = joints_.size();
    joint.state_ = state.get();
    WalkJoint(*state);
    joints_.push_back(std::move(state));
}

void PhysicsWorld::RemoveJoint(CharacterJoint& joint) {
    JointState* j = joint.state_;
    if (j == nullptr) return;
    DropConstraint(*j);
    AttachJoint(*j, nullptr, nullptr);
    walkedJoints_.Erase(*j);
    joint.state_ = nullptr;
    std::size_t i = j->index;
    if (i + 1 != joints_.size()) {
        // The last joint takes its place, also in the walk.
        JointState& moved = *joints_.back();
        if (moved.walked) walkedJoints_.Erase(moved);
        joints_[i] = std::move(joints_.back());
        moved.index = i;
        if (moved.walked) walkedJoints_.Insert(moved);
    }
    joints_.pop_back();
}

void PhysicsWorld::WalkJoint(JointState& j) {
    if (j.walked) return;
    j.walked = true;
    walkedJoints_.Insert(j);
}

void PhysicsWorld::WalkJointsOf(const BodyState& body) {
    for (JointState* joint : body.joints) WalkJoint(*joint);
}

void PhysicsWorld::DropConstraint(JointState& j) {
    if (!j.constraint) return;
    WalkJoint(j);  // it is made again
    if (j.inWorld) {
        world_->removeConstraint(j.constraint.get());
        j.inWorld = false;
        if (j.a != nullptr) j.a->body->activate(true);
        if (j.b != nullptr) j.b->body->activate(true);
    }
    j.constraint.reset();
}

void PhysicsWorld::AttachJoint(JointState& j, BodyState* a, BodyState* b) {
    if (j.a == a && j.b == b) return;
    // Whether a parked body may stay parked depends on its joints' partners.
    WalkJoint(j);
    if (a != nullptr) LookAgain(*a);
    if (b != nullptr) LookAgain(*b);
    if (j.a != a) {
        if (j.a != nullptr) std::erase(j.a->joints, &j);
        if (a != nullptr) a->joints.push_back(&j);
        j.a = a;
    }
    if (j.b != b) {
        if (j.b != nullptr && j.b != j.a) std::erase(j.b->joints, &j);
        if (b != nullptr && b != j.a) b->joints.push_back(&j);
        j.b = b;
    }
}

void PhysicsWorld::TakeRest(JointState& j) {
    CharacterJoint& joint = *j.owner;
    const Transform& ta = *j.a->transform;
    Pose frameA = TransformPose(ta);
    j.restA.position = joint.anchor * ta.lossyScale();
    j.restA.rotation = FrameRotation(joint.axis, joint.swingAxis);
    Pose world{frameA.position + frameA.rotation * j.restA.position,
               glm::normalize(frameA.rotation * j.restA.rotation)};
    if (j.b != nullptr) {
        const Transform& tb = *j.b->transform;
        glm::vec3 scaleB = tb.lossyScale();
        j.restB = RelativeTo(world, TransformPose(tb));
        if (joint.autoConfigureConnectedAnchor)
            joint.connectedAnchor = DivideSafe(j.restB.position, scaleB);
        else
            j.restB.position = joint.connectedAnchor * scaleB;
    } else {
        j.restB = world;
        if (joint.autoConfigureConnectedAnchor)
            joint.connectedAnchor = world.position;
        else
            j.restB.position = joint.connectedAnchor;
    }
    j.hasRest = true;
}

void PhysicsWorld::BuildConstraint(JointState& j) {
    btRigidBody& rbA = *j.a->body;
    btRigidBody& rbB = j.b != nullptr ? *j.b->body : btTypedConstraint::getFixedBody();
    j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(rbA, rbB, BodyFrame(j.restA, j.a),
                                                                    BodyFrame(j.restB, j.b), RO_XYZ);
    j.constraint->setLinearLowerLimit(btVector3(0, 0, 0));
    j.constraint->setLinearUpperLimit(btVector3(0, 0, 0));
    j.applied = JointLimits{};
    j.applied.step = -1.0f;  // none applied yet
}

void PhysicsWorld::ApplyLimits(JointState& j, const JointLimits& limits) {
    btGeneric6DofSpring2Constraint& c = *j.constraint;
    float low = std::clamp(Finite(limits.lowTwist.limit), -kMaxTwist, kMaxTwist);
    float high = std::clamp(Finite(limits.highTwist.limit), -kMaxTwist, kMaxTwist);
    if (low > high) std::swap(low, high);
    float swing1 = std::min(std::abs(Finite(limits.swing1.limit)), kMaxSwing1);
    float swing2 = std::min(std::abs(Finite(limits.swing2.limit)), kMaxSwing2);
    c.setAngularLowerLimit(btVector3(low * kDegToRad, -swing1 * kDegToRad, -swing2 * kDegToRad));
    c.setAngularUpperLimit(btVector3(high * kDegToRad, swing1 * kDegToRad, swing2 * kDegToRad));
    auto bounce = [](float v) { return std::clamp(Finite(v), 0.0f, 1.0f); };
    c.setBounce(kTwistAxis, std::max(bounce(limits.lowTwist.bounciness), bounce(limits.highTwist.bounciness)));
    c.setBounce(kTwistAxis + 1, bounce(limits.swing1.bounciness));
    c.setBounce(kTwistAxis + 2, bounce(limits.swing2.bounciness));
    // A soft twist limit: the spring and damper as the solver's error
    // reduction and constraint force mixing of that limit.
    float k = std::max(Finite(limits.twistSpring.spring), 0.0f);
    float d = std::max(Finite(limits.twistSpring.damper), 0.0f);
    float h = limits.step > 0.0f ? limits.step : 0.02f;
    if (k > 0.0f) {
        float denominator = h * k + d;
        c.setParam(BT_CONSTRAINT_STOP_ERP, h * k / denominator, kTwistAxis);
        c.setParam(BT_CONSTRAINT_STOP_CFM, 1.0f / denominator, kTwistAxis);
    } else {
        c.setParam(BT_CONSTRAINT_STOP_ERP, kDefaultStopErp, kTwistAxis);
        c.setParam(BT_CONSTRAINT_STOP_CFM, 0.0f, kTwistAxis);
    }
    j.applied = limits;
}

void PhysicsWorld::SyncJoints(float dt) {
    // The listed joints in the world's order. A body that comes back during
    // the walk lists its joints again: those further on are met in this
    // walk, as a walk over every joint would meet them.
    for (JointState* next = walkedJoints_.FirstFrom(0); next != nullptr;
         next = walkedJoints_.FirstFrom(next->index + 1)) {
        JointState& j = *next;
        CharacterJoint& joint = *j.owner;
        BodyState* a = j.a != nullptr ? j.a : OwnBody(joint);
        Rigidbody* connected = joint.connectedBody.Get();
        BodyState* b = connected != nullptr ? connected->State() : nullptr;
        JointParams params = JointParamsOf(joint);
        if (!(params == j.params)) {
            // Configured anew: a new rest pose.
            DropConstraint(j);
            j.params = params;
            j.hasRest = false;
        }
        if (a != j.a || b != j.b) {
            DropConstraint(j);
            AttachJoint(j, a, b);
        }
        bool usable = a != nullptr && a != b && (!params.connectedSet || b != nullptr);
        if (!usable) continue;
        if (!j.hasRest) {
            TakeRest(j);
            j.params = JointParamsOf(joint);  // the automatic connected anchor is not a change
        }
        if (!j.constraint) BuildConstraint(j);
        // Between parked bodies (kinematic, out of the world) the joint
        // cannot act: it leaves the walk, and its limits are applied once a
        // body comes back, in the step it does, before the constraint joins
        // the world.
        if (a->parked && (b == nullptr || b->parked)) {
            j.walked = false;
            walkedJoints_.Erase(j);
            continue;
        }
        JointLimits limits = LimitsOf(joint, dt);
        if (!(limits == j.applied)) ApplyLimits(j, limits);
        bool acts = a->Dynamic() || (b != nullptr && b->Dynamic());
        if (acts) {
            // A joint that acts holds both its bodies in the world.
            if (a->parked) Unpark(*a);
            if (b != nullptr && b->parked) Unpark(*b);
        }
        if (acts && !j.inWorld) {
            world_->addConstraint(j.constraint.get(), !joint.enableCollision);
            j.inWorld = true;
            a->body->activate(true);
            if (b != nullptr) b->body->activate(true);
        } else if (!acts && j.inWorld) {
            world_->removeConstraint(j.constraint.get());
            j.inWorld = false;
        }
    }
}

}  // namespace Engine::detail
