/*
 * Carries a shot from Fire to a single end, which is either a collision or leaving the range
 * around its owner. Both ends set hasEnded, so whichever comes first decides, and then the bullet
 * deals its damage directly or through a blast and destroys itself. Damage, pushes and callbacks
 * run code that may destroy the bullet in the middle of a method, which is why a weak self
 * reference is tested after them. The blast and the destruction can each wait in a delayed call,
 * and both calls are killed when the bullet goes.
 */
#include "combat/attacks/bullet.hpp"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/geometry/colliders_extension.hpp"
#include "core/haptics/haptics_manager.hpp"
#include "core/sound/sound_key.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/update_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/device/haptics.hpp"
#include "platform/object/component_cast.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/base_object.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/i_pushable.hpp"
#include "units/unit_weapon_component.hpp"

namespace Weapons {
namespace {

// A vector of almost no length gives zero instead of NaN, for example the blast direction of a
// target standing exactly at the centre.
glm::vec3 Normalized(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

// The object a hit acts on: the collider's rigidbody's object, else its own.
Engine::GameObject* TargetOf(Engine::Collider& collider) {
    if (Engine::Rigidbody* body = collider.attachedRigidbody()) return body->gameObject();
    return collider.gameObject();
}

}  // namespace

Bullet::~Bullet() {
    Unregister();
    if (explodeCall) explodeCall->Kill();
    if (destroyCall) destroyCall->Kill();
}

void Bullet::Awake() { Core::GameExtensions::InjectSelf(this); }

void Bullet::Inject(const Engine::DI::DiContainer& container) {
    // Without a sound manager in the container the reference stays as it was, and ExplosionDamage
    // skips its sound when it is empty.
    if (auto* sounds = container.TryResolve<FyrnCommon::SoundManager::SoundManager>()) soundManager = sounds;
}

const Engine::AnimationCurve& Bullet::DefaultDamageCurve() {
    static const Engine::AnimationCurve curve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    return curve;
}

void Bullet::OnEnable() {
    // Cached before registering, because CustomUpdate reads the position through it on each update
    // in flight.
    ownTransform = transform();
    BaseUpdateListener::OnEnable();
    Register();
}

void Bullet::OnDisable() {
    BaseUpdateListener::OnDisable();
    Unregister();
}

void Bullet::OnDestroy() {
    Unregister();
    if (explodeCall) explodeCall->Kill();
    if (destroyCall) destroyCall->Kill();
    explodeCall.reset();
    destroyCall.reset();
    onCollided = nullptr;
}

void Bullet::Register() {
    if (isRegistered) return;
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    isRegistered = true;
}

void Bullet::Unregister() {
    // Disable, destroy and the destructor can all come here for one bullet; the flag lets only the
    // first call reach the manager.
    if (!isRegistered) return;
    isRegistered = false;
    // The manager may already be gone at shutdown, so its existence is checked before it is used.
    if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void Bullet::Initialize(Combat::Weapon* value) {
    weapon = value;
    if (Engine::Rigidbody* body = rigidbody.Get()) body->SetRotation(transform()->rotation());
    // The hit buffer is made only for exploding bullets and is kept when the bullet is initialized
    // again.
    if (shouldExplode && !hitAfterExplodeColliders)
        hitAfterExplodeColliders = std::make_unique<std::array<Engine::Collider*, EXPLODE_HIT_COLLIDERS_COUNT>>();
    if (UI::EffectHandler* trail = createdTrail.Get()) trail->StopEffect(true);
    createdTrail.Reset();
    canCollide = true;
}

void Bullet::IgnoreColliders(std::span<Engine::Collider* const> ignoreColliders) {
    // A unit without a collider gives a null entry: nothing to ignore. A
    // shot's few colliders are listed in place.
    boost::container::small_vector<Engine::Collider*, 8> present;
    for (Engine::Collider* c : ignoreColliders)
        if (c != nullptr) present.push_back(c);
    boost::container::small_vector<Engine::Collider*, 4> own;
    for (const Engine::Ref<Engine::Collider>& c : colliders)
        if (c) own.push_back(c.Get());
    Core::CollidersExtension::IgnoreColliders(present, own, true);
}

void Bullet::Fire(const glm::vec3& direction, const Units::DamageableInfo& info, float range, OnCollided callback) {
    bulletRange = range;
    damageableInfo = info;
    fireDirection = direction;
    // Set even when the shot starts frozen: UpdateManager_OnCanUpdateChange launches only fired
    // bullets, so a shot made during a pause starts when updates resume.
    isFired = true;
    if (isUpdateEnabled)
        Launch();
    else
        Freeze();
    // The trail follows the bullet and goes with it.
    if (shouldUseTrailEffect)
        createdTrail = trailEffect.CreateAndPlayLoopingEffect(true, transform()->position(), std::nullopt, transform());
    onCollided = std::move(callback);
}

// Runs at the shot and again at each resume after a pause, so the force and the haptic are given
// each time.
void Bullet::Launch() {
    Engine::Rigidbody* body = rigidbody.Get();
    if (body == nullptr) return;
    // Must come before AddForce, since a kinematic body ignores forces.
    body->isKinematic = false;
    body->detectCollisions = true;
    // Multiplying by the mass cancels the division by mass in Force mode, so light and heavy
    // bullets accelerate alike: a force of 500 on a mass of 0.2 applies 100 and still accelerates
    // by 500. The length of the direction scales the result too.
    body->AddForce(fireDirection * force * body->mass, Engine::ForceMode::Force);
    FyrnCommon::Managers::HapticsManager::Haptic(Engine::HapticPresetType::Selection);
}

void Bullet::Freeze() {
    Engine::Rigidbody* body = rigidbody.Get();
    if (body == nullptr) return;
    body->isKinematic = true;
    body->detectCollisions = false;
}

void Bullet::Initialize(bool canUpdate) { isUpdateEnabled = canUpdate; }

void Bullet::UpdateManager_OnCanUpdateChange(bool canUpdate) {
    isUpdateEnabled = canUpdate;
    if (!isFired || hasEnded) return;
    if (canUpdate)
        Launch();
    else
        Freeze();
}

void Bullet::CustomUpdate(float /*deltaTime*/) {
    if (!isFired || hasEnded || !isUpdateEnabled) return;
    const Units::BaseObject* owner = damageableInfo.owner.Get();
    // The range is measured from where the owner stands now, not from where the shot was made, so
    // a moving owner moves the limit along. With a range of 10 the bullet flies on at 10 and ends
    // just beyond it. If the owner no longer exists, the flight ends at the next update.
    if (owner != nullptr && glm::distance(owner->Position(), ownTransform->position()) <= bulletRange) return;
    EndFlight();
}

void Bullet::EndFlight() {
    hasEnded = true;
    canCollide = false;
    // An immediate blast runs damage and callbacks that may destroy this bullet, so DestroyBullet
    // is called only if it still exists.
    Engine::Ref<Bullet> self(this);
    if (shouldExplode) Explode(transform()->position());
    if (self) DestroyBullet(DestroyDelay());
}

void Bullet::OnCollisionEnter(const Engine::Collision& collision) {
    if (!canCollide || hasEnded) return;
    // Both flags are set before any outside code runs, so a second contact, or a range check made
    // meanwhile, cannot end the flight twice.
    canCollide = false;
    hasEnded = true;
    Engine::Ref<Bullet> self(this);
    const glm::vec3 contact = collision.contactCount() > 0 ? collision.contacts()[0].point : transform()->position();
    // An exploding bullet deals nothing to the struck object directly; that object is hurt only if
    // the blast's overlap finds it.
    if (shouldExplode) {
        Explode(contact);
    } else if (Engine::Collider* collider = collision.collider) {
        // Collider and target are held weakly, because the damage below may destroy either before
        // the push and the callback use them.
        Engine::Ref<Engine::Collider> colliderRef(collider);
        Engine::Ref<Engine::GameObject> target(TargetOf(*collider));
        Units::DamageableInfo dealt;
        Units::InterfaceRef<Units::IDamageable> damageableRef;
        // A hit without damage skips the push and the effect as well, but onCollided still runs,
        // with an empty damage record.
        if (damageableInfo.damage != 0 && target) {
            const UI::EffectGenerationInfo* effect = &obstacleHitEffectTemplate;
            if (auto* damageable = Engine::FindComponent<Units::IDamageable>(*target)) {
                // Contact point and direction are written to a copy, so the stored info keeps what
                // Fire was given.
                dealt = damageableInfo;
                dealt.contactPoint = contact;
                dealt.direction = fireDirection;
                damageableRef = Units::InterfaceRef<Units::IDamageable>(damageable);
                damageable->TryDealDamage(dealt);
                if (!self) return;
                effect = &hitEffectTemplate;
            }
            // Tested again because TryDealDamage may have destroyed the target.
            if (target)
                if (auto* pushable = Engine::FindComponent<Units::IPushable>(*target)) {
                    const Combat::Weapon* w = weapon.Get();
                    const float push = w != nullptr ? w->GetPushForce(damageableInfo.isCritical) : 0.0f;
                    pushable->Push(Normalized(transform()->forward()) * push, Engine::ForceMode::Impulse);
                    if (!self) return;
                }
            if (shouldUseEffects) effect->CreateAndPlayEffect(contact);
            if (!self) return;
        }
        if (onCollided) {
            // Called through a copy: OnDestroy clears onCollided, which would otherwise destroy
            // the function while it is still running.
            const OnCollided callback = onCollided;
            callback(Combat::HitInfo{target, damageableRef, dealt}, colliderRef.Get());
            if (!self) return;
        }
    }
    DestroyBullet(DestroyDelay());
}

void Bullet::Explode(const glm::vec3& center) {
    if (explodeDelay > 0) {
        if (Engine::GameObject* pre = preExplodeEffect.Get())
            Engine::Instantiate(pre, transform()->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (explodeCall) explodeCall->Kill();
        Engine::Ref<Bullet> self(this);
        // The centre is captured now, so a delayed blast strikes around the contact point even if
        // the bullet has moved since. If the bullet is destroyed before explodeDelay has passed,
        // there is no blast, so its destroy delay has to be the longer one.
        explodeCall = Engine::Tweens::DelayedCall(
            explodeDelay,
            [self, center] {
                if (!self) return;
                // Dropped before the blast, so a bullet destroyed by its own explosion does not
                // kill the call that is running.
                self->explodeCall.reset();
                self->ExplosionDamage(center);
            },
            false);
        explodeCall->SetLink(gameObject());
        return;
    }
    ExplosionDamage(center);
}

// Scales the damage by the curve at distance / radius and rounds up. At distance 2 of radius 4 the
// curve is read at 0.5; if it gives 0.25 there, a damage of 10 becomes 2.5 and then 3. A radius of
// 0 reads the curve at 0, as at the centre.
int Bullet::ExplosionDamage(float distance) const {
    float share = explosionRadius != 0.0f ? distance / explosionRadius : 0.0f;
    if (!(share >= 0.0f)) share = 0.0f;  // a negative radius, or NaN
    return static_cast<int>(std::ceil(damageCurve.Evaluate(share) * static_cast<float>(damageableInfo.damage)));
}

void Bullet::ExplosionDamage(const glm::vec3& center) {
    Engine::Ref<Bullet> self(this);
    if (Engine::AudioClip* clip = explodeSound.Get())
        if (FyrnCommon::SoundManager::SoundManager* sounds = soundManager.Get())
            sounds->AddSoundAndPlay(FYRNCommon::SoundManager::SoundKey(clip->name()), clip);
    FyrnCommon::Managers::HapticsManager::Haptic(Engine::HapticPresetType::LightImpact);
    if (!self) return;
    if (!hitAfterExplodeColliders)
        hitAfterExplodeColliders = std::make_unique<std::array<Engine::Collider*, EXPLODE_HIT_COLLIDERS_COUNT>>();
    std::array<Engine::Collider*, EXPLODE_HIT_COLLIDERS_COUNT>& hits = *hitAfterExplodeColliders;
    // Finds at most EXPLODE_HIT_COLLIDERS_COUNT colliders; those beyond the size of the buffer are
    // not hit.
    const int found = Engine::Physics::OverlapSphereNonAlloc(
        center, explosionRadius, std::span<Engine::Collider*>(hits), explosionLayerMask.value());

    // Taken from the weapon the owner holds when the blast happens, which after a delay need not
    // be the one that fired. It stays 1 when any link of the chain is missing.
    float factor = 1.0f;
    if (Units::BaseObject* owner = damageableInfo.owner.Get())
        if (Units::UnitWeaponComponent* weapons = owner->GetUnitWeaponComponent())
            if (auto* current = Engine::ComponentCast<Combat::Weapon>::Of(weapons->CurrentWeapon()))
                if (const Combat::BaseAttackComponent* attack = current->attackComponent.Get())
                    factor = attack->GetMultiplyTargetsAttackFactor();

    // A damaged target may destroy colliders of the list (or this bullet):
    // the walk holds them weakly.
    std::array<Engine::Ref<Engine::Collider>, EXPLODE_HIT_COLLIDERS_COUNT> caught;
    for (int i = 0; i < found; ++i) caught[static_cast<std::size_t>(i)] = hits[static_cast<std::size_t>(i)];
    const glm::vec3 ownPosition = transform()->position();
    const glm::vec3 forward = Normalized(transform()->forward());
    for (int i = 0; i < found; ++i) {
        Engine::Collider* collider = caught[static_cast<std::size_t>(i)].Get();
        if (collider == nullptr) continue;
        // The bullet's own colliders sit at the centre: the blast neither
        // hurts nor reports the bullet itself.
        if (TargetOf(*collider) == gameObject()) continue;
        Engine::Ref<Engine::GameObject> target(TargetOf(*collider));
        const glm::vec3 point = collider->transform()->position();
        // Measured to the collider's transform, not its surface, so a large collider touched at
        // its edge can lie farther than the radius, and the curve is then read beyond 1.
        const int damage = ExplosionDamage(glm::distance(point, center));
        Units::DamageableInfo record(damage, damageableInfo.isCritical, damageableInfo.owner, ownPosition,
                                     Normalized(point - center), factor, weapon.Get());
        Units::InterfaceRef<Units::IDamageable> damageableRef;
        if (damage != 0) {
            if (auto* damageable = Engine::FindComponent<Units::IDamageable>(*target)) {
                damageableRef = Units::InterfaceRef<Units::IDamageable>(damageable);
                damageable->TryDealDamage(record);
                if (!self) return;
            }
            if (target)
                if (auto* pushable = Engine::FindComponent<Units::IPushable>(*target)) {
                    const Combat::Weapon* w = weapon.Get();
                    // The push follows the bullet's heading for each target, while the direction
                    // in the damage record points outwards from the centre.
                    pushable->Push(forward * (w != nullptr ? w->GetPushForce(damageableInfo.isCritical) : 0.0f),
                                   Engine::ForceMode::Impulse);
                    if (!self) return;
                }
        }
        if (onCollided) {
            const OnCollided callback = onCollided;
            // The collider is read again from the weak list, so the callback gets null if the
            // damage destroyed it.
            callback(Combat::HitInfo{target, damageableRef, record}, caught[static_cast<std::size_t>(i)].Get());
            if (!self) return;
        }
    }
    if (Engine::GameObject* effect = explodeEffect.Get())
        Engine::Instantiate(effect, ownPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (shouldShakeCamera)
        if (Level::GameCameraController* camera = Level::GameCameraController::CameraInstance())
            camera->ShakeCurrentCamera(shakeTime, shakeAmplitude);
}

void Bullet::DestroyBullet(float delay) {
    // A positive delay only schedules a second call with 0, which does the destroying; a newer
    // request replaces a waiting one.
    if (delay > 0) {
        if (destroyCall) destroyCall->Kill();
        Engine::Ref<Bullet> self(this);
        destroyCall = Engine::Tweens::DelayedCall(
            delay,
            [self] {
                if (!self) return;
                // Dropped first, so the OnDestroy that follows finds no call to kill while this
                // one is still running.
                self->destroyCall.reset();
                self->DestroyBullet(0);
            },
            false);
        destroyCall->SetLink(gameObject());
        return;
    }
    if (Engine::Rigidbody* body = rigidbody.Get()) body->isKinematic = true;
    Engine::Destroy(gameObject());
}

}  // namespace Weapons
