/*
 * Carries a throw from the thrower's countdown to the explosion. GrenadeThrowComponent waits in
 * Update, instantiates the template and hands target, angle and gravity to StartThrow, which
 * starts the spin and the Fly coroutine. Fly moves the transform frame by frame and calls the
 * virtual Explode at the end, where ExplodingGrenade deals its damage and destroys the object.
 * Weak references to the grenade are tested again after waits and outside calls, because either
 * may have destroyed it.
 */
#include "combat/attacks/grenade.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "platform/log/log.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/util/quaternion.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/base_object.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/i_damageable.hpp"

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Both ends are excluded because sin(2 * angle) reaches 0 there and ComputeArc divides by a value
// built from it. NaN fails the comparisons as well.
bool IsValidAngle(float degrees) { return degrees > 0.0f && degrees < 90.0f; }

}  // namespace

// The grenade.

Grenade::~Grenade() {
    if (spin) spin->Kill();
}

void Grenade::OnDestroy() {
    if (spin) spin->Kill();
    // Cleared so that the destructor does not kill the same tween a second time.
    spin.reset();
    // Still set only when the grenade goes before its flight has ended; Fly removes the area
    // itself on landing.
    if (UI::EffectHandler* area = aimArea.Get()) Engine::Destroy(area->gameObject());
}

// Needs an angle accepted by IsValidAngle and a gravity above 0. For distance 10, angle 45 and
// gravity 9.8, v is sqrt(98), about 9.9, so vX and vY are both about 7 and the flight lasts about
// 1.43 seconds. Distance 0 gives zero speeds, and the test on vX then avoids dividing 0 by 0.
Grenade::Arc Grenade::ComputeArc(float distance, float firingAngle, float gravity) {
    const float theta = firingAngle * kDegreesToRadians;
    const float v = std::sqrt(distance / (std::sin(2.0f * theta) / gravity));
    Arc arc;
    arc.vX = v * std::cos(theta);
    arc.vY = v * std::sin(theta);
    arc.flightDuration = arc.vX > 0 ? distance / arc.vX : 0.0f;
    return arc;
}

void Grenade::StartThrow(Units::BaseObject* target, float firingAngle, float gravity) {
    if (target == nullptr || !IsValidAngle(firingAngle) || !(gravity > 0.0f)) {
        Engine::Log::Error("Grenade " + Engine::Log::Printable(gameObject()->name()) +
                           ": a throw needs a target, a launch angle strictly between 0 and 90 degrees and a "
                           "gravity above 0; nothing is thrown");
        return;
    }
    Spin();
    // The target's position is passed by value, so the grenade flies to where the target stood at
    // the throw and does not follow it.
    Engine::Task<void> flight = Fly(target->Position(), firingAngle, gravity);
    if (!flight.IsDone()) AddRoutine(flight.State());
}

void Grenade::Spin() {
    Engine::Transform* spun = model.Get();
    // Also keeps the division below away from a rotationTime of 0. A rotationTime of 2 gives 180
    // degrees per second.
    if (spun == nullptr || !(rotationTime > 0.0f)) return;
    spin = Engine::TweenLocalRotateEndless(*spun, glm::vec3(1.0f, 0.0f, 0.0f), 360.0f, 360.0f / rotationTime);
    spin->SetLink(gameObject());
}

Engine::Task<void> Grenade::Fly(glm::vec3 target, float firingAngle, float gravity) {
    Engine::Ref<Grenade> self(this);
    isFlying = true;
    if (UI::EffectHandler* original = aimAreaEffectTemplate.Get()) {
        aimArea = Engine::Instantiate(original, target, Engine::Quaternion::Identity());
        if (UI::EffectHandler* area = aimArea.Get()) area->PlayEffect(true, false);
    }
    const glm::vec3 start = transform()->position();
    const float distance = glm::distance(start, target);
    const Arc arc = ComputeArc(distance, firingAngle, gravity);
    flightDuration = arc.flightDuration;
    // Forward points straight at the target, up or down included, so the arc also works between
    // different heights. Below the threshold the direction cannot be normalized and the old
    // rotation stays.
    if (distance > 0.00001f) transform()->SetRotation(Engine::Quaternion::LookRotation((target - start) / distance));
    float elapsed = 0;
    while (elapsed < flightDuration) {
        const float dt = Engine::Time::deltaTime();
        Engine::Transform* own = transform();
        // The step is built in the grenade's own frame and rotated into the world. The climb rate
        // vY - gravity * elapsed turns negative halfway through the flight, which brings the
        // grenade back to the line towards the target.
        own->SetPosition(own->position() +
                         own->rotation() * glm::vec3(0.0f, dt * (arc.vY - gravity * elapsed), arc.vX * dt));
        elapsed += dt;
        co_await Engine::NextFrame();
        // The grenade may have been destroyed during the wait, so no member may be touched before
        // this test.
        if (!self) co_return;
    }
    isFlying = false;
    if (UI::EffectHandler* area = aimArea.Get()) Engine::Destroy(area->gameObject());
    aimArea.Reset();
    // Comes last because an explosion may destroy this grenade.
    Explode();
}

void ExplodingGrenade::Explode() {
    Engine::Ref<ExplodingGrenade> self(this);
    const glm::vec3 center = transform()->position();
    // The buffer caps one explosion at kMaxColliders colliders, counted before duplicates are
    // dropped.
    const int found = Engine::Physics::OverlapSphereNonAlloc(center, damageRadius, caught, explosionLayerMask.value());
    // Several colliders may lead to one damageable: each is damaged once.
    std::array<Units::IDamageable*, kMaxColliders> damaged{};
    int damagedCount = 0;
    std::array<Engine::Ref<Engine::GameObject>, kMaxColliders> targets;
    for (int i = 0; i < found; ++i) {
        Engine::Collider* collider = caught[static_cast<std::size_t>(i)];
        // Colliders of one body lead to the body's object, where the damageable is looked up. Weak
        // references to all targets are taken before any damage, since damaging one target may
        // destroy another further down the list.
        Engine::Rigidbody* body = collider != nullptr ? collider->attachedRigidbody() : nullptr;
        targets[static_cast<std::size_t>(i)] = collider == nullptr ? nullptr
                                               : body != nullptr   ? body->gameObject()
                                                                   : collider->gameObject();
    }
    for (int i = 0; i < found; ++i) {
        Engine::GameObject* target = targets[static_cast<std::size_t>(i)].Get();
        if (target == nullptr) continue;
        auto* damageable = target->GetComponent<Units::IDamageable>();
        if (damageable == nullptr) continue;
        bool seen = false;
        // The stored pointers are only compared, never followed, so an entry whose object has
        // since died does no harm here.
        for (int j = 0; j < damagedCount; ++j) seen = seen || damaged[static_cast<std::size_t>(j)] == damageable;
        if (seen) continue;
        damaged[static_cast<std::size_t>(damagedCount++)] = damageable;
        glm::vec3 direction = target->transform()->position() - center;
        const float length = glm::length(direction);
        // A target exactly at the centre gets a zero direction instead of a division by zero.
        direction = length > 0.00001f ? direction / length : glm::vec3(0.0f);
        damageable->TryDealDamage(
            Units::DamageableInfo(damage, false, Engine::Ref<Units::BaseObject>(), center, direction, 1.0f, nullptr));
        if (!self) return;
    }
    explodeEffect.CreateAndPlayEffect(center);
    if (self) Engine::Destroy(gameObject());
}

// The thrower.

Units::BaseObject* GrenadeThrowComponent::CharacterToShoot() const { return characterToShoot.Get(); }

void GrenadeThrowComponent::SetEnemy(Units::BaseObject* enemy) {
    if (enemy == nullptr || isFightStarted || isGrenadeThrown) return;
    characterToShoot = enemy;
    isFightStarted = true;
    currentTimeToThrow = 0;
}

void GrenadeThrowComponent::Update() {
    if (!isFightStarted || isGrenadeThrown) return;
    currentTimeToThrow += Engine::Time::deltaTime();
    // With timeToThrow at 0, the first Update after SetEnemy throws.
    if (currentTimeToThrow < timeToThrow) return;
    Throw();
}

void GrenadeThrowComponent::Throw() {
    // The flags change before the checks, so a throw that fails still uses up the thrower's only
    // attempt.
    isFightStarted = false;
    isGrenadeThrown = true;
    Units::BaseObject* target = characterToShoot.Get();
    if (target == nullptr || !IsValidAngle(firingAngle)) {
        Engine::Log::Error("Grenade thrower " + Engine::Log::Printable(gameObject()->name()) +
                           ": a throw needs a target and a launch angle strictly between 0 and 90 degrees; "
                           "nothing is thrown");
        return;
    }
    const Grenade* original = grenadeTemplate.Get();
    if (original == nullptr) return;
    Grenade* grenade = Engine::Instantiate(original, transform()->position(), Engine::Quaternion::Identity());
    thrown = grenade;
    if (grenade != nullptr) grenade->StartThrow(target, firingAngle, gravity);
}
