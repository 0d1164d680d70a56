#pragma once
// DamageOverTimeZoneOverlap: an area polled with an overlap shape. After a
// wait it opens a damage period in which every body found is hurt once,
// then waits again, and so on: the first period starts after the first
// wait (an overridden delay above 0, else DelayToTakeDamage), each period
// lasts DamageDuration, and periods repeat every DelayToTakeDamage +
// DamageDuration. It deals damage, and shows its effects, only while the
// level's camera field sees it (IsOccluded, set by the field).
//
// Life: before Initialize, EnableDamage and DisableDamage only remember the
// request. Initialize(remoteInfo, canBeEnabled, owner) takes the remote
// values (which may switch the zone's object off) or the authored ones;
// a zone whose object is off ends there and never enables. Otherwise it
// enables (with the authored wait) unless canBeEnabled is false or a
// disable was asked before. Enabled, it follows the update loop (not while
// it is locked) and the camera field; disabled, it leaves both, switches
// its component off and drops its constant effect.
//
// A damage period, each frame while the field sees the zone: the shape is
// queried on attackedMask, triggers ignored, into the zone's own buffer of
// kMaxColliders. A body (the collider's rigidbody, else its object) is hurt
// at most once per period; it is recorded only once it passes the angle test
// (the horizontal angle between the zone's forward and the direction to the
// collider at most Angle, when Angle lies in [0, 360)) and the unit-type test
// (damageUnitMask None accepts every collider; any other value only colliders
// of units of those types), so a body that walks into the angle later in the
// period is still hurt in it. A damageable collider object gets Damage from
// the zone (owner Owner, killing object the zone, contact point the
// collider's position) and hitSound plays when it takes the hit; with
// shouldPush a pushable one is pushed away from the zone by pushForce.
//
// Switching the object off (IsActive false) while damage is enabled first
// disables the damage, so a switched-off zone never keeps hurting.
// Repairing the level object the zone belongs to disables it
// (ObjectFixed); finding it broken enables it (ObjectNotFixed).
// CheckContent refuses a zone without an overlap shape and a negative
// wait or period.
#include <array>
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/attacks/damage_zone.hpp"
#include "combat/model/damage_over_time_zone_remote_info.hpp"
#include "combat/model/i_physics_overlaper.hpp"
#include "combat/model/time_type.hpp"
#include "core/sound/sound_key.hpp"
#include "core/update/update_interfaces.hpp"
#include "level/model/i_occlusion_object.hpp"
#include "level/model/level_save_object.hpp"
#include "level_objects/model/i_fixable_object_callbacker.hpp"
#include "platform/di/container.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/physics_types.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace Engine {
class Collider;
}
namespace FyrnCommon::SoundManager {
class SoundManager;
}
namespace UI {
class EffectHandler;
}
namespace Units {
class BaseObject;
}

namespace Combat {

class DamageOverTimeZoneOverlap : public DamageZone,
                                  public Level::ISaveKeyObject,
                                  public Core::IUpdate,
                                  public LevelObjects::IFixableObjectCallbacker,
                                  public Level::IOcclusionObject,
                                  public Engine::DI::IInjectable {
public:
    static constexpr int kMaxColliders = 20;
    static constexpr glm::vec3 kAdditionalHalfSizeForOcclusion{3.0f, 3.0f, 3.0f};

    std::string id;
    float delayToTakeDamage = 0;
    float damageDuration = 0;
    int damage = 0;
    std::vector<Units::ArmorDamageInfo> armorDamageInfos;
    std::shared_ptr<CustomOverlaps::IPhysicsOverlaper> physicsOverlaper;
    Engine::LayerMask attackedMask;
    Units::UnitType damageUnitMask = Units::UnitType::None;
    float angle = 360;
    bool shouldPush = false;
    float pushForce = 0;
    Engine::ForceMode pushForceMode = Engine::ForceMode::Impulse;
    UI::EffectGenerationInfo constantEffect;
    UI::EffectGenerationInfo everyStartDamageEffect;
    FYRNCommon::SoundManager::SoundKey hitSound;

    // The values in force.
    int Damage = 0;
    float DelayToTakeDamage = 0;
    float DamageDuration = 0;
    float Angle = 360;
    Engine::Ref<Units::BaseObject> Owner;

    ~DamageOverTimeZoneOverlap() override;

    void Construct(FyrnCommon::SoundManager::SoundManager* soundManager);
    void Inject(const Engine::DI::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Initialize(const DamageOverTimeZoneRemoteInfo* remoteInfo, bool canBeEnabled, Units::BaseObject* owner);
    void EnableDamage(float overridenDelay);
    void DisableDamage();
    void Dispose() { DisableDamage(); }
    void SetSphereRadius(float radius);
    void TryApplyOverridingData(const DamageOverTimeZoneRemoteInfo& remoteInfo);
    DamageOverTimeZoneRemoteInfo GetCurrentOverridingData() const;
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);

    // Level::ISaveKeyObject
    const std::string& SaveKey() const override { return id; }
    void SetSaveKey(std::string key) override { id = std::move(key); }
    const char* SaveKeyField() const override { return "id"; }
    // Core::IUpdate
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }
    // LevelObjects::IFixableObjectCallbacker
    void ObjectFixed(bool isFromSaves) override;
    void ObjectNotFixed(bool isFromSaves) override;
    // Level::IOcclusionObject
    void EnterOcclusion() override;
    void ExitOcclusion() override;
    bool IsOccluded() const override { return isOccluded; }
    void SetIsOccluded(bool value) override { isOccluded = value; }
    Engine::Transform* OccludedTransform() const override;
    glm::vec3 HalfBoundSize() const override;

    bool IsInitialized() const { return isInitialized; }
    bool IsDamageEnabled() const { return isDamageEnabled; }
    Combat::TimeType CurrentTimeType() const { return timeType; }
    UI::EffectHandler* ConstantEffect() const { return constantEffectHandler.Get(); }

    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(DamageOverTimeZoneOverlap, (DamageZone),
                         (id, delayToTakeDamage, damageDuration, damage, armorDamageInfos, physicsOverlaper,
                          attackedMask, damageUnitMask, angle, shouldPush, pushForce, pushForceMode, constantEffect,
                          everyStartDamageEffect, hitSound),
                         (), ())

private:
    void TryDealDamage();
    bool PassesTests(Engine::Collider* collider) const;
    bool IsDamaged(const void* body) const;
    void CreateConstantEffect();
    void DestroyConstantEffect();
    void Leave();

    bool isOccluded = false;
    bool isInitialized = false;
    bool isDamageEnabled = false;
    bool isActive = false;
    bool isRegistered = false;
    std::optional<bool> isEnabledOnInitialize;
    Combat::TimeType timeType = Combat::TimeType::None;
    float currentTime = 0;
    float currentDelayToTakeDamage = 0;
    // The bodies hurt in the current period; cleared, not freed, between
    // periods.
    std::vector<const void*> damagedBodies;
    std::array<Engine::Collider*, kMaxColliders> overlappedColliders{};
    Engine::Ref<UI::EffectHandler> constantEffectHandler;
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
    bool reportedNoShape = false;
};

}  // namespace Combat
