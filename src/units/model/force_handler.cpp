/*
 * Runs a wait phase and then an apply phase on a single clock, with subclasses supplying only the
 * way the vector reaches the body. Completion is final: later updates return at once.
 */
#include "units/model/force_handler.hpp"

#include "platform/physics/rigidbody.hpp"

namespace Units {

ForceHandler::ForceHandler(const glm::vec3& force, float duration, float delay, Engine::Rigidbody* rigidbody)
    : force_(force), duration_(duration), delay_(delay), rigidbody_(rigidbody), wasDelayApplied_(delay <= 0.0f) {}

void ForceHandler::Update(float deltaTime) {
    if (isCompleted_) return;
    if (wasDelayApplied_) {
        // The vector is not scaled by deltaTime, so the total push grows with the number of steps:
        // duration 0.05 at 0.02 per step applies it three times (0.02, 0.04, 0.06).
        if (Engine::Rigidbody* body = rigidbody_.Get()) ApplyForce(*body, force_);
        currentTime_ += deltaTime;
        if (duration_ <= currentTime_) isCompleted_ = true;
        return;
    }
    currentTime_ += deltaTime;
    if (delay_ <= currentTime_) {
        wasDelayApplied_ = true;
        // Time past the delay is dropped, and the force starts with the next update.
        currentTime_ = 0.0f;
    }
}

void SimpleForceHandler::ApplyForce(Engine::Rigidbody& rigidbody, const glm::vec3& force) {
    rigidbody.AddForce(force, Engine::ForceMode::VelocityChange);
}

TorqueForceHandler::TorqueForceHandler(const glm::vec3& force, float duration, float delay,
                                       Engine::Rigidbody* rigidbody)
    : ForceHandler(force, duration, delay, rigidbody) {
    if (rigidbody != nullptr) rigidbody->maxAngularVelocity = kMaxAngularVelocity;
}

void TorqueForceHandler::ApplyForce(Engine::Rigidbody& rigidbody, const glm::vec3& force) {
    rigidbody.AddTorque(force, Engine::ForceMode::VelocityChange);
}

}  // namespace Units
