/*
 * Runs a gun's attack in two stages. Fire rolls the damage, starts the animation and schedules a
 * delayed call; Shoot then aims, fires the muzzle and passes OnBulletCollided as the hit callback.
 * The shot's end is tracked separately through isAttackRunning and playedAnimationType, normally
 * by the animation exit event subscribed to in Equip. Events, effects and animations can run code
 * that destroys the gun, so methods hold a weak reference to themselves and test it after such
 * calls.
 */
#include "combat/attacks/gun_attack_component.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <span>

#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/extensions/vector_extensions.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "level/model/enemies_config.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/util/random.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_unit.hpp"
#include "units/model/vocabulary/armor_type.hpp"

namespace Combat {
namespace {

// Selects the gunners whose line of fire is tested for obstacles in CanFireToUnit; other unit
// types skip that ray.
bool IsNotFriendly(Units::UnitType type) {
    return type == Units::UnitType::Zombie || type == Units::UnitType::Bot || type == Units::UnitType::Raider ||
           type == Units::UnitType::Robot;
}

// Drops the height and normalizes the rest. A vector pointing straight up or down has nothing left
// and yields zero rather than NaN.
glm::vec3 FlatNormalized(glm::vec3 v) {
    v.y = 0;
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : glm::vec3(0.0f);
}

}  // namespace

GunAttackComponent::~GunAttackComponent() { KillPendingShots(); }

void GunAttackComponent::Inject(const Engine::DI::DiContainer& container) {
    // When nothing is resolved, a manager set earlier through Construct stays in place.
    if (auto* delayedCalls = container.TryResolve<Core::PausedDelayedCallsManager>())
        pausedDelayedCallsManager = delayedCalls;
}

void GunAttackComponent::OnCreated() {
    BaseAttackComponent::OnCreated();
    Core::GameExtensions::InjectSelf(this);
    if (!bulletController)
        Engine::Log::Warning("Gun of " + Engine::Log::Printable(gameObject()->name()) +
                             " has no muzzle: it plays its animation and never shoots");
}

void GunAttackComponent::OnObjectDestroyed() {
    KillPendingShots();
    // The subscribed callback captures a bare this, so the subscription must not outlive the
    // component.
    attackStateExited_.Reset();
    BaseAttackComponent::OnObjectDestroyed();
}

void GunAttackComponent::Equip(Units::BaseUnit* unit) {
    BaseAttackComponent::Equip(unit);
    // Equipping copies the weapon's own settings over those held, so an override from
    // TryApplyRemoteConfig has to come after this to last.
    if (const Weapon* w = weapon.Get())
        if (const WeaponCommonData* common = w->CommonData()) animationSettings = common->animationSettings;
    // The old subscription goes first, so that a former unit's animation can no longer end this
    // gun's shots, even when unit is null.
    attackStateExited_.Reset();
    animationUnitComponent = unit != nullptr ? unit->GetAnimationUnitComponent() : nullptr;
    if (Units::AnimationUnitComponent* animation = animationUnitComponent.Get())
        attackStateExited_ = animation->OnAttackStateExited.Subscribe(
            [this](Units::AnimationAttackType type) { AttackStateExited(type); });
}

void GunAttackComponent::UnEquip() {
    // Kept in a local so that the end event below can still reach the unit if the base call clears
    // shooter.
    Units::BaseUnit* unit = shooter.Get();
    BaseAttackComponent::UnEquip();
    KillPendingShots();
    EndAttack();
    attackStateExited_.Reset();
    // Covers a unit that is still marked as attacking after EndAttack, for instance when no shot
    // of this gun was running.
    if (unit != nullptr && unit->IsAttacking) unit->SendAttackEndEvent(playedAnimationType);
}

void GunAttackComponent::TryApplyRemoteConfig(const WeaponRemoteConfig* config) {
    BaseAttackComponent::TryApplyRemoteConfig(config);
    if (config == nullptr) return;
    if (config->shouldOverrideAnimationSettings) animationSettings = config->animationSettings;
    // BoolEnum has a third state: None means the config has no opinion and the current value
    // stays.
    if (config->shouldWasteBulletsOnlyIfDamaged != Core::BoolEnum::None)
        shouldWasteBulletsOnlyIfDamaged = config->shouldWasteBulletsOnlyIfDamaged == Core::BoolEnum::True;
}

void GunAttackComponent::OnFireInterrupted() {
    BaseAttackComponent::OnFireInterrupted();
    EndAttack();
}

void GunAttackComponent::StopAllEffects() {
    if (UI::EffectHandler* effect = createdAimEffect.Get()) effect->StopEffect(false);
}

AttackDamageInfo GunAttackComponent::GetAttackDamage() {
    // Rolled once and stored, so that delay, animation speed and damage all agree on whether the
    // shot is critical. A criticalChance of 0.25 makes about one shot in four critical, and 0
    // makes none. The damage callable captures this gun, so it may only be called while the gun
    // exists.
    const bool isCritical = Engine::Random::Range(0.0f, 1.0f) < criticalChance;
    return AttackDamageInfo(
        isCritical, [this, isCritical] { return GetDamage(isCritical, true, true, true); }, animationAttackType, false,
        false, true);
}

void GunAttackComponent::SetEnemy(Units::BaseObject* enemy) {
    BaseAttackComponent::SetEnemy(enemy);
    // Losing the enemy rearms the aim effect that otherwise plays once per target.
    if (enemy == nullptr && shouldPlayOnceIfUnitNear) canPlayAimEffect = true;
}

bool GunAttackComponent::CanFireToUnit(Units::BaseObject* unit) const {
    // The base test has to refuse a null unit, because the code below uses unit without checking
    // it.
    if (!BaseAttackComponent::CanFireToUnit(unit)) return false;
    const Weapons::BulletController* muzzle = bulletController.Get();
    const Engine::Transform& origin = muzzle != nullptr ? *muzzle->transform() : *transform();
    const Units::BaseUnit* gunner = shooter.Get();
    if (gunner != nullptr && IsNotFriendly(gunner->GetUnitType())) {
        glm::vec3 direction = origin.forward();
        if (shouldIgnoreYAxis) direction.y = 0;
        const float distance = glm::distance(unit->Position(), gunner->Position());
        // A muzzle pointing straight up has no direction left once its height is dropped. The ray
        // is then skipped, since normalizing a zero vector is undefined.
        if (glm::length(direction) > 0.00001f &&
            Engine::Physics::Raycast(origin.position(), glm::normalize(direction), distance,
                                     Level::EnemiesConfig::BlockAttackDefaultLayerMask().value(),
                                     Engine::QueryTriggerInteraction::Ignore)) {
            // A hidden target counts as lost, so the effect may play again once the target comes
            // back into view.
            if (shouldPlayOnceIfUnitNear) canPlayAimEffect = true;
            return false;
        }
    }
    if (shouldCheckLayersBeforeFire) {
        const Engine::Transform* check = transformToCheckLayers ? transformToCheckLayers.Get() : &origin;
        // One slot is enough: only whether anything overlaps matters, not what it is.
        std::array<Engine::Collider*, 1> found{};
        if (Engine::Physics::OverlapSphereNonAlloc(check->position(), radiusToCheckLayers, found,
                                                   Inventory::WeaponItems::WeaponCollisionCheckLayerMask().value(),
                                                   Engine::QueryTriggerInteraction::Ignore) > 0)
            return false;
    }
    // The muzzle faces where it shoots (its forward is also the obstacle
    // ray's direction): the facing measure is taken against its backward
    // axis, so a target straight ahead measures 0 and passes.
    if (2.0f - GetAngleBetweenCharacterAndTransform(unit->Position(), origin) < attackAngleVariation) return true;
    // At very short range the facing no longer matters, but the obstacle and layer tests above
    // have already had to pass.
    return glm::distance(origin.position(), unit->Position()) < forceShootingRange;
}

void GunAttackComponent::Fire(bool isDeathAttack) {
    Units::BaseUnit* unit = shooter.Get();
    if (unit == nullptr) return;
    Engine::Ref<GunAttackComponent> self(this);
    // Stored before the animation starts, because the wait below and the later Shoot both read
    // this one roll.
    SetCurrentDamageInfo(GetAttackDamage());
    isAimEffectPlayedByAnimation = false;
    // Remembered separately, so a change of animationAttackType during the attack does not break
    // the match in AttackStateExited.
    playedAnimationType = animationAttackType;
    isAttackRunning = true;
    Units::AnimationUnitComponent::AttackUpdated onUpdated = nullptr;
    Units::AnimationUnitComponent::AttackEnded onEnded = nullptr;
    if (shouldUseAimEffect && shouldPlayEffectOnAnimationState) {
        onUpdated = [self](Units::AttackAnimationClipUpdateInfo main, Units::AttackAnimationClipUpdateInfo) {
            if (!self || self->isAimEffectPlayedByAnimation) return;
            if (main.normalizedTime < self->animationNormalizedTimeForPlay) return;
            // Set before playing, so the effect is tried once per attack although this callback
            // runs repeatedly. It also tells onEnded that there is something to stop.
            self->isAimEffectPlayedByAnimation = true;
            self->PlayAimEffect();
        };
        onEnded = [self] {
            if (!self || !self->isAimEffectPlayedByAnimation) return;
            if (UI::EffectHandler* effect = self->createdAimEffect.Get()) effect->StopEffect(true);
        };
    }
    Engine::Ref<Units::BaseUnit> unitRef(unit);
    unit->PlayAttackAnimation(animationAttackType, 1, onUpdated, onEnded, [unitRef] {
        if (Units::BaseUnit* u = unitRef.Get()) u->SendAttackChangedEvent();
    });
    // Starting the animation runs outside code that may destroy this gun.
    if (!self) return;
    const float random = Engine::Random::Range(-1.0f, 1.0f);
    // Evaluated once per attack and kept until Shoot turns the aim by it.
    scatterAngle = scatterCurve.Evaluate(random);
    // Leaves before any lock is taken or call scheduled; the attack still ends through its
    // animation.
    if (!bulletController || !unit->IsAlive) return;
    // Both freezes are released in EndAttack, so each path out of an attack has to lead there.
    if (shouldFreezeRotation) unit->LockRotation(true, this);
    if (shouldFreezeMovement) unit->CanMove = false;
    const bool isCritical = CurrentDamageInfo().IsCritical();
    const float delay = isCritical ? CriticalDamageDelay : DamageDelay;
    const float speed = isCritical ? animationSettings.criticalAnimationSpeed : animationSettings.animationSpeed;
    // A faster animation reaches its firing moment sooner: a delay of 0.3 at speed 1.5 waits 0.2
    // seconds. Speed 0 uses the plain delay instead of dividing by zero.
    const float wait = speed != 0 ? delay / speed : delay;
    // The step must remove its own tween from attackTweens, but that tween exists only after
    // DelayedCall returns. The shared holder is filled in afterwards and read when the step runs.
    auto holder = std::make_shared<Engine::TweenPtr>();
    auto step = [self, isDeathAttack, holder] {
        if (!self) return;
        // Removed before shooting, so that a gun unequipped during the shot does not kill the call
        // that is currently running.
        std::erase(self->attackTweens, *holder);
        self->Shoot(isDeathAttack);
    };
    Engine::TweenPtr call;
    if (pausedDelayedCallsManager != nullptr) {
        call = pausedDelayedCallsManager->DelayedCall(wait, step, false);
    } else {
        if (!reportedNoDelayedCalls) {
            reportedNoDelayedCalls = true;
            Engine::Log::Warning("Gun of " + Engine::Log::Printable(gameObject()->name()) +
                                 ": no paused delayed calls manager was injected; its shots wait on game time");
        }
        call = Engine::Tweens::DelayedCall(wait, step, false);
    }
    if (!call) return;
    *holder = call;
    call->SetLink(gameObject());
    attackTweens.push_back(call);
}

void GunAttackComponent::Shoot(bool isDeathAttack) {
    Units::BaseUnit* unit = shooter.Get();
    // Checked again because the unit may have changed during the delay.
    if (unit == nullptr || !unit->CanAttack) return;
    Engine::Ref<GunAttackComponent> self(this);
    // The base Fire runs here rather than in the override, so its work happens at the moment of
    // the shot and not when the animation starts.
    BaseAttackComponent::Fire(isDeathAttack);
    if (!self) return;
    Weapons::BulletController* muzzle = bulletController.Get();
    if (muzzle == nullptr) return;
    glm::vec3 aim;
    // Aims at where the target is now, after the delay, and stays horizontal. Without a target the
    // shot follows the component's own forward.
    if (const Units::BaseObject* target = characterToShoot.Get())
        aim = FlatNormalized(target->Position() - muzzle->transform()->position());
    else
        aim = FlatNormalized(transform()->forward());
    // The scatter angle is in degrees, hence the conversion: 5 degrees become about 0.087 radians.
    aim = FyrnCommon::Extensions::Vector3Extensions::RotatePointByYAxis(aim, glm::radians(scatterAngle));
    if (shouldUseShotEffect) shotEffect.CreateAndPlayEffect();
    if (!self) return;
    // A copy, so the record keeps this shot's values even if the stored info is replaced
    // meanwhile.
    const AttackDamageInfo info = CurrentDamageInfo();
    const std::array<Units::ArmorDamageInfo, 1> armor{Units::ArmorDamageInfo(ArmorDamage, Units::ArmorType::Default)};
    Units::DamageableInfo record(info.Damage(), info.IsCritical(), Engine::Ref<Units::BaseObject>(unit),
                                 muzzle->transform()->position(), aim, 1.0f, weapon.Get(), true,
                                 Units::ModificatorType::None, Units::DamageType::Base,
                                 std::span<const Units::ArmorDamageInfo>(armor));
    muzzle->Fire(aim, record, bulletRange, [self](const HitInfo& hit, Engine::Collider* collider) {
        if (GunAttackComponent* gun = self.Get()) gun->OnBulletCollided(hit, collider);
    });
    if (!self) return;
    // With the flag set the charge moves to OnBulletCollided, so a miss costs nothing.
    if (!shouldWasteBulletsOnlyIfDamaged) TryDecreaseAttacksCount();
}

void GunAttackComponent::TryDecreaseAttacksCount() {
    Engine::Ref<GunAttackComponent> self(this);
    // Spent before the event, so listeners see the count after this shot.
    SpendAttack();
    InvokeOnFired(CurrentDamageInfo());
    if (!self) return;
    // A maximum of 0 means there is no limit to run out of. ChangeWeapon comes last because the
    // gun may not survive it.
    if (canWasteBullets && MaxAttacksCount() > 0 && GetAttackCountLeft() < 1) ChangeWeapon();
}

void GunAttackComponent::OnBulletCollided(const HitInfo& hit, Engine::Collider* collider) {
    Engine::Ref<GunAttackComponent> self(this);
    if (Weapon* w = weapon.Get())
        w->InvokeOnBeforeDamageDeal(collider != nullptr ? collider->transform() : nullptr, hit.damageableInfo);
    // Each of these notifications may destroy the gun, so the test is repeated before the next
    // member is used.
    if (!self) return;
    InvokeOnAnyHit(collider);
    if (!self) return;
    std::vector<HitInfo> hits;
    const bool damaged = static_cast<bool>(hit.damageable);
    if (damaged) hits.push_back(hit);
    // Also raised for a bullet that hit something that cannot be damaged; the list is then empty.
    InvokeOnHit(CurrentDamageInfo(), hits);
    if (!self) return;
    if (damaged && hit.sceneObject) ApplyModificators(hit.sceneObject.Get(), hit.damageableInfo);
    if (!self) return;
    if (shouldWasteBulletsOnlyIfDamaged && damaged) TryDecreaseAttacksCount();
    if (!self) return;
    InvokeOnAttackDamaged();
}

void GunAttackComponent::AttackStateExited(Units::AnimationAttackType type) {
    // Exits of other animations are ignored, as is a second exit after the shot has already ended.
    if (isAttackRunning && type == playedAnimationType) EndAttack();
}

void GunAttackComponent::EndAttack() {
    Units::BaseUnit* unit = shooter.Get();
    const bool wasRunning = isAttackRunning;
    // Cleared before the event is sent, so a listener that leads back here does not send it twice.
    // The effect stop and the releases below run even when no attack was running.
    isAttackRunning = false;
    if (unit != nullptr && wasRunning) unit->SendAttackEndEvent(playedAnimationType);
    if (shouldStopEffectOnShoot) StopAllEffects();
    if (unit != nullptr) {
        if (shouldFreezeRotation) unit->LockRotation(false, this);
        if (shouldFreezeMovement) unit->CanMove = true;
    }
}

void GunAttackComponent::KillPendingShots() {
    for (Engine::TweenPtr& tween : attackTweens)
        if (tween) tween->Kill();
    // Emptied so that PendingShots reads 0 and no killed tween is kept.
    attackTweens.clear();
}

void GunAttackComponent::PlayAimEffect() {
    if (!canPlayAimEffect || !shouldUseAimEffect) return;
    // The single play is used up here even if the effect below turns out to be running already.
    if (shouldPlayOnceIfUnitNear) canPlayAimEffect = false;
    UI::EffectHandler* existing = createdAimEffect.Get();
    // An effect that is still playing is left alone rather than doubled.
    if (existing == nullptr || !existing->IsPlaying()) createdAimEffect = aimEffect.CreateAndPlayEffect();
}

}  // namespace Combat
