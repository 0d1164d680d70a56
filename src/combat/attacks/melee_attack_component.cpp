/*
 * Runs a melee weapon's attacks, from the choice of the next combo step to the damage dealt to the
 * targets it reaches. Fire takes the front entry of the combo queue, starts the animation, trails
 * and effects, and leads to HitStep, either at once for a collider swing or after a delay for a
 * sphere check. HitStep runs the base firing and then DealSwing, which gathers hits and finishes
 * in EndOfSwing, where ammunition and events are handled. The two ways of hitting share the hit
 * buffer, the list of targets already struck and the count of hits that counted. Calls into units,
 * weapons and listeners may destroy this component, so those steps check a watch, handle or
 * reference before they touch members again.
 */
#include "combat/attacks/melee_attack_component.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "combat/attacks/collided_melee_attack_system.hpp"
#include "combat/model/weapon_common_data.hpp"
#include "combat/weapon.hpp"
#include "core/model/combat_data.hpp"
#include "core/update/update_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/component_cast.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/random.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_unit.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/model/i_damageable.hpp"
#include "units/model/i_pushable.hpp"

namespace Combat {
namespace {

// Highest attack number that FillAttackSequences hands out; past it the numbering starts again at
// FirstHit.
constexpr int kLastNumberedAttack = static_cast<int>(Units::AnimationAttackType::TenthHit);

// Dropping the height keeps angles and pushes in the horizontal plane, so a taller or lower target
// does not tilt them.
glm::vec3 Flat(const glm::vec3& v) { return glm::vec3(v.x, 0.0f, v.z); }

// Very short vectors give zero instead of a division by almost nothing. PassesDamageAngle relies
// on that exact zero to notice that there is no usable direction.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length <= 0.00001f ? glm::vec3(0.0f) : v / length;
}

// Colliders that share a rigidbody resolve to the same transform, which lets DamageCollider strike
// a body with several colliders only once per swing.
Engine::Transform* TargetTransform(Engine::Collider* collider) {
    if (Engine::Rigidbody* body = collider->attachedRigidbody()) return body->transform();
    return collider->transform();
}

}  // namespace

// The hit buffer is filled to its full size, not just reserved, because the overlap query writes
// into existing elements and the collider system keeps a span over it. Resizing the vector later
// would leave that span pointing at freed memory.
MeleeAttackComponent::MeleeAttackComponent() {
    hitColliders.assign(HIT_COLLIDERS_COUNT, nullptr);
    damagedCharacters.reserve(HIT_COLLIDERS_COUNT);
    swingHits.reserve(HIT_COLLIDERS_COUNT);
}

// The update manager and both tweens hold callbacks that lead back to this object, so they are
// detached before its memory goes.
MeleeAttackComponent::~MeleeAttackComponent() {
    UnregisterLate();
    KillPendingHit();
    if (loseComboTween) loseComboTween->Kill();
}

// Lifecycle.

void MeleeAttackComponent::Initialize(Weapon* value) {
    AttackComponent::Initialize(value);
    collidedMeleeAttackSystem.reset();
    // The collider is switched off whether or not its shape is supported. With an unsupported
    // shape no system is created, and DealSwing falls back to the damage sphere.
    if (Engine::Collider* collider = attackColliderForOverlap.Get()) {
        collider->SetEnabled(false);
        if (CollidedMeleeAttackSystem::IsSupportedCollider(collider)) {
            collidedMeleeAttackSystem = std::make_unique<CollidedMeleeAttackSystem>(
                collider, interpolateMagnitude, std::span<Engine::Collider*>(hitColliders), this, [this] {
                    // The collider system calls this to forget the previous swing's targets; the
                    // sphere path in DealSwing clears the same two members itself.
                    damagedCharacters.clear();
                    countedTargets = 0;
                });
        } else {
            Engine::Log::Error("Melee attack of " +
                               Engine::Log::Printable(value != nullptr ? value->weaponKey : gameObject()->name()) +
                               ": its attack collider is not a box, sphere or capsule; it hits with its damage sphere");
        }
    }
    FillAttackSequences();
}

// Builds this weapon's own combo list, then numbers its attacks for the animator. The attacks are
// copied from the shared combat data, so the critical flag and animation number set here do not
// leak into other weapons of the same combat type. With isRewriteAttackSequence set, the list
// already on the component is kept and only numbered.
void MeleeAttackComponent::FillAttackSequences() {
    if (Weapon* w = weapon.Get(); w != nullptr && !isRewriteAttackSequence) {
        const Core::AttackSequenceList& source = Core::CombatData::GetAttackSequence(w->combatType);
        attackInfo.list.clear();
        for (const Core::AttackSequenceInfo& sequence : source.list) {
            Core::AttackSequenceInfo copy;
            copy.isFirstAttackRandom = sequence.isFirstAttackRandom;
            for (const Core::AttackInfo& attack : sequence.attackInfos) {
                Core::AttackInfo attackCopy = attack.ShallowCopy();
                // A critical step stays in the combo as a normal hit, so the combo keeps its
                // length.
                if (!canUseCriticalAttack) attackCopy.isCritical = false;
                copy.attackInfos.push_back(attackCopy);
            }
            attackInfo.list.push_back(std::move(copy));
        }
    }
    // Stays true when there is no sequence or when all of them are empty; CanFireToUnit and Fire
    // then refuse to attack.
    hasNoAttacks = true;
    for (Core::AttackSequenceInfo& sequence : attackInfo.list) {
        const int count = static_cast<int>(sequence.attackInfos.size());
        int counter = static_cast<int>(Units::AnimationAttackType::None);
        for (Core::AttackInfo& attack : sequence.attackInfos) {
            hasNoAttacks = false;
            // An attack with its own animation keeps it and uses up no number. In a sequence of
            // three whose middle attack is rewritten, the counter moves once for the first and
            // once for the third, so the third gets the second number. Numbering begins afresh for
            // each sequence.
            if (attack.isRewriteAttackAnimation) continue;
            counter += 1;
            if (counter > count || counter > kLastNumberedAttack)
                counter = static_cast<int>(Units::AnimationAttackType::FirstHit);
            attack.animationAttackType = static_cast<Units::AnimationAttackType>(counter);
        }
    }
    if (hasNoAttacks) {
        const Weapon* w = weapon.Get();
        Engine::Log::Error("Melee attack of " +
                           Engine::Log::Printable(w != nullptr ? w->weaponKey : gameObject()->name()) +
                           ": its combo holds no attack; the weapon never fires");
    }
}

// Binds the component to its new holder. The runtime combo delay and animation settings are
// reloaded here, so remote values applied before this call are overwritten.
void MeleeAttackComponent::Equip(Units::BaseUnit* unit) {
    AttackComponent::Equip(unit);
    animationUnitComponent = unit != nullptr ? unit->GetAnimationUnitComponent() : nullptr;
    // The old subscription is dropped even when the new unit is null, so the death of a former
    // holder can no longer trigger an attack here.
    unitKilled_.Reset();
    if (unit != nullptr)
        unitKilled_ = unit->OnUnitKilled.Subscribe([this](Units::BaseObject*, Units::BaseObject*) { OnUnitKilled(); });
    if (collidedMeleeAttackSystem) {
        // The collider system keeps its own copy of the mask, which has to be refreshed whenever
        // AttackLayerMask may have changed.
        collidedMeleeAttackSystem->attackLayerMask = AttackLayerMask;
        collidedMeleeAttackSystem->TryStartControl(animationUnitComponent.Get());
    }
    shouldOverrideLoseComboDelay = isRewriteLoseComboDelay;
    LoseComboDelay = loseComboDelay;
    const Weapon* w = weapon.Get();
    AttackAnimationSettings =
        w != nullptr && w->CommonData() != nullptr ? w->CommonData()->animationSettings : Combat::AnimationSettings();
    if (shouldChangeTransformToCheckDirection)
        shooterRotationTransform = transformToCheckDirection;
    else
        shooterRotationTransform = unit != nullptr ? unit->RotationTransform() : nullptr;
    TryPrepareAttackSequence(false);
    // Gives the first swing a valid contact point in case it lands before the first late update.
    previousPosition = transform()->position();
    RegisterLate();
}

void MeleeAttackComponent::UnEquip() {
    AttackComponent::UnEquip();
    if (collidedMeleeAttackSystem) collidedMeleeAttackSystem->TryStopControl();
    // EndAttack sends an event whose listeners may destroy this component, hence the check before
    // the remaining cleanup.
    Engine::Ref<MeleeAttackComponent> self(this);
    if (Units::BaseUnit* unit = shooter.Get(); unit != nullptr && unit->IsAttacking)
        EndAttack(CurrentDamageInfo().AnimationAttackType);
    if (!self) return;
    // EndAttack releases the holder only on its way to the end event; this call covers a unit that
    // was not attacking but is still held.
    ReleaseShooter();
    UnregisterLate();
    unitKilled_.Reset();
}

// Leaves death mode, so the next attack uses the normal combo and damage again, and drops a hit
// still waiting from the previous life.
void MeleeAttackComponent::Respawn() {
    AttackComponent::Respawn();
    isAttackOverridenByDeath = false;
    shouldRefillNextAttack = false;
    KillPendingHit();
}

void MeleeAttackComponent::OnObjectDestroyed() {
    AttackComponent::OnObjectDestroyed();
    ReleaseShooter();
    if (collidedMeleeAttackSystem) collidedMeleeAttackSystem->TryStopControl();
    UnregisterLate();
    KillPendingHit();
    if (loseComboTween) loseComboTween->Kill();
    unitKilled_.Reset();
}

void MeleeAttackComponent::OnEnableHook() {
    AttackComponent::OnEnableHook();
    // An unequipped component has no need of position tracking; Equip registers it later.
    if (isEquipped) RegisterLate();
}

void MeleeAttackComponent::OnDisableHook() {
    AttackComponent::OnDisableHook();
    UnregisterLate();
}

// The flag makes repeated calls harmless, since both Equip and enabling the object come through
// here.
void MeleeAttackComponent::RegisterLate() {
    if (isLateRegistered) return;
    Core::UpdateManager::AddToUpdate(static_cast<Core::ILateUpdate*>(this));
    isLateRegistered = true;
}

void MeleeAttackComponent::UnregisterLate() {
    if (!isLateRegistered) return;
    isLateRegistered = false;
    // During shutdown the manager may be gone before this component, and then there is nothing to
    // be removed from.
    if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::ILateUpdate*>(this));
}

// DealSwing uses this as the contact point when the attack type has no direction transform. It is
// the position at the last late update, not the current one.
void MeleeAttackComponent::CustomLateUpdate(float /*deltaTime*/) { previousPosition = transform()->position(); }

// The combo.

void MeleeAttackComponent::TryPrepareAttackSequence(bool shouldRefill) {
    // Leftover steps are kept unless a refill is asked for, which is how a combo continues from
    // one Fire to the next.
    if (!currentAttackSequence.empty() && !shouldRefill) return;
    currentAttackSequence.clear();
    for (const Core::AttackSequenceInfo& sequence : attackInfo.list) {
        const int count = static_cast<int>(sequence.attackInfos.size());
        if (count == 0) continue;
        // A random start rotates the sequence and does not shuffle it. With three attacks and
        // start 2, the indices (2+0)%3, (2+1)%3 and (2+2)%3 queue attacks 2, 0 and 1.
        const int start = sequence.isFirstAttackRandom ? Engine::Random::Range(0, count) : 0;
        for (int k = 0; k < count; ++k)
            currentAttackSequence.push_back(sequence.attackInfos[static_cast<std::size_t>((start + k) % count)]);
    }
}

// Creates the combo timer on first use and returns the same one afterwards. The delay is read only
// at creation, so a later change of LoseComboDelay does not affect an existing timer.
Engine::Tween* MeleeAttackComponent::LoseComboTween() {
    if (!loseComboTween) {
        const float delay = shouldOverrideLoseComboDelay ? LoseComboDelay : Core::CombatData::LoseMeleeComboDelay();
        loseComboTween = Engine::Tweens::DelayedCall(
            delay, [this] { StopCombo(); }, false);
        // Auto-kill is off so that a timer that has run out can be restarted by the next attack.
        loseComboTween->SetLink(gameObject()).SetAutoKill(false);
        loseComboTween->Pause();
    }
    return loseComboTween.get();
}

// Emptying the queue makes the next TryPrepareAttackSequence start the combo from its beginning.
// The timer is only paused because Fire restarts it.
void MeleeAttackComponent::StopCombo() {
    if (loseComboTween) loseComboTween->Pause();
    currentAttackSequence.clear();
}

// The death attack captures its fixed damage by value. A normal attack calls GetDamage each time
// the damage is asked for, through a raw pointer to this component, so such an info must not be
// evaluated after the component is gone.
AttackDamageInfo MeleeAttackComponent::MakeDamageInfo(const Core::AttackInfo& attack, bool isDeathAttack) {
    std::function<int()> damage;
    if (isDeathAttack)
        damage = [value = attackOnDamageInfo.damage] { return value; };
    else
        damage = [this, critical = attack.isCritical] { return GetDamage(critical, true, true, true); };
    return AttackDamageInfo(attack.isCritical, std::move(damage), attack.animationAttackType, attack.shouldLockRotation,
                            attack.shouldFreezeMovement, true);
}

// Looks at the next step without taking it; Fire removes it from the queue afterwards.
AttackDamageInfo MeleeAttackComponent::GetAttackDamage() {
    if (currentAttackSequence.empty()) return AttackDamageInfo();
    return MakeDamageInfo(currentAttackSequence.front(), false);
}

// Firing.

bool MeleeAttackComponent::CanFireToUnit(Units::BaseObject* unit) const {
    if (hasNoAttacks || !AttackComponent::CanFireToUnit(unit)) return false;
    if (!shouldCheckDirectionBeforeAttack) return true;
    const Engine::Transform* check = CheckOrOwnTransform();
    glm::vec3 position = unit->Position();
    // For units that are approached at their contact point, the angle is measured to the nearest
    // point of the main collider, since the centre of a large unit may lie well off to the side.
    if (unit->IsMoveToContactPoint())
        if (Engine::Collider* collider = unit->MainCollider())
            position = collider->ClosestPoint(transform()->position());
    return GetAngleBetweenCharacterAndTransform(position, *check) < attackAngleVariation;
}

// Picks the transform that aims the attack: the configured one or the unit's rotation transform,
// then the shooter itself, then the weapon.
Engine::Transform* MeleeAttackComponent::CheckOrOwnTransform() const {
    if (Engine::Transform* check = shooterRotationTransform.Get()) return check;
    if (Units::BaseUnit* unit = shooter.Get()) return unit->transform();
    return transform();
}

// Starts an attack; the damage follows through HitStep. The parameter is ignored, and
// isAttackOverridenByDeath decides between the death attack and the next combo step.
void MeleeAttackComponent::Fire(bool isDeathAttack) {
    (void)isDeathAttack;
    Units::BaseUnit* unit = shooter.Get();
    if (unit == nullptr || hasNoAttacks) return;
    if (isAttackOverridenByDeath) {
        // The rest of the combo is thrown away, so the death attack is the only step in the queue.
        currentAttackSequence.assign(1, attackOnDamageInfo.attackInfo);
        SetCurrentDamageInfo(MakeDamageInfo(attackOnDamageInfo.attackInfo, true));
        shouldRefillNextAttack = true;
    } else {
        TryPrepareAttackSequence(shouldRefillNextAttack);
        SetCurrentDamageInfo(GetAttackDamage());
        shouldRefillNextAttack = false;
    }
    if (currentAttackSequence.empty()) return;
    // Copied because the erase below destroys the queue entry, while the trail settings are still
    // needed further down.
    const Core::AttackInfo taken = currentAttackSequence.front();
    currentAttackSequence.erase(currentAttackSequence.begin());
    // Each attack starts the countdown anew; if no other attack follows in time, StopCombo empties
    // the queue.
    LoseComboTween()->Restart();

    const AttackDamageInfo& info = CurrentDamageInfo();
    HoldShooter(unit, info.ShouldLockRotation(), info.ShouldFreezeMovement());
    const float speed =
        info.IsCritical() ? AttackAnimationSettings.criticalAnimationSpeed : AttackAnimationSettings.animationSpeed;
    const Units::AnimationAttackType firedType = info.AnimationAttackType;

    // Playing the animation or an effect can run outside code that destroys this component. The
    // watch lives on the stack and can still be asked then; the callbacks stored for later go
    // through the handle instead.
    const Engine::DestructionWatch::Scope watch(destructionWatch);
    const Engine::LifeHandle<MeleeAttackComponent> handle = Handle();
    Units::AnimationUnitComponent::AttackUpdated onUpdate;
    if (collidedMeleeAttackSystem)
        onUpdate = [handle](Units::AttackAnimationClipUpdateInfo main,
                            Units::AttackAnimationClipUpdateInfo transition) {
            if (MeleeAttackComponent* melee = handle.Get(); melee != nullptr && melee->collidedMeleeAttackSystem)
                melee->collidedMeleeAttackSystem->AttackAnimationUpdated(main, transition);
        };
    // The end callback carries the type that was fired, so EndAttack can tell the end of an
    // earlier animation from that of the current attack.
    unit->PlayAttackAnimation(
        firedType, speed, std::move(onUpdate),
        [handle, firedType] {
            if (MeleeAttackComponent* melee = handle.Get()) melee->OnAttackAnimationEnded(firedType);
        },
        [handle] {
            if (MeleeAttackComponent* melee = handle.Get())
                if (Units::BaseUnit* holder = melee->shooter.Get()) holder->SendAttackChangedEvent();
        });
    if (watch.Destroyed()) return;

    // The trails of the taken attack, sooner for a faster swing.
    const float trailSpeed =
        taken.isCritical ? AttackAnimationSettings.criticalAnimationSpeed : AttackAnimationSettings.animationSpeed;
    // Speed 1 leaves the delays as they are, speed 1.5 halves them and speed 2 or more makes them
    // zero, while speed 0 doubles them. A delay of 0.4 at speed 1.5 becomes 0.2.
    const float trailFactor = 2.0f - std::clamp(trailSpeed, 0.0f, 2.0f);
    TryEnableTrail(true, taken.TrailEnableDelay() * trailFactor);
    TryEnableTrail(false, taken.TrailDisableDelay() * trailFactor);

    if (shouldUseAttackEffect) {
        const auto entry = attackEffects.find(firedType);
        if (entry != attackEffects.end()) {
            // Only the effects of the latest attack with an entry are remembered, so
            // StopAllEffects reaches no older ones.
            currentAttackEffectHandlers.clear();
            for (const UI::EffectGenerationInfo& generation : entry->second.effectGenerationInfos) {
                UI::EffectHandler* effect = generation.CreateAndPlayEffect();
                if (watch.Destroyed()) return;
                if (effect != nullptr) currentAttackEffectHandlers.emplace_back(effect);
            }
            for (const Engine::Ref<UI::EffectHandler>& handler : entry->second.effectHandlers) {
                if (UI::EffectHandler* effect = handler.Get()) {
                    effect->PlayEffectWithoutDestroy();
                    if (watch.Destroyed()) return;
                    currentAttackEffectHandlers.push_back(handler);
                }
            }
        }
    }
    // A collider swing needs no timer: its callbacks are handed over at once, and the system
    // receives the animation's progress through onUpdate.
    if (collidedMeleeAttackSystem) {
        HitStep();
        return;
    }
    // The death attack's delay takes precedence over the critical and normal ones. The wait
    // shrinks with animation speed to stay in step with the swing: 0.6 at speed 1.5 becomes 0.4. A
    // negative delay counts as 0.
    const float delay = isAttackOverridenByDeath ? attackOnDamageInfo.damageDelay
                        : info.IsCritical()      ? CriticalDamageDelay
                                                 : DamageDelay;
    // A speed of 0 or less would never end the wait; the delay then stands as it is.
    const float wait = std::max(delay, 0.0f) / (speed > 0 ? speed : 1.0f);
    KillPendingHit();
    delayTween = Engine::Tweens::DelayedCall(
        wait,
        [handle] {
            if (MeleeAttackComponent* melee = handle.Get()) melee->HitStep();
        },
        false);
    delayTween->SetLink(gameObject());
    // The pause handler reacts only to changes, so a hit created while updates are already stopped
    // has to be paused here.
    if (Core::UpdateManager::IsInstanceExist() && !Core::UpdateManager::Instance()->CanUpdate()) delayTween->Pause();
}

void MeleeAttackComponent::AfterFire() {
    AttackComponent::AfterFire();
    // Comes after the base call so that the death attack's own delay is the one that remains.
    if (isAttackOverridenByDeath) randomizedFireDelay = attackOnDamageInfo.fireDelay;
}

void MeleeAttackComponent::KillPendingHit() {
    if (delayTween) delayTween->Kill();
    delayTween.reset();
}

// The hit step and the swing.

void MeleeAttackComponent::HitStep() {
    // The holder may have dropped the weapon, vanished or died during the wait, so everything is
    // checked again. A dead shooter may go on only with the death attack.
    if (!isDamageEnabledWhileWeaponUnequipped && !isEquipped) return;
    Units::BaseUnit* unit = shooter.Get();
    if (unit == nullptr) return;
    if (!unit->IsAlive && !isAttackOverridenByDeath) return;
    const Engine::DestructionWatch::Scope watch(destructionWatch);
    // The base version is named explicitly; a plain call to Fire would start another attack
    // instead of completing this one.
    AttackComponent::Fire(isAttackOverridenByDeath);
    if (watch.Destroyed()) return;
    DealSwing();
}

// Deals the damage of one swing. With a collider system the work is handed over along with
// callbacks; otherwise the sphere is checked once, each collider found goes through
// DamageCollider, and the hits are reported together.
void MeleeAttackComponent::DealSwing() {
    const Engine::DestructionWatch::Scope watch(destructionWatch);
    // Kept as a copy because listeners called during the swing may replace the current damage
    // info.
    const AttackDamageInfo info = CurrentDamageInfo();
    if (collidedMeleeAttackSystem) {
        const Engine::LifeHandle<MeleeAttackComponent> handle = Handle();
        collidedMeleeAttackSystem->DealDamage(
            info.AnimationAttackType, [info] { return info.Damage(); }, info.IsCritical(),
            [handle](Engine::Collider* collider) {
                if (MeleeAttackComponent* melee = handle.Get()) melee->InvokeOnAnyHit(collider);
            },
            [handle](Engine::Transform* target, const Units::DamageableInfo& record) {
                if (MeleeAttackComponent* melee = handle.Get())
                    if (Weapon* w = melee->weapon.Get()) w->InvokeOnBeforeDamageDeal(target, record);
            },
            [handle](const std::vector<HitInfo>& hits) {
                if (MeleeAttackComponent* melee = handle.Get()) melee->InvokeOnHit(melee->CurrentDamageInfo(), hits);
            },
            [handle] {
                if (MeleeAttackComponent* melee = handle.Get()) melee->EndOfSwing();
            });
        return;
    }

    damagedCharacters.clear();
    countedTargets = 0;
    swingHits.clear();
    const bool isCritical = info.IsCritical();
    float offset = DamageAreaInfo.damageOffset;
    float radius = DamageAreaInfo.damageRadius;
    if (isAttackOverridenByDeath) {
        offset = attackOnDamageInfo.damageOffset;
        radius = attackOnDamageInfo.damageRadius;
    } else if (isCritical) {
        offset = CriticalDamageAreaInfo.damageOffset;
        radius = CriticalDamageAreaInfo.damageRadius;
    }
    const Engine::Transform* check = CheckOrOwnTransform();
    const glm::vec3 checkPosition = check->position();
    int count = 0;
    // A radius of 0 finds nothing, and EndOfSwing then treats the swing as a miss.
    if (radius > 0) {
        // The offset is subtracted, so a negative value moves the sphere forward. From the origin
        // facing (0, 0, 1), an offset of -1.5 puts the centre at (0, 0, 1.5).
        const glm::vec3 centre = checkPosition - offset * check->forward();
        count = Engine::Physics::OverlapSphereNonAlloc(centre, radius, hitColliders, AttackLayerMask);
    }
    const std::span<Engine::Collider*> found(hitColliders.data(), static_cast<std::size_t>(count));
    if (shouldOrderDamagedCollidersByDistance) {
        // Squared distances are enough for ordering and save the square root. Null entries count
        // as infinitely far and end up last.
        const auto distance = [&checkPosition](const Engine::Collider* collider) {
            if (collider == nullptr) return std::numeric_limits<float>::infinity();
            const glm::vec3 d = collider->transform()->position() - checkPosition;
            return d.x * d.x + d.y * d.y + d.z * d.z;
        };
        // Insertion sort: stable, in place (no buffer), and at most 20 entries.
        for (std::size_t i = 1; i < found.size(); ++i) {
            Engine::Collider* moved = found[i];
            const float key = distance(moved);
            std::size_t k = i;
            for (; k > 0 && distance(found[k - 1]) > key; --k) found[k] = found[k - 1];
            found[k] = moved;
        }
    }
    Engine::Transform* directionTransform = nullptr;
    if (const auto entry = transformsForCalculateAttackDirection.find(info.AnimationAttackType);
        entry != transformsForCalculateAttackDirection.end())
        directionTransform = entry->second.Get();

    for (Engine::Collider* collider : found) {
        // Read again for each collider because the damage dealt to the previous one may have
        // cleared the shooter.
        Units::BaseUnit* unit = shooter.Get();
        if (unit == nullptr) break;
        glm::vec3 direction = unit->transform()->forward();
        // A negative damageAngle turns this test off. Null colliders pass by it and are turned
        // down in DamageCollider.
        if (damageAngle >= 0 && collider != nullptr && !PassesDamageAngle(collider)) continue;
        glm::vec3 contact = previousPosition;
        if (directionTransform != nullptr) {
            direction = directionTransform->forward();
            contact = directionTransform->position();
        }
        // Asked for once per collider, so a normal attack calls GetDamage anew for each of them.
        const int damage = info.Damage();
        Units::IDamageable* damageable = nullptr;
        Units::DamageableInfo record;
        // Taken before the damage, which may destroy the target; the hit record then holds a
        // reference that can be checked.
        Engine::Ref<Engine::GameObject> sceneObject(collider != nullptr ? collider->gameObject() : nullptr);
        const bool damaged = DamageCollider(collider, contact, direction, damage, isCritical, damageable, record);
        if (watch.Destroyed()) return;
        if (!damaged) continue;
        swingHits.push_back(HitInfo{sceneObject, Units::InterfaceRef<Units::IDamageable>(damageable), record});
        InvokeOnAnyHit(collider);
        if (watch.Destroyed()) return;
    }
    if (!swingHits.empty()) {
        InvokeOnHit(info, swingHits);
        if (watch.Destroyed()) return;
    }
    EndOfSwing();
}

// Tests whether the target lies within damageAngle to either side of the shooter's forward
// direction, so 60 covers an arc of 120 degrees. A target exactly at the side has cosine 0, that
// is 90 degrees, and is rejected at 60.
bool MeleeAttackComponent::PassesDamageAngle(Engine::Collider* hitCollider) const {
    const Units::BaseUnit* unit = shooter.Get();
    if (unit == nullptr) return false;
    const glm::vec3 own = transform()->position();
    glm::vec3 point = TargetTransform(hitCollider)->position();
    if (const auto* target = Engine::FindComponentInParent<Units::BaseObject>(*hitCollider->gameObject());
        target != nullptr && target->IsMoveToContactPoint())
        point = hitCollider->ClosestPoint(own);
    const glm::vec3 toTarget = NormalizedOrZero(Flat(point - own));
    const glm::vec3 forward = NormalizedOrZero(Flat(unit->transform()->forward()));
    // A target at the same horizontal spot has no direction to measure and is accepted.
    if (toTarget == glm::vec3(0.0f) || forward == glm::vec3(0.0f)) return true;
    // Rounding can push the product slightly beyond 1, where acos gives NaN. The comparison below
    // would then fail and reject a target straight ahead.
    const float cosine = std::clamp(toTarget.x * forward.x + toTarget.z * forward.z, -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * 57.29578f;
    return degrees <= damageAngle;
}

// Applies damage, modificators and push to one target and returns whether the hit counts. The two
// output arguments are reset first and filled only when the target has an IDamageable, so a target
// that can only be pushed may return true with a null damageable.
bool MeleeAttackComponent::DamageCollider(Engine::Collider* hitCollider, const glm::vec3& hitPosition,
                                          const glm::vec3& hitDirection, int hitDamage, bool isCritical,
                                          Units::IDamageable*& damageable, Units::DamageableInfo& damageableInfo) {
    damageable = nullptr;
    damageableInfo = Units::DamageableInfo();
    Units::BaseUnit* unit = shooter.Get();
    if (hitCollider == nullptr || unit == nullptr || !unit->IsAnyUnitInTarget()) return false;
    Engine::Transform* target = TargetTransform(hitCollider);
    // The shooter's own colliders can lie within the swing.
    if (target == unit->transform()) return false;
    if (std::find(damagedCharacters.begin(), damagedCharacters.end(), target) != damagedCharacters.end()) return false;
    // Without damage the target gets no modificators and no push either, and it is not marked as
    // struck.
    if (hitDamage == 0) return false;
    if (shouldCheckDirectionBeforeDamage &&
        GetAngleBetweenCharacterAndTransform(target->position(), *CheckOrOwnTransform()) >= damageAngleVariation)
        return false;

    const Units::ArmorDamageInfo armor(ArmorDamage, Units::ArmorType::Default);
    Weapon* w = weapon.Get();
    Units::DamageableInfo record(hitDamage, isCritical, Engine::Ref<Units::BaseObject>(unit), hitPosition, hitDirection,
                                 GetMultiplyTargetsAttackFactor(), w, true, Units::ModificatorType::None,
                                 Units::DamageType::Base, std::span<const Units::ArmorDamageInfo>(&armor, 1));
    const Engine::DestructionWatch::Scope watch(destructionWatch);
    // Any of the calls below may destroy the target or its collider, so these references are
    // tested before each further use.
    Engine::Ref<Engine::GameObject> targetObject(target->gameObject());
    Engine::Ref<Engine::Transform> targetRef(target);
    Engine::Ref<Engine::Collider> colliderRef(hitCollider);
    bool counts = false;
    Units::IDamageable* receiver = Engine::FindComponent<Units::IDamageable>(*targetObject);
    if (receiver != nullptr) {
        Units::InterfaceRef<Units::IDamageable> receiverRef(receiver);
        if (w != nullptr) {
            w->InvokeOnBeforeDamageDeal(target, record);
            if (watch.Destroyed() || !targetObject) return false;
            // Rounding up keeps a weakened hit from falling to zero: 7 at a multiplier of 0.5
            // gives 3.5 and becomes 4, and 1 at 0.2 still deals 1.
            record.damage = static_cast<int>(
                std::ceil(static_cast<float>(record.damage) * w->RequestDistanceDamageMultiplier(target)));
        }
        counts = receiver->TryDealDamage(record);
        if (watch.Destroyed()) return false;
        damageable = receiverRef.Get();
        damageableInfo = record;
        if (counts) ++countedTargets;
        if (!targetObject) return counts;
    }
    // Modificators do not depend on the result above: they also reach targets that refused the
    // damage and those without an IDamageable.
    ApplyModificators(targetObject.Get(), record, AttackLayerMask);
    if (watch.Destroyed()) return false;
    if (!targetObject) return counts;
    Units::IPushable* pushable = Engine::FindComponent<Units::IPushable>(*targetObject);
    if (pushable != nullptr) {
        const glm::vec3 from =
            colliderRef ? colliderRef->ClosestPoint(transform()->position()) : targetObject->transform()->position();
        // Pushes horizontally away from the collider point nearest to the weapon. If that point
        // coincides with the target's position in the plane, the direction is zero and so is the
        // push.
        const glm::vec3 push = NormalizedOrZero(Flat(pushable->Position() - from));
        pushable->Push(push * (w != nullptr ? w->GetPushForce(isCritical) : 0.0f), Engine::ForceMode::Impulse);
        if (watch.Destroyed()) return false;
        // For targets without an IDamageable the push itself is the hit.
        if (receiver == nullptr) {
            counts = true;
            ++countedTargets;
        }
    }
    if (receiver == nullptr && pushable == nullptr) return false;
    // Marked even when the damage was refused, so another collider of the same body does not try
    // again in this swing.
    if (targetRef) damagedCharacters.push_back(targetRef.Get());
    return counts;
}

void MeleeAttackComponent::EndOfSwing() {
    // A swing that struck nothing costs no ammunition and raises no fired event.
    if (countedTargets == 0) return;
    Units::BaseUnit* unit = shooter.Get();
    // One attack is used up per swing, however many targets were hit, and only by a player's unit.
    if (canWasteBullets && unit != nullptr && unit->GetUnitType() == Units::UnitType::Player)
        SetCurrentAttacksCount(CurrentAttacksCount() - 1);
    const Engine::DestructionWatch::Scope watch(destructionWatch);
    InvokeOnFired(CurrentDamageInfo());
    if (watch.Destroyed()) return;
    InvokeOnAttackDamaged();
    if (watch.Destroyed()) return;
    // Left to the end so that listeners are told of the hit before the weapon is exchanged.
    if (CurrentAttacksCount() < 1) ChangeWeapon();
}

// The end of the attack and its interruptions.

void MeleeAttackComponent::OnAttackAnimationEnded(Units::AnimationAttackType firedType) {
    Engine::Ref<MeleeAttackComponent> self(this);
    if (collidedMeleeAttackSystem) collidedMeleeAttackSystem->AttackAnimationExited();
    if (!self) return;
    EndAttack(firedType);
}

void MeleeAttackComponent::EndAttack(Units::AnimationAttackType type) {
    const AttackDamageInfo& info = CurrentDamageInfo();
    // An animation end that arrives after an attack of another type has begun is ignored;
    // otherwise it would release the holder in the middle of the new attack.
    if (type != info.AnimationAttackType) return;
    Units::BaseUnit* unit = shooter.Get();
    if (unit == nullptr) return;
    // The holder is freed before the event, so listeners already find it able to move and turn.
    ReleaseShooter();
    unit->SendAttackEndEvent(info.AnimationAttackType);
}

// Moves the holder from the previous attack's restrictions to those of the new one. The flags
// record what this component imposed, so movement is given back only if it was frozen here and a
// freeze set by other code is not lifted.
void MeleeAttackComponent::HoldShooter(Units::BaseUnit* unit, bool lockRotation, bool freezeMovement) {
    if (heldShooter_.Get() != unit) ReleaseShooter();
    heldShooter_ = unit;
    if (unit == nullptr) return;
    if (lockRotation != isRotationHeld_) unit->LockRotation(lockRotation, this);
    if (freezeMovement)
        unit->CanMove = false;
    else if (isMovementHeld_)
        unit->CanMove = true;
    isRotationHeld_ = lockRotation;
    isMovementHeld_ = freezeMovement;
}

// Lifts only the restrictions recorded by HoldShooter and may be called repeatedly. The flags are
// cleared even if the unit no longer exists, so they cannot carry over to the next holder.
void MeleeAttackComponent::ReleaseShooter() {
    if (Units::BaseUnit* unit = heldShooter_.Get()) {
        if (isRotationHeld_) unit->LockRotation(false, this);
        if (isMovementHeld_) unit->CanMove = true;
    }
    heldShooter_.Reset();
    isRotationHeld_ = false;
    isMovementHeld_ = false;
}

void MeleeAttackComponent::DamageableUnitComponent_OnHit(const Units::DamageableInfo& info) {
    AttackComponent::DamageableUnitComponent_OnHit(info);
    Units::BaseUnit* unit = shooter.Get();
    if (unit == nullptr || !unit->ShouldInterruptAttackOnHit()) return;
    // An interrupted attack loses its waiting hit as well as the rest of the combo.
    KillPendingHit();
    StopCombo();
}

void MeleeAttackComponent::Weapon_OnDrop(Weapon* w) {
    AttackComponent::Weapon_OnDrop(w);
    StopCombo();
}

void MeleeAttackComponent::Weapon_OnDestroy(Weapon* w) {
    AttackComponent::Weapon_OnDestroy(w);
    StopCombo();
}

void MeleeAttackComponent::OnFireInterrupted() {
    AttackComponent::OnFireInterrupted();
    EndAttack(CurrentDamageInfo().AnimationAttackType);
}

void MeleeAttackComponent::ForceStopAttack() {
    // The base call may destroy this component, so members are used only after the check.
    Engine::Ref<MeleeAttackComponent> self(this);
    AttackComponent::ForceStopAttack();
    if (!self) return;
    KillPendingHit();
    if (collidedMeleeAttackSystem) collidedMeleeAttackSystem->Interrupt();
}

void MeleeAttackComponent::UpdateManager_OnCanUpdateChange(bool canUpdate) {
    // Only a waiting hit is paused with the game; KillPendingHit resets the pointer, so nothing is
    // resumed after a cancel.
    if (!delayTween) return;
    if (canUpdate)
        delayTween->Play();
    else
        delayTween->Pause();
}

void MeleeAttackComponent::StopAllEffects() {
    for (const Engine::Ref<UI::EffectHandler>& handler : currentAttackEffectHandlers)
        if (UI::EffectHandler* effect = handler.Get()) effect->StopEffect(true);
    currentAttackEffectHandlers.clear();
}

// The holder's death either stops the running effects or starts the final attack.
void MeleeAttackComponent::OnUnitKilled() {
    if (!shouldAttackOnKill) {
        StopAllEffects();
        return;
    }
    // Must happen before the flag is set: a waiting normal hit would otherwise pass HitStep's
    // check for a dead shooter and strike with the death attack's area.
    KillPendingHit();
    isAttackOverridenByDeath = true;
    Engine::Ref<MeleeAttackComponent> self(this);
    DeathAttackStarted();
    if (!self) return;
    Fire(true);
}

// Settings.

void MeleeAttackComponent::ApplyAttackSettingsByUnits(Units::UnitType unitType) {
    // Replaces both damage areas and the mask with those for the unit type; without an entry for
    // it, the present values stay.
    AttackComponent::ApplyAttackSettingsByUnits(unitType);
    const AttackSettings* s = GetAttackSettingsByUnitType(unitType);
    if (s == nullptr) return;
    DamageAreaInfo = s->damageArea;
    CriticalDamageAreaInfo = s->criticalDamageArea;
    AttackLayerMask = s->attackLayerMask;
}

// Applies only the values the record really sets: None and negative numbers mean that the present
// value stays. The radius changes the normal area, not the critical one.
void MeleeAttackComponent::TryApplyOverridingData(const IWeaponOverridingData* data) {
    AttackComponent::TryApplyOverridingData(data);
    const auto* record = dynamic_cast<const Units::AttackWeaponOverridingData*>(data);
    if (record == nullptr) return;
    if (record->canUseCriticalAttack != Core::BoolEnum::None)
        canUseCriticalAttack = record->canUseCriticalAttack == Core::BoolEnum::True;
    if (record->damageRadius >= 0) DamageAreaInfo.damageRadius = record->damageRadius;
    if (record->attackLayerMask >= 0) AttackLayerMask = record->attackLayerMask;
    // The per-unit settings are changed too, because ApplyAttackSettingsByUnits would otherwise
    // bring the old values back.
    for (AttackSettingsByUnitType& entry : attackSettingsByUnits) {
        if (record->damageRadius >= 0) entry.settings.damageArea.damageRadius = record->damageRadius;
        if (record->attackLayerMask >= 0) entry.settings.attackLayerMask = record->attackLayerMask;
    }
    if (collidedMeleeAttackSystem) collidedMeleeAttackSystem->attackLayerMask = AttackLayerMask;
}

void MeleeAttackComponent::TryApplyRemoteConfig(const WeaponRemoteConfig* config) {
    AttackComponent::TryApplyRemoteConfig(config);
    if (config == nullptr) return;
    if (config->shouldOverrideAnimationSettings) AttackAnimationSettings = config->animationSettings;
    // None leaves the choice as it was, False returns to the common combo delay, and only True
    // also takes the delay from the config.
    if (config->shouldOverrideLoseComboDelay != Core::BoolEnum::None)
        shouldOverrideLoseComboDelay = config->shouldOverrideLoseComboDelay == Core::BoolEnum::True;
    if (config->shouldOverrideLoseComboDelay == Core::BoolEnum::True) LoseComboDelay = config->loseComboDelay;
}

std::shared_ptr<IWeaponOverridingData> MeleeAttackComponent::GetCurrentOverridingData(Units::UnitType unitType) const {
    std::shared_ptr<IWeaponOverridingData> data = AttackComponent::GetCurrentOverridingData(unitType);
    auto* record = dynamic_cast<Units::AttackWeaponOverridingData*>(data.get());
    // Adds the radius to the record built by the base class, and only if that record is of the
    // matching type and settings for the unit type exist.
    if (const AttackSettings* s = GetAttackSettingsByUnitType(unitType); record != nullptr && s != nullptr)
        record->damageRadius = s->damageArea.damageRadius;
    return data;
}

// Returns the first problem found, or an empty string if there is none. The conditions are written
// as a negated >= so that NaN is reported along with negative numbers.
std::string MeleeAttackComponent::CheckContent() const {
    for (const AttackSettingsByUnitType& entry : attackSettingsByUnits) {
        const AttackSettings& s = entry.settings;
        const std::string name = "the attack settings for " + std::string(Engine::EnumName(entry.unitType));
        if (!(s.damageArea.damageRadius >= 0) || !(s.criticalDamageArea.damageRadius >= 0))
            return name + " need a damage radius of 0 or more";
        if (!(s.damageDelay >= 0) || !(s.criticalDamageDelay >= 0)) return name + " need a damage delay of 0 or more";
    }
    if (!(attackOnDamageInfo.damageRadius >= 0)) return "the death attack needs a damage radius of 0 or more";
    if (!(attackOnDamageInfo.damageDelay >= 0)) return "the death attack needs a damage delay of 0 or more";
    return {};
}

#ifdef HF_DEVELOPER_TOOLS
void MeleeAttackComponent::Find() {
    // An existing assignment is kept when the search finds no collider.
    if (Engine::Collider* collider = gameObject()->GetComponentInChildren<Engine::Collider>())
        attackColliderForOverlap = collider;
}
#endif

}  // namespace Combat
