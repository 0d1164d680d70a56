#pragma once
// The contracts of things that take hits. IDamageable is every receiver
// (the damageable unit component, breakable level objects); the three
// modificator contracts add what fire, electricity and bleeding need; the
// marker says a receiver takes modificators at all. One TryDealDamage
// serves every contract of a receiver.
//
// The modificator contracts name their effect point differently in C++
// (FireEffectSpawnPoint, ...), because one receiver answers them
// differently and C++ has no explicit interface implementation.
#include <glm/vec3.hpp>

#include "units/model/damageable_info.hpp"

namespace Core {
class MaterialMixer;
}
namespace Engine {
class Transform;
}

namespace Units {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    // True when the hit was taken up by a living receiver (which does not
    // mean that damage was applied).
    virtual bool TryDealDamage(const DamageableInfo& damageableInfo) = 0;
    virtual bool CanReceiveDamage() const = 0;
    virtual glm::vec3 Forward() const = 0;
};

class IFireDamageable {
public:
    virtual ~IFireDamageable() = default;
    virtual Core::MaterialMixer* MaterialMixer() const = 0;
    virtual Engine::Transform* FireEffectSpawnPoint() const = 0;
    virtual bool TryDealDamage(const DamageableInfo& damageableInfo) = 0;
};

class IElectricityDamageable {
public:
    virtual ~IElectricityDamageable() = default;
    virtual bool IsAlive() const = 0;
    virtual Engine::Transform* ElectricityEffectSpawnPoint() const = 0;
    virtual Core::MaterialMixer* MaterialMixer() const = 0;
    virtual bool TryDealDamage(const DamageableInfo& damageableInfo) = 0;
};

class IBleedingDamageable {
public:
    virtual ~IBleedingDamageable() = default;
    virtual Engine::Transform* BleedingEffectSpawnPoint() const = 0;
    virtual bool CanTakeDamageFromBleeding() const { return true; }
    virtual bool TryDealDamage(const DamageableInfo& damageableInfo) = 0;
};

class IModificatorDamageable {
public:
    virtual ~IModificatorDamageable() = default;
};

}  // namespace Units
