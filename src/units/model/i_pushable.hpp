#pragma once
// IPushable: what weapons and explosions push; they look it up on the
// scene object of a collider they hit.
#include <glm/vec3.hpp>

#include "platform/physics/physics_types.hpp"

namespace Units {

class IPushable {
public:
    virtual ~IPushable() = default;
    virtual glm::vec3 Position() const = 0;
    virtual void Push(const glm::vec3& force, Engine::ForceMode forceMode = Engine::ForceMode::Impulse) = 0;
    virtual void ExplosionPush(const glm::vec3& center, float force, float radius, float upwardModifier = 0,
                               Engine::ForceMode forceMode = Engine::ForceMode::Impulse) = 0;
};

}  // namespace Units
