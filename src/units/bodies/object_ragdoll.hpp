#pragma once
// ObjectRagdoll: the ragdoll of a unit's model. This is its first form,
// with what the unit root calls: switching it on with a force, off, and
// putting its bones back. The joints and bodies come with the ragdoll's own
// work.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/object/behaviour.hpp"

namespace Units {

class ObjectRagdoll : public Engine::Behaviour {
public:
    bool IsEnabled() const { return isEnabled_; }
    const glm::vec3& LastForce() const { return lastForce_; }
    int ResetCount() const { return resetCount_; }

    void EnableRagdoll(const glm::vec3& force) {
        isEnabled_ = true;
        lastForce_ = force;
    }
    void DisableRagdoll() { isEnabled_ = false; }
    void ResetBones() { ++resetCount_; }

private:
    bool isEnabled_ = false;
    glm::vec3 lastForce_{0.0f};
    int resetCount_ = 0;
};

}  // namespace Units
