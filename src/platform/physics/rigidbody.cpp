/*
 * Enabling hands the body to the physics world, and disabling or destroying it takes it out; in
 * between, state_ links this component to its Bullet body. Velocities, sleep and wake go straight
 * to that body, while forces, torques and MovePosition targets are only stored in the state for
 * the physics step to use. Changes to the centre of mass are queued as a rebuild, which the centre
 * getters flush before reading. Most calls do nothing or fall back to the transform while state_
 * is null.
 */
#include "platform/physics/rigidbody.hpp"

#include <glm/geometric.hpp>

#include "platform/object/game_object.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/time/time.hpp"

namespace Engine {

using detail::ToBt;
using detail::ToGlm;

Rigidbody::~Rigidbody() {
    // Existing() is tested because there may be no world at this point; the body then has nothing
    // to leave.
    if (state_ != nullptr)
        if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveBody(*this);
}

void Rigidbody::OnEnable() { detail::PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Existing()) world->RemoveBody(*this);
}

glm::vec3 Rigidbody::velocity() const {
    return state_ != nullptr ? ToGlm(state_->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    // A kinematic body is moved by poses, so a velocity set on it is ignored.
    if (state_ == nullptr || isKinematic) return;
    btRigidBody& body = *state_->body;
    // Frozen axes keep no velocity.
    body.setLinearVelocity(ToBt(v) * body.getLinearFactor());
    // A sleeping body is skipped by Bullet's integration, so without this the new velocity would
    // not move it.
    body.activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return state_ != nullptr ? ToGlm(state_->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (state_ == nullptr || isKinematic) return;
    btRigidBody& body = *state_->body;
    // The factor works per axis: with a factor of (0, 1, 0), a spin of (2, 3, 4) is stored as (0,
    // 3, 0).
    body.setAngularVelocity(ToBt(w) * body.getAngularFactor());
    body.activate(true);
}

// A body out of the world (parked) is where its transform is.
glm::vec3 Rigidbody::position() const {
    return state_ != nullptr && !state_->parked ? state_->ObjectPose().position : transform()->position();
}

glm::quat Rigidbody::rotation() const {
    return state_ != nullptr && !state_->parked ? state_->ObjectPose().rotation : transform()->rotation();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    if (state_ == nullptr) return transform()->position();
    detail::PhysicsWorld::Get().FlushIfDirty();
    // The flush may drop the body's state, so the pointer is tested again before it is used.
    if (state_ == nullptr) return transform()->position();
    // The centre is turned but not scaled: a local centre of (0, 1, 0) on an object turned 90
    // degrees about z lies at (-1, 0, 0) from its origin.
    if (state_->parked) return transform()->position() + transform()->rotation() * state_->centerOfMass;
    // Bullet's body origin is the centre of mass, not the object's origin, so no offset is added
    // here.
    return ToGlm(state_->body->getWorldTransform().getOrigin());
}

glm::vec3 Rigidbody::centerOfMass() const {
    if (state_ != nullptr) detail::PhysicsWorld::Get().FlushIfDirty();
    if (state_ != nullptr) return state_->centerOfMass;
    return hasCustomCenter_ ? customCenter_ : glm::vec3(0.0f);
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
    // Kept in the component rather than in the state, so the value is still there when the state
    // is gone.
    customCenter_ = local;
    hasCustomCenter_ = true;
    if (state_ != nullptr) detail::PhysicsWorld::Get().RebuildLater(*state_);
}

void Rigidbody::ResetCenterOfMass() {
    // Without a custom centre nothing changes, and the rebuild is spared.
    if (!hasCustomCenter_) return;
    hasCustomCenter_ = false;
    if (state_ != nullptr) detail::PhysicsWorld::Get().RebuildLater(*state_);
}

namespace {
// Puts the body where its transform now is, at once.
void Teleport(detail::BodyState& b, Transform& t) {
    detail::Pose pose{t.position(), t.rotation()};
    // An object at (5, 0, 0) with its centre of mass at (0, 1, 0) and no rotation puts the Bullet
    // origin at (5, 1, 0).
    btTransform placed(ToBt(pose.rotation), ToBt(pose.position + pose.rotation * b.centerOfMass));
    b.body->setWorldTransform(placed);
    // Bullet interpolates from this second transform, so it must jump too or the old place would
    // show through.
    b.body->setInterpolationWorldTransform(placed);
    // Both records take the new pose together with the body, so neither still describes the place
    // it left.
    b.placedTransform = placed;
    b.synced = pose;
    b.body->activate(true);
    if (b.inWorld) detail::PhysicsWorld::Get().UpdateBox(*b.body);
}
}  // namespace

void Rigidbody::SetPosition(const glm::vec3& p) {
    // The transform goes first, because Teleport reads the pose back from it.
    transform()->SetPosition(p);
    if (state_ != nullptr) Teleport(*state_, *transform());
}

void Rigidbody::SetRotation(const glm::quat& q) {
    // Normalizing keeps the rotation free of scale, which Teleport would otherwise carry into the
    // centre offset.
    transform()->SetRotation(glm::normalize(q));
    if (state_ != nullptr) Teleport(*state_, *transform());
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    if (state_ == nullptr) return;
    // Only the target is stored, and the transform stays as it is. A second call before the target
    // is used replaces the first, and position and rotation have separate flags, so either can be
    // set alone.
    state_->hasMovePosition = true;
    state_->movePosition = p;
    detail::PhysicsWorld::Get().LookAgain(*state_);
}

void Rigidbody::MoveRotation(const glm::quat& q) {
    if (state_ == nullptr) return;
    state_->hasMoveRotation = true;
    state_->moveRotation = q;
    detail::PhysicsWorld::Get().LookAgain(*state_);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (state_ == nullptr || isKinematic) return;
    btVector3 f = ToBt(force);
    float dt = Time::fixedDeltaTime();
    // Calls add up. Force and Acceleration are rates and are multiplied by the fixed step, so a
    // force of 10 with a step of 0.02 adds 0.2; Impulse and VelocityChange are added whole.
    // Impulses and velocity changes have separate sums because only an impulse depends on the
    // mass.
    switch (mode) {
        case ForceMode::Force:
            state_->linearImpulse += f * dt;
            break;
        case ForceMode::Acceleration:
            state_->velocityChange += f * dt;
            break;
        case ForceMode::Impulse:
            state_->linearImpulse += f;
            break;
        case ForceMode::VelocityChange:
            state_->velocityChange += f;
            break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    if (state_ == nullptr || isKinematic) return;
    AddForce(force, mode);
    // A push of (0, 10, 0) at one unit along x from the centre gives a torque of (0, 0, 10); a
    // push through the centre gives none.
    AddTorque(glm::cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (state_ == nullptr || isKinematic) return;
    btVector3 t = ToBt(torque);
    float dt = Time::fixedDeltaTime();
    // The same four cases as in AddForce, summed into the angular pair.
    switch (mode) {
        case ForceMode::Force:
            state_->angularImpulse += t * dt;
            break;
        case ForceMode::Acceleration:
            state_->angularVelocityChange += t * dt;
            break;
        case ForceMode::Impulse:
            state_->angularImpulse += t;
            break;
        case ForceMode::VelocityChange:
            state_->angularVelocityChange += t;
            break;
    }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (state_ == nullptr || isKinematic) return;
    glm::vec3 center = worldCenterOfMass();
    float distance = glm::length(center - explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // With a force of 100 and a radius of 10, a centre 4 away is pushed with 60. The distance is
    // taken from the real explosion point; upwardsModifier changes only the direction.
    float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // For a centre 4 to the side and a modifier of 3, this is (4, 3, 0), which normalizes to (0.8,
    // 0.6, 0).
    glm::vec3 direction = center - (explosionPosition - glm::vec3(0.0f, upwardsModifier, 0.0f));
    float length = glm::length(direction);
    if (length <= 1e-6f) return;  // no direction to push in
    AddForce(direction / length * (explosionForce * falloff), mode);
}

// A kinematic body is reported as awake whatever Bullet's activation state says.
bool Rigidbody::IsSleeping() const { return state_ != nullptr && !isKinematic && !state_->body->isActive(); }

void Rigidbody::WakeUp() {
    if (state_ != nullptr) state_->body->activate(true);
}

void Rigidbody::Sleep() {
    if (state_ == nullptr || isKinematic) return;
    // Clearing both velocities first keeps the body from resuming its old motion when it is woken.
    state_->body->setLinearVelocity(btVector3(0, 0, 0));
    state_->body->setAngularVelocity(btVector3(0, 0, 0));
    state_->body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace Engine
