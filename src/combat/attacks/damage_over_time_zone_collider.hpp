#pragma once
// DamageOverTimeZoneCollider: a damage zone on a trigger collider (the
// charging AI state carries one under the running unit). Each body that
// enters (a non-trigger collider's rigidbody, else the collider's own
// transform) gets its own timer: after firstDelayToTakeDamage it is hit,
// then again every DelayToTakeDamage, until it leaves. Bodies of units
// whose type lies outside damageUnitMask, and bodies that are neither
// damageable nor pushable, get none; other bodies are always accepted.
//
// A hit, when the body lies within `angle` degrees (horizontally) of the
// zone's forward: with Damage 0 nothing; a damageable body takes Damage
// (no owner, the zone as killing object, the contact at the zone, the
// direction against the body's own forward); a pushable body is pushed
// away from the zone by pushForce. When the hit is taken, OnDamaged is
// raised and hitSound plays. A tick finding the trigger switched off ends
// the body's timer, as leaving does; a body destroyed meanwhile is dropped
// at its next tick and never touched.
//
// A period of 0 counts as kMinPeriod. The timers follow the time scale and are bound to the zone: destroying
// it (or DisableDamage) stops them all. EnableDamage switches the trigger
// on; DisableDamage ends every timer and switches it off. At the start
// (after injection) the zone enables when enableOnStart, else disables.
// CheckContent refuses a negative wait.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "combat/attacks/damage_zone.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/tween/tween.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine
namespace FyrnCommon::SoundManager {
class SoundManager;
}

namespace Combat {

class DamageOverTimeZoneCollider : public DamageZone, public Engine::DI::IInjectable {
public:
    // The shortest period between hits, for a delayToTakeDamage of 0.
    static constexpr float kMinPeriod = 0.001f;

    Engine::Ref<Engine::Collider> collider;
    float firstDelayToTakeDamage = 0;
    float delayToTakeDamage = 0;
    int damage = 0;
    float pushForce = 0;
    Engine::ForceMode pushForceMode = Engine::ForceMode::Impulse;
    std::vector<Units::ArmorDamageInfo> armorDamageInfos{Units::ArmorDamageInfo(1, Units::ArmorType::Default)};
    float angle = 360;
    bool enableOnStart = false;
    Units::UnitType damageUnitMask = Units::UnitType::All;
    FYRNCommon::SoundManager::SoundKey hitSound;

    // Raised after each hit that was taken.
    Engine::Event<> OnDamaged;

    ~DamageOverTimeZoneCollider() override;

    float DelayToTakeDamage() const { return delayToTakeDamage; }
    void SetDelayToTakeDamage(float value) { delayToTakeDamage = value; }
    int Damage() const { return damage; }
    void SetDamage(int value) { damage = value; }

    void Construct(FyrnCommon::SoundManager::SoundManager* soundManager);
    void Inject(const Engine::DI::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    void EnableDamage();
    void DisableDamage();

    // The bodies that have a timer now.
    int TimersCount() const;

    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(DamageOverTimeZoneCollider, (DamageZone),
                         (collider, firstDelayToTakeDamage, delayToTakeDamage, damage, pushForce, pushForceMode,
                          armorDamageInfos, angle, enableOnStart, damageUnitMask, hitSound),
                         (), ())

private:
    struct BodyTimer {
        Engine::Transform* key = nullptr;
        Engine::Ref<Engine::Transform> body;
        Engine::TweenPtr tween;
    };

    static Engine::Transform* BodyOf(Engine::Collider* other);
    BodyTimer* Find(const Engine::Transform* key);
    void Schedule(Engine::Transform* key, float wait);
    void Tick(Engine::Transform* key);
    void Hit(Engine::Transform& body);
    void Remove(const Engine::Transform* key);
    void KillAll();

    std::vector<BodyTimer> tweens;
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
};

}  // namespace Combat
