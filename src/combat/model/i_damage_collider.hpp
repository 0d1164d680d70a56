#pragma once
// IDamageCollider: what damages one collider that a melee swing found. The
// outputs start empty; a collider refused before its damage record was
// built leaves them so. True when the collider was damaged (its damageable
// took the hit) or pushed.
#include <glm/vec3.hpp>

#include "units/model/damageable_info.hpp"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Units {
class IDamageable;
}  // namespace Units

namespace Combat {

class IDamageCollider {
public:
    virtual ~IDamageCollider() = default;
    virtual bool DamageCollider(Engine::Collider* hitCollider, const glm::vec3& hitPosition,
                                const glm::vec3& hitDirection, int hitDamage, bool isCritical,
                                Units::IDamageable*& damageable, Units::DamageableInfo& damageableInfo) = 0;
};

}  // namespace Combat
