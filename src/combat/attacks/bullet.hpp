#pragma once
// Bullet: one projectile of a gun's muzzle (BulletController). A scene
// object with a rigidbody, launched once by a force along its fire
// direction, that hits the first collider it touches, or explodes and
// damages what lies around by distance. Every object hit (or caught by the
// explosion) is reported through the shot's callback.
//
// Launch (Fire): the force fireDirection x force x mass acts for one physics
// step (ForceMode::Force) and the selection haptic plays. While the update
// loop is locked a fired bullet is kinematic and detects no collisions: it
// hangs still; at the unlock it is dynamic again and gets the launch force
// anew.
//
// Range (each frame while the loop runs): a bullet whose shot owner is gone,
// or which is farther than bulletRange from the owner, ends: an exploding
// one explodes where it is and is destroyed after explodeDelay +
// bulletDestroyDelay, any other one is destroyed at once. A bullet ends
// once: by range, by a lost owner or by its first collision.
//
// Collision (the first only): an exploding bullet explodes at the first
// contact point. Otherwise, when the shot's damage is not 0, a damageable
// target (the collision's rigidbody, else the collider's object) gets a copy
// of the shot's record at the contact point, a pushable one is pushed along
// the bullet's forward, and the hit or obstacle effect plays; the callback
// gets the HitInfo (an empty record and no damageable when nothing was
// dealt) with the collider.
//
// Explosion at c: after explodeDelay (a plain delayed call, with the
// pre-explosion effect at once) or at once: the sound and the light-impact
// haptic; an overlap into the bullet's own buffer of 20 colliders; the
// multi-target factor of the owner's current weapon taken once (1 when the
// owner holds none); per collider damage = ceil(damageCurve(d / radius) x
// the shot's damage), dealt and pushed when not 0, reported in every case;
// then the explosion effect and the camera shake.
//
// The gun and its unit may be gone while a bullet flies: the bullet still
// deals its damage, and the callback (which holds the gun weakly) reports
// nothing then. Delayed explosions and destruction are linked to the
// bullet's object.
#include <array>
#include <boost/describe/class.hpp>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "combat/model/hit_info.hpp"
#include "core/update/update_interfaces.hpp"
#include "core/update/update_listeners.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/tween/tween.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "units/model/damageable_info.hpp"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace FyrnCommon::SoundManager {
class SoundManager;
}

namespace Combat {
class Weapon;
}

namespace Weapons {

class Bullet : public Core::BaseUpdateListener, public Core::IUpdate, public Engine::DI::IInjectable {
    // What each frame's range check reads comes first: the range and the
    // flags share a cache line with the update interface's table pointer,
    // and the owner's reference (inside the shot's record) lies in the next
    // one. With the fields below laid out without gaps, a bullet stays under
    // the 1000 bytes from which the allocator serves a block by its path for
    // large ones, which first merges every small block freed (many bullets
    // are made and ended every second).
    float bulletRange = std::numeric_limits<float>::max();
    bool isFired = false;
    bool hasEnded = false;
    bool isUpdateEnabled = true;
    bool canCollide = true;
    Units::DamageableInfo damageableInfo;
    // The bullet's own transform, kept from its enabling on (a component's
    // object and transform never change).
    Engine::Transform* ownTransform = nullptr;

public:
    static constexpr int EXPLODE_HIT_COLLIDERS_COUNT = 20;
    using OnCollided = std::function<void(const Combat::HitInfo&, Engine::Collider*)>;

    Engine::Ref<Engine::Rigidbody> rigidbody;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    float force = 0;
    float explosionRadius = 0;
    Engine::LayerMask explosionLayerMask;
    float explodeDelay = 0;
    float bulletDestroyDelay = 0;
    float shakeTime = 0.1f;
    float shakeAmplitude = 1.5f;
    bool shouldUseEffects = false;
    bool shouldUseTrailEffect = false;
    bool shouldExplode = false;
    bool shouldShakeCamera = false;
    UI::EffectGenerationInfo hitEffectTemplate;
    UI::EffectGenerationInfo obstacleHitEffectTemplate;
    UI::EffectGenerationInfo trailEffect;
    Engine::Ref<Engine::GameObject> preExplodeEffect;
    Engine::Ref<Engine::GameObject> explodeEffect;
    Engine::AnimationCurve damageCurve = DefaultDamageCurve();
    Engine::Ref<Engine::AudioClip> explodeSound;

    ~Bullet() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Inject(const Engine::DI::DiContainer& container) override;

    void Initialize(Combat::Weapon* weapon);
    void IgnoreColliders(std::span<Engine::Collider* const> ignoreColliders);
    void Fire(const glm::vec3& fireDirection, const Units::DamageableInfo& damageableInfo, float bulletRange,
              OnCollided onCollided);
    // Makes the body kinematic and destroys the bullet's object, after
    // `delay` seconds of game time when it is above 0, else at once.
    void DestroyBullet(float delay);

    void Initialize(bool canUpdate) override;
    void UpdateManager_OnCanUpdateChange(bool canUpdate) override;
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }
    void OnCollisionEnter(const Engine::Collision& collision) override;

    bool IsFired() const { return isFired; }
    bool HasEnded() const { return hasEnded; }
    bool CanCollide() const { return canCollide; }
    float BulletRange() const { return bulletRange; }
    const glm::vec3& FireDirection() const { return fireDirection; }
    const Units::DamageableInfo& ShotInfo() const { return damageableInfo; }
    // The explosion at `center`: after explodeDelay (with the pre-explosion
    // effect at once), else at once.
    void Explode(const glm::vec3& center);
    // The damage of a collider at `distance` from the explosion's centre.
    int ExplosionDamage(float distance) const;

    BOOST_DESCRIBE_CLASS(Bullet, (),
                         (rigidbody, colliders, force, shouldUseEffects, hitEffectTemplate, obstacleHitEffectTemplate,
                          shouldUseTrailEffect, trailEffect, shouldExplode, explosionRadius, explosionLayerMask,
                          explodeDelay, bulletDestroyDelay, preExplodeEffect, explodeEffect, damageCurve, explodeSound,
                          shouldShakeCamera, shakeTime, shakeAmplitude),
                         (), ())

private:
    void Launch();
    void Freeze();
    void EndFlight();
    void ExplosionDamage(const glm::vec3& center);
    void Register();
    void Unregister();
    float DestroyDelay() const { return shouldExplode ? explodeDelay + bulletDestroyDelay : 0.0f; }
    // A constant 1 over 0..1, made once: each new bullet copies its keys.
    static const Engine::AnimationCurve& DefaultDamageCurve();

    glm::vec3 fireDirection{0.0f, 0.0f, 1.0f};
    bool isRegistered = false;
    // The explosion's overlap buffer, made with the first need of it.
    std::unique_ptr<std::array<Engine::Collider*, EXPLODE_HIT_COLLIDERS_COUNT>> hitAfterExplodeColliders;
    OnCollided onCollided;
    Engine::Ref<Combat::Weapon> weapon;
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
    Engine::Ref<UI::EffectHandler> createdTrail;
    Engine::TweenPtr explodeCall;
    Engine::TweenPtr destroyCall;
};

}  // namespace Weapons
