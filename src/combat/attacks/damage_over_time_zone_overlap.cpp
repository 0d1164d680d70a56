/*
 * Runs a cycle of waits and damage periods, and during a period polls an overlap shape to hurt and
 * push what it finds. EnableDamage joins the update loop and starts the first wait, CustomUpdate
 * moves timeType between waiting and damaging, and TryDealDamage does the work of one frame.
 * Initialize must come first, since requests made earlier are only stored. The timer runs on while
 * the camera field does not see the zone, but no damage is dealt then. Hits can destroy or disable
 * the zone, so the loop rechecks its handle and timeType.
 */
#include "combat/attacks/damage_over_time_zone_overlap.hpp"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <span>

#include "combat/attacks/zone_geometry.hpp"
#include "combat/model/box_physics_overlap.hpp"
#include "combat/model/capsule_physics_overlap.hpp"
#include "combat/model/sphere_physics_overlap.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/update_manager.hpp"
#include "level/presets/occlusion_field.hpp"
#include "platform/log/log.hpp"
#include "platform/object/component_cast.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/base_object.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/i_pushable.hpp"

namespace Combat {

// Leave may run several times: isRegistered and the emptied effect handle make a repeat do
// nothing.
DamageOverTimeZoneOverlap::~DamageOverTimeZoneOverlap() { Leave(); }

void DamageOverTimeZoneOverlap::Construct(FyrnCommon::SoundManager::SoundManager* sounds) { soundManager = sounds; }

void DamageOverTimeZoneOverlap::Inject(const Engine::DI::DiContainer& container) {
    if (auto* sounds = container.TryResolve<FyrnCommon::SoundManager::SoundManager>()) Construct(sounds);
}

void DamageOverTimeZoneOverlap::Awake() {
    // Room for one full query. Different bodies found over a long period can exceed it, and then
    // the vector simply grows.
    damagedBodies.reserve(kMaxColliders);
    // A shape typed in content without a centre stands on the zone itself.
    auto* own = transform();
    // Only an unset centre is filled in, so one chosen in content is kept. Shapes of other types
    // are left alone.
    if (auto* box = dynamic_cast<CustomOverlaps::BoxPhysicsOverlap*>(physicsOverlaper.get())) {
        if (!box->centerTransform.IsSet()) box->centerTransform = own;
    } else if (auto* sphere = dynamic_cast<CustomOverlaps::SpherePhysicsOverlap*>(physicsOverlaper.get())) {
        if (!sphere->centerTransform.IsSet()) sphere->centerTransform = own;
    } else if (auto* capsule = dynamic_cast<CustomOverlaps::CapsulePhysicsOverlap*>(physicsOverlaper.get())) {
        if (!capsule->centerTransform.IsSet()) capsule->centerTransform = own;
    }
}

void DamageOverTimeZoneOverlap::Start() { Core::GameExtensions::InjectSelf(this); }

void DamageOverTimeZoneOverlap::OnDestroy() { Leave(); }

// Out of the update loop and the camera field, and the effect gone: what
// the zone's end needs whatever its state.
void DamageOverTimeZoneOverlap::Leave() {
    if (isRegistered) {
        // Cleared before the calls below, so a nested Leave does not unregister twice.
        isRegistered = false;
        if (Core::UpdateManager::IsInstanceExist())
            Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
        Level::OcclusionField::UnregisterObject(static_cast<Level::IOcclusionObject*>(this));
    }
    DestroyConstantEffect();
}

void DamageOverTimeZoneOverlap::Initialize(const DamageOverTimeZoneRemoteInfo* remoteInfo, bool canBeEnabled,
                                           Units::BaseObject* owner) {
    // Set first, because the calls at the end would otherwise only store their request.
    isInitialized = true;
    float duration = 0;
    if (remoteInfo != nullptr) {
        // May switch the object off; isActive is read from the object further down and picks up
        // the result.
        SetIsActive(remoteInfo->isEnabled);
        Damage = remoteInfo->damage;
        DelayToTakeDamage = remoteInfo->delayToTakeDamage;
        duration = remoteInfo->damageDuration;
    } else {
        Damage = damage;
        DelayToTakeDamage = delayToTakeDamage;
        duration = damageDuration;
    }
    DamageDuration = duration;
    Angle = angle;
    Owner = owner;
    isActive = gameObject()->activeSelf();
    if (!isActive) return;
    currentTime = 0;
    timeType = TimeType::None;
    isDamageEnabled = false;
    // The optional has three states: an empty one is not equal to false, so a zone nobody asked
    // about is enabled, and only an earlier DisableDamage holds it back. A stored true cannot
    // override canBeEnabled being false.
    if (!canBeEnabled || isEnabledOnInitialize == false)
        DisableDamage();
    else
        EnableDamage(-1);
}

// Does nothing when damage is already on, so a repeated call does not restart the wait. A value of
// 0 or less asks for the ordinary wait, which is what the -1 passed by the callers here means.
void DamageOverTimeZoneOverlap::EnableDamage(float overridenDelay) {
    if (!isInitialized) {
        isEnabledOnInitialize = true;
        return;
    }
    if (isDamageEnabled || !isActive) return;
    // Logged once per zone, however often it is enabled. The zone still enables and can show its
    // effects, and TryDealDamage returns early.
    if (!physicsOverlaper && !reportedNoShape) {
        reportedNoShape = true;
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("DamageOverTimeZoneOverlap " +
                                                                  Engine::Log::Printable(gameObject()->name()) +
                                                                  " has no overlap shape: it hurts nothing");
    }
    isDamageEnabled = true;
    SetEnabled(true);
    if (!isRegistered) {
        isRegistered = true;
        Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
        Level::OcclusionField::RegisterObject(static_cast<Level::IOcclusionObject*>(this));
    }
    // Affects the first wait only: with an override of 1 and a DelayToTakeDamage of 3, the first
    // period opens after 1 second and later waits last 3, because CustomUpdate restores the
    // ordinary delay.
    currentDelayToTakeDamage = overridenDelay > 0 ? overridenDelay : DelayToTakeDamage;
    currentTime = 0;
    timeType = TimeType::WaitDamage;
    damagedBodies.clear();
    // The effect shows only while the field sees the zone; the field's
    // EnterOcclusion creates it otherwise.
    if (isOccluded) CreateConstantEffect();
}

void DamageOverTimeZoneOverlap::DisableDamage() {
    if (!isInitialized) {
        isEnabledOnInitialize = false;
        return;
    }
    if (!isDamageEnabled || !isActive) return;
    isDamageEnabled = false;
    // Removes the zone from the update loop and the field, so no further CustomUpdate deals damage
    // until the next EnableDamage.
    Leave();
    SetEnabled(false);
    timeType = TimeType::None;
}

void DamageOverTimeZoneOverlap::SetIsActive(bool value) {
    // Must come before isActive changes: DisableDamage returns early on an inactive zone and would
    // leave it registered. Switching back on does not enable damage by itself.
    if (!value && isDamageEnabled) DisableDamage();
    isActive = value;
    gameObject()->SetActive(value);
}

void DamageOverTimeZoneOverlap::SetSphereRadius(float radius) {
    if (auto* sphere = dynamic_cast<CustomOverlaps::SpherePhysicsOverlap*>(physicsOverlaper.get()))
        sphere->SetCurrentRadius(radius);
}

// Does not restart the cycle. A wait in progress keeps its length, since that was copied when it
// began, while a new DamageDuration counts from the next update and a new Damage from the next
// hit.
void DamageOverTimeZoneOverlap::TryApplyOverridingData(const DamageOverTimeZoneRemoteInfo& remoteInfo) {
    SetIsActive(remoteInfo.isEnabled);
    Damage = remoteInfo.damage;
    DelayToTakeDamage = remoteInfo.delayToTakeDamage;
    DamageDuration = remoteInfo.damageDuration;
}

DamageOverTimeZoneRemoteInfo DamageOverTimeZoneOverlap::GetCurrentOverridingData() const {
    return DamageOverTimeZoneRemoteInfo(id, gameObject()->activeSelf(), damage, delayToTakeDamage, damageDuration);
}

void DamageOverTimeZoneOverlap::CustomUpdate(float deltaTime) {
    if (timeType == TimeType::None) return;
    currentTime += deltaTime;
    // Opening a period falls through to the damage branch, so the first query happens in the same
    // frame. With a delay of 0.5 and frames of 0.2 it opens at 0.6, and the extra 0.1 is dropped.
    if (timeType == TimeType::WaitDamage && currentTime >= currentDelayToTakeDamage) {
        timeType = TimeType::DamageDuration;
        currentDelayToTakeDamage = DelayToTakeDamage;
        currentTime = 0;
        if (isOccluded) {
            Engine::Ref<DamageOverTimeZoneOverlap> self(this);
            everyStartDamageEffect.CreateAndPlayEffect();
            // Playing the effect may destroy the zone or switch its damage off, so both are
            // checked before the period goes on.
            if (!self || timeType != TimeType::DamageDuration) return;
        }
    }
    if (timeType == TimeType::DamageDuration) {
        // The strict comparison gives even a DamageDuration of 0 one frame of damage: the time is
        // 0 when the period opens and exceeds 0 on a later frame.
        if (currentTime > DamageDuration) {
            // The wait counts from the period's end, so periods repeat every
            // DelayToTakeDamage + DamageDuration.
            timeType = TimeType::WaitDamage;
            currentTime = 0;
            damagedBodies.clear();
        } else if (isOccluded) {
            TryDealDamage();
        }
    }
}

// The stored pointers serve as identities only and are not read through, so an entry for a
// destroyed body does no harm here.
bool DamageOverTimeZoneOverlap::IsDamaged(const void* body) const {
    return std::find(damagedBodies.begin(), damagedBodies.end(), body) != damagedBodies.end();
}

bool DamageOverTimeZoneOverlap::PassesTests(Engine::Collider* collider) const {
    // An Angle outside [0, 360), such as the default 360, skips the geometry. The collider's own
    // position is measured, not its rigidbody's.
    if (Angle >= 0 && Angle < 360 &&
        ZoneGeometry::HorizontalAngle(*transform(), collider->transform()->position()) > Angle)
        return false;
    if (damageUnitMask != Units::UnitType::None) {
        const auto* unit = Engine::FindComponent<Units::BaseObject>(*collider->gameObject());
        // One shared flag is enough to pass. With any mask but None, an object without a
        // BaseObject is turned away.
        if (unit == nullptr || (unit->GetUnitType() & damageUnitMask) == Units::UnitType::None) return false;
    }
    return true;
}

void DamageOverTimeZoneOverlap::TryDealDamage() {
    if (!physicsOverlaper) return;
    int found = physicsOverlaper->OverlapNonAlloc(std::span<Engine::Collider*>(overlappedColliders),
                                                  attackedMask.value(), Engine::QueryTriggerInteraction::Ignore);
    // A hit may destroy colliders, this zone or switch it off: the walk keeps
    // handles to what it found.
    std::array<Engine::Ref<Engine::Collider>, kMaxColliders> colliders;
    // The count indexes both arrays, so it must not exceed kMaxColliders.
    for (int i = 0; i < found; ++i)
        colliders[static_cast<std::size_t>(i)] = overlappedColliders[static_cast<std::size_t>(i)];
    Engine::Ref<DamageOverTimeZoneOverlap> self(this);
    const glm::vec3 zonePosition = transform()->position();
    for (int i = 0; i < found; ++i) {
        // DisableDamage sets timeType to None, so a zone switched off by one hit spares the
        // remaining colliders.
        if (!self || timeType != TimeType::DamageDuration) return;
        Engine::Collider* collider = colliders[static_cast<std::size_t>(i)].Get();
        if (collider == nullptr) continue;
        Engine::Rigidbody* rigidbody = collider->attachedRigidbody();
        // If three colliders of one rigidbody are found, the first to pass the tests takes the hit
        // and the other two are skipped for the rest of the period.
        const void* body = rigidbody != nullptr ? static_cast<const void*>(rigidbody)
                                                : static_cast<const void*>(collider->gameObject());
        if (IsDamaged(body) || !PassesTests(collider)) continue;
        // Recorded before the hit, so a body that refuses the damage is not tried again in this
        // period.
        damagedBodies.push_back(body);
        Engine::GameObject* target = collider->gameObject();
        // Only a push reads the target after its hit: a handle to it is taken
        // for that alone. While nothing was destroyed it lives anyway; a
        // live collider keeps its object alive too.
        Engine::Ref<Engine::GameObject> targetRef;
        if (shouldPush) targetRef = target;
        const glm::vec3 point = collider->transform()->position();
        if (auto* damageable = Engine::FindComponent<Units::IDamageable>(*target)) {
            const std::uint64_t destroyedBefore = Engine::Object::DestructionCount();
            Units::DamageableInfo hit(Damage, false, Owner, point, glm::vec3(0.0f), 1.0f, this, true,
                                      Units::ModificatorType::None, Units::DamageType::Base,
                                      std::span<const Units::ArmorDamageInfo>(armorDamageInfos));
            bool taken = damageable->TryDealDamage(hit);
            if (!self) return;
            if (taken && soundManager && !hitSound.IsKeyEmpty()) soundManager->Play(hitSound);
            if (!shouldPush) continue;
            // An unchanged count proves that nothing was destroyed, and the target with it.
            // Otherwise its handle decides, or the collider's handle when shouldPush came on
            // during the hit and no target handle was taken.
            const bool targetLives = Engine::Object::DestructionCount() == destroyedBefore ||
                                     (targetRef.IsSet() ? static_cast<bool>(targetRef) : colliders[i].Get() != nullptr);
            if (!targetLives) continue;
        }
        // Also reached by bodies that are not damageable or refused the hit. A Damage of 0 does
        // not prevent the push.
        if (shouldPush) {
            if (auto* pushable = Engine::FindComponent<Units::IPushable>(*target)) {
                glm::vec3 offset = pushable->Position() - zonePosition;
                float length = glm::length(offset);
                // An offset of (0, 0, 2) becomes (0, 0, 1), so a pushForce of 5 pushes by (0, 0,
                // 5) whatever the distance. A target on the zone's centre gets a zero push.
                glm::vec3 direction = length > 0.00001f ? offset / length : glm::vec3(0.0f);
                pushable->Push(direction * pushForce, pushForceMode);
            }
        }
    }
}

void DamageOverTimeZoneOverlap::ObjectFixed(bool /*isFromSaves*/) { DisableDamage(); }

// Before Initialize this only stores the request, so a level object found broken early starts
// hurting once the zone is initialized.
void DamageOverTimeZoneOverlap::ObjectNotFixed(bool /*isFromSaves*/) { EnableDamage(-1); }

void DamageOverTimeZoneOverlap::EnterOcclusion() {
    if (isDamageEnabled) CreateConstantEffect();
}

void DamageOverTimeZoneOverlap::ExitOcclusion() {
    if (isDamageEnabled) DestroyConstantEffect();
}

Engine::Transform* DamageOverTimeZoneOverlap::OccludedTransform() const { return transform(); }

glm::vec3 DamageOverTimeZoneOverlap::HalfBoundSize() const {
    glm::vec3 shape = physicsOverlaper ? physicsOverlaper->HalfBoundsSize() : glm::vec3(0.0f);
    // A shape of half size (2, 2, 2) is reported as (5, 5, 5), so the zone counts as in view
    // slightly before its shape does. Without a shape the margin alone remains.
    return shape + kAdditionalHalfSizeForOcclusion;
}

void DamageOverTimeZoneOverlap::CreateConstantEffect() {
    // Both EnableDamage and EnterOcclusion may ask for the effect; a live handle keeps a second
    // one from being created.
    if (constantEffectHandler || !constantEffect.HasEffect()) return;
    constantEffectHandler = constantEffect.CreateAndPlayEffect();
}

void DamageOverTimeZoneOverlap::DestroyConstantEffect() {
    UI::EffectHandler* handler = constantEffectHandler.Get();
    // The handle is emptied before the effect is stopped, so a nested or later call finds nothing
    // to destroy.
    constantEffectHandler.Reset();
    if (handler == nullptr) return;
    handler->StopEffect(true, true);
    handler->Destroy();
}

std::string DamageOverTimeZoneOverlap::CheckContent() const {
    const std::string name = "the damage zone " + Engine::Log::Printable(gameObject()->name());
    // Returns the first problem found. Only the authored fields are checked, not values that
    // arrive through remote info.
    if (!physicsOverlaper) return name + " has no overlap shape (physicsOverlaper)";
    if (!(delayToTakeDamage >= 0)) return name + ": delayToTakeDamage must be 0 or more";
    if (!(damageDuration >= 0)) return name + ": damageDuration must be 0 or more";
    return {};
}

}  // namespace Combat
