#pragma once
// ForceHandler: one timed force on one bone body, updated once per physics
// step. It waits for its delay (no force in the steps of the wait, the
// time restarting from 0 when the wait ends), then applies its force in
// every step until its duration has run out, the step in which it runs
// out included: a duration of 0 applies the force exactly once.
//
// SimpleForceHandler adds its vector to the body as a velocity change;
// TorqueForceHandler adds it as a torque, as a velocity change, and raises
// the body's maximum angular velocity to 1000 when it is made. A handler
// whose body is gone applies nothing and keeps its time.
//
// Handlers are values (AnyForceHandler), so the lists of a running
// sequence keep their storage and a step that starts allocates nothing.
#include <glm/vec3.hpp>
#include <variant>

#include "platform/object/object.hpp"
#include "platform/physics/rigidbody.hpp"

namespace Units {

class ForceHandler {
public:
    virtual ~ForceHandler() = default;

    void Update(float deltaTime);
    bool IsCompleted() const { return isCompleted_; }

    const glm::vec3& Force() const { return force_; }
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    bool WasDelayApplied() const { return wasDelayApplied_; }
    float CurrentTime() const { return currentTime_; }

protected:
    ForceHandler(const glm::vec3& force, float duration, float delay, Engine::Rigidbody* rigidbody);

    virtual void ApplyForce(Engine::Rigidbody& rigidbody, const glm::vec3& force) = 0;

private:
    glm::vec3 force_;
    float duration_;
    float delay_;
    Engine::Ref<Engine::Rigidbody> rigidbody_;
    bool wasDelayApplied_;
    float currentTime_ = 0.0f;
    bool isCompleted_ = false;
};

class SimpleForceHandler final : public ForceHandler {
public:
    SimpleForceHandler(const glm::vec3& force, float duration, float delay, Engine::Rigidbody* rigidbody)
        : ForceHandler(force, duration, delay, rigidbody) {}

protected:
    void ApplyForce(Engine::Rigidbody& rigidbody, const glm::vec3& force) override;
};

class TorqueForceHandler final : public ForceHandler {
public:
    static constexpr float kMaxAngularVelocity = 1000.0f;

    TorqueForceHandler(const glm::vec3& force, float duration, float delay, Engine::Rigidbody* rigidbody);

protected:
    void ApplyForce(Engine::Rigidbody& rigidbody, const glm::vec3& force) override;
};

using AnyForceHandler = std::variant<SimpleForceHandler, TorqueForceHandler>;

inline ForceHandler& AsHandler(AnyForceHandler& handler) {
    return std::visit([](auto& h) -> ForceHandler& { return h; }, handler);
}
inline const ForceHandler& AsHandler(const AnyForceHandler& handler) {
    return std::visit([](const auto& h) -> const ForceHandler& { return h; }, handler);
}

}  // namespace Units
