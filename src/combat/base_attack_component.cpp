/*
 * Runs a weapon's attack cycle and works out its damage, durability and trail effects. Equip loads
 * the settings for the shooter's unit type, subscribes to the unit's events and joins the fixed
 * update; from then on Step lets the wait grow while someone is in target, and past the wait
 * StepPastWait fires through the weapon and starts the next wait. Events of the shooter choose the
 * target or restart the wait. Firing and reporting can destroy this component, so the code checks
 * for that before it touches its members again. Unregister takes it out of the update loop and may
 * be called repeatedly.
 */
#include "combat/base_attack_component.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/modificators/modificators_manager.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "core/haptics/haptic_settings.hpp"
#include "core/haptics/haptics_manager.hpp"
#include "core/update/update_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/component_cast.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/util/mathf.hpp"
#include "platform/util/random.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/base_unit.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/unit_weapon_component.hpp"

namespace Combat {
namespace {

// A negative value means "leave as it is": with a target of 12, a value of -1 keeps 12, while 0 is
// a real value and replaces it.
template <class T>
void Replace(T& target, T value) {
    if (value >= 0) target = value;
}

// A null unit gives false, since dynamic_cast of null is null.
bool IsMainCharacter(const Units::BaseObject* unit) {
    return dynamic_cast<const Units::MainCharacter*>(unit) != nullptr;
}

// static_cast<int>(std::ceil(x)) for every x whose ceiling an int holds,
// without the library call's rounding sequence: the truncation, one up
// when it fell below x.
int CeilToInt(float x) {
    // 2.3 truncates to 2, which is below 2.3, so the result is 3. -2.3 truncates to -2, already
    // above it, and stays -2; 3.0 stays 3.
    const int truncated = static_cast<int>(x);
    return static_cast<float>(truncated) < x ? truncated + 1 : truncated;
}

}  // namespace

BaseAttackComponent::~BaseAttackComponent() { Unregister(); }

// Lifecycle.

void BaseAttackComponent::Initialize(Weapon* value) {
    WeaponBaseComponent::Initialize(value);
    if (value == nullptr) return;
    // Worked out here and again at every equip, because the weapon may change hands and the
    // haptics in InvokeOnHit depend on it.
    isPlayerOwner = IsMainCharacter(value->Shooter());
    weaponDrop_ = value->OnDrop.Subscribe([this](Weapon* w) { Weapon_OnDrop(w); });
    weaponDestroyed_ = value->OnDestroyed.Subscribe([this](Weapon* w) { Weapon_OnDestroy(w); });
    weaponEquipped_ = value->OnEquipped.Subscribe([this](Weapon* w) { isPlayerOwner = IsMainCharacter(w->Shooter()); });
    // The negative delay acts at once. This call may also create the trail copies, through
    // TrailEffects.
    TryEnableTrail(false, -1);
    // Turns the weapon's durability into a number of attacks: 0.5 with a maximum of 40 gives 20.
    SetDurability(value->Durability());
}

void BaseAttackComponent::Dispose() { Unregister(); }

void BaseAttackComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    // No real destruction count reaches this value, so the next Step finds a mismatch and resolves
    // the shooter, target and weapon afresh.
    liveAt_ = std::numeric_limits<std::uint64_t>::max();  // a new shooter: looked up again
    // Must come before the wait is set below, which reads the FirstAttackDelay this call may
    // change.
    if (unit != nullptr) ApplyAttackSettingsByUnits(unit->GetUnitType());
    // A worn weapon stays worn: SetMaxAttacksCount keeps the share of attacks left.
    SetMaxAttacksCount(GetDefaultAttacksCount());
    if (!CanAttackWithoutEnemies) {
        currentFireDelay = 0;
        randomizedFireDelay = FirstAttackDelay;
    }
    canWasteBullets = weapon ? weapon->canWasteBullets : true;
    // Set before SubscribeToUnit, which reads this handle to listen for hits.
    damageableUnitComponent = unit != nullptr ? unit->GetUnitComponent<Units::DamageableUnitComponent>() : nullptr;
    SubscribeToUnit();
    isBlockedByChange = true;
    // A call left from an earlier equip would otherwise lift the new block too early.
    if (changeBlockTween) changeBlockTween->Kill();
    changeBlockTween = Engine::Tweens::DelayedCall(
        timeToBlockAttackAfterChange, [this] { isBlockedByChange = false; }, false);
    changeBlockTween->SetLink(gameObject());
    Register();
    // The step reads the shooter's flags beside its own line.
    if (unit != nullptr) Core::UpdateManager::SetFixedUpdateHint(this, &unit->IsAlive);
    // The unit's events only tell of changes, so a target it already has is picked up here.
    CheckTargetUnit();
}

void BaseAttackComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    RemoveUnitHandlers();
    currentFireDelay = 0;
    Unregister();
}

void BaseAttackComponent::Respawn() {
    currentFireDelay = 0;
    // The wait after a respawn is the one before a first attack, not the usual fire delay.
    randomizedFireDelay = FirstAttackDelay;
    characterToShoot = nullptr;
    // An empty count reads as the maximum in GetAttackCountLeft, so the weapon comes back full.
    attacksLeft.reset();
}

void BaseAttackComponent::OnDisable() { Unregister(); }

void BaseAttackComponent::OnCreated() {
    canUpdateChanged_ = Core::UpdateManager::OnCanUpdateChange().Subscribe(
        [this](bool canUpdate) { UpdateManager_OnCanUpdateChange(canUpdate); });
    for (const auto* renderers : {&trailRenderers, &newTrailRenderers})
        for (const Engine::Ref<Engine::TrailRenderer>& renderer : *renderers) {
            if (!renderer) continue;
            renderer->SetEnabled(false);
            // Emission is left on while the renderer is off, so enabling the renderer is enough to
            // draw the trail.
            renderer->emitting = true;
        }
    for (const Engine::Ref<UI::EffectHandler>& effect : TrailEffects())
        if (effect) effect->StopEffect();
}

void BaseAttackComponent::OnObjectDestroyed() {
    // The handler captures this component, so the subscription must end with it; the same goes for
    // the unit's handlers and the delayed call below.
    canUpdateChanged_.Reset();
    Unregister();
    RemoveUnitHandlers();
    if (changeBlockTween) changeBlockTween->Kill();
    changeBlockTween.reset();
}

void BaseAttackComponent::Register() {
    // Keeps the component from entering the update list twice when it is equipped again without an
    // UnEquip.
    if (isRegistered) return;
    Core::UpdateManager::AddToFixedUpdate(this);
    isRegistered = true;
}

void BaseAttackComponent::Unregister() {
    if (!isRegistered) return;
    isRegistered = false;
    // At shutdown the manager may be gone before this component, and then there is no list to
    // leave. The flag is cleared either way.
    if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IFixedUpdate*>(this));
}

void BaseAttackComponent::SubscribeToUnit() {
    Units::BaseUnit* unit = shooter.Get();
    // The old subscriptions go first, so that a former shooter's events no longer reach this
    // weapon.
    RemoveUnitHandlers();
    if (Units::DamageableUnitComponent* damageable = damageableUnitComponent.Get())
        hitTaken_ = damageable->OnHit.Subscribe(
            [this](const Units::DamageableInfo& info) { DamageableUnitComponent_OnHit(info); });
    if (unit == nullptr) return;
    // A new target the unit cannot attack is ignored here, and the current one stays until another
    // event changes it.
    newTargetEnemy_ = unit->OnNewTargetEnemy.Subscribe([this](bool, bool canAttack) {
        if (canAttack) CheckTargetUnit();
    });
    nearestUnitChanged_ = unit->OnNearestUnitToAttackChanged.Subscribe([this] { CheckTargetUnit(); });
}

void BaseAttackComponent::RemoveUnitHandlers() {
    hitTaken_.Reset();
    newTargetEnemy_.Reset();
    nearestUnitChanged_.Reset();
}

void BaseAttackComponent::ResolveLiveSlow() const {
    // Remembers the count the looks below belong to. While it stays the same no object has been
    // destroyed, so Step can use the raw shooter pointer after one integer comparison.
    liveAt_ = Engine::Object::DestructionCount();
    // The two alive flags were worked out for exactly this target and weapon; the raw pointers
    // record which ones.
    seenTarget_ = characterToShoot.RawPointer();
    seenWeapon_ = weapon.RawPointer();
    liveShooter_ = shooter.Get();
    targetAlive_ = characterToShoot.Get() != nullptr;
    weaponAlive_ = weapon.Get() != nullptr;
}

void BaseAttackComponent::CheckTargetUnit() {
    Units::BaseUnit* unit = shooter.Get();
    // The unit's target counts only while it is also the nearest one to attack. With target A and
    // nearest unit B the enemy is cleared, and the attack waits until the two agree.
    if (unit != nullptr && unit->TargetUnit() != nullptr && unit->TargetUnit() == unit->NearestUnitToAttack())
        SetEnemy(unit->TargetUnit());
    else
        SetEnemy(nullptr);
}

// The attack loop.

// The step. The waiting step, the one most steps make, is all of it that
// runs: the other cases go on out of line, each call the step's last act,
// so that the waiting step needs no frame (the update loop's call inlines
// it, CustomFixedUpdate).
void BaseAttackComponent::Step(float fixedDeltaTime) {
    if (liveAt_ != Engine::Object::DestructionCount()) [[unlikely]] {
        StepAfterLookUp(fixedDeltaTime);
        return;
    }
    Units::BaseUnit* unit = liveShooter_;
    if (unit == nullptr) return;
    const bool fast = unit->IsFastRotation();
    // The wait is neither advanced nor reset here, so a unit that can attack again goes on from
    // where it stopped.
    if (!unit->IsAlive || !unit->CanAttack || fast) [[unlikely]] {
        StepUnableToAttack(fast);
        return;
    }
    // Read once: nothing the waiting step does changes it.
    const bool anyInTarget = unit->IsAnyUnitInTarget();
    // Stays set once someone has been in target, until an attack is made or interrupted;
    // StepUnableToAttack needs it to know there is something to interrupt.
    isPrefired = isPrefired || anyInTarget;
    // No attack may fire before its wait has passed (see the header): the
    // virtual test runs only past it.
    if (currentFireDelay > randomizedFireDelay) [[unlikely]] {
        StepPastWait(*unit, fixedDeltaTime);
        return;
    }
    unit->CanFireToNearestUnit = false;
    // Without a target, or while blocked, the wait pauses and is not lost. The test above reads
    // the value before this addition: with a wait of 0.05 and steps of 0.02 the delay reaches 0.06
    // in the third step, and the fourth goes on to StepPastWait.
    if (!shootBlocked_ && anyInTarget) currentFireDelay += fixedDeltaTime;
}

void BaseAttackComponent::CustomFixedUpdate(float fixedDeltaTime) { Step(fixedDeltaTime); }

void BaseAttackComponent::StepAfterLookUp(float fixedDeltaTime) {
    ResolveLiveSlow();
    Step(fixedDeltaTime);  // the looks hold now: no second look
}

void BaseAttackComponent::StepPastWait(Units::BaseUnit& shooterUnit, float fixedDeltaTime) {
    Units::BaseUnit* unit = &shooterUnit;
    // Published on the unit even when no attack follows, for instance while a blocker is on.
    unit->CanFireToNearestUnit = CanFireToUnit(LiveTarget());
    // Both tests only read; the cheaper one first.
    if (unit->CanFireToNearestUnit && CanShoot()) {
        {
            // The shot can destroy this component. The scope notices, and after that no member may
            // be touched, not even to restart the wait.
            const Engine::DestructionWatch::Scope scope(destructionWatch);
            Fire(false);
            if (scope.Destroyed()) return;
        }
        AfterFire();
        isPrefired = false;
        // The attack may have ended the shooter.
        unit = LiveShooter();
        if (unit == nullptr) return;
    }
    // After an attack this is the first step of the new wait, which AfterFire has just set to 0.
    // Without one the delay goes on growing, so the attack stays ready and fires as soon as the
    // tests pass.
    if (!shootBlocked_ && unit->IsAnyUnitInTarget()) currentFireDelay += fixedDeltaTime;
}

void BaseAttackComponent::StepUnableToAttack(bool fastRotation) {
    // The flag makes the interruption run once, not in every step the unit stays unable to attack.
    if (isPrefired) {
        OnFireInterrupted();
        isPrefired = false;
    }
    if (fastRotation && LiveTarget() == nullptr) ForceStopAttack();
}

bool BaseAttackComponent::CanShoot() const {
    const Units::BaseObject* target = LiveTarget();
    // A target can still exist as an object while its unit is dead, hence both tests. A blocker or
    // the pause after a weapon change stops even attacks that need no enemy.
    return ((target != nullptr && target->IsAlive) || CanAttackWithoutEnemies) && !shootBlocked_ && !isBlockedByChange;
}

bool BaseAttackComponent::CanFireToUnit(Units::BaseObject* unit) const {
    // The comparison is strict, so a delay equal to the wait does not fire yet. Durability counts
    // only when attacks wear the weapon, and a maximum of 0 or less reads as full durability, so
    // such a weapon does not run out.
    return currentFireDelay > randomizedFireDelay && unit != nullptr && (!canWasteBullets || GetDurability() > 0);
}

void BaseAttackComponent::AfterFire() {
    currentFireDelay = 0;
    // Drawn after the shot, because RandomizedFireDelay asks CurrentDamageInfo whether to add the
    // pause after a critical attack.
    randomizedFireDelay = RandomizedFireDelay();
    // The count of targets hit belongs to one attack; left standing, it would push the next one
    // further along the damage table.
    attackedTargets = 0;
}

float BaseAttackComponent::RandomizedFireDelay() const {
    // Without randomising, the delay is used as it is and the pause after a critical attack is not
    // added.
    if (!shouldRandomizeFireDelay) return FireDelay;
    float delay;
    if (Engine::Mathf::Approximately(FireDelay, 0.0f))
        delay = std::numeric_limits<float>::max();
    else
        delay = FireDelay * (1 + Engine::Random::Range(-FireVariation, FireVariation));
    if (CurrentDamageInfo().IsCritical()) delay += AdditionalDelayAfterCritical;
    return delay;
}

void BaseAttackComponent::OnFireInterrupted() { TryEnableTrail(false, -1); }

void BaseAttackComponent::ForceStopAttack() {
    if (Units::BaseUnit* unit = shooter.Get()) unit->ForceStopAttack();
}

void BaseAttackComponent::Fire(bool isDeathAttack) {
    if (Weapon* w = LiveWeapon()) w->Shot(isDeathAttack);
}

void BaseAttackComponent::ResetFireDelay() {
    // Attacks that need no enemy keep their rhythm; only the others go back to the first attack
    // delay.
    if (CanAttackWithoutEnemies) return;
    currentFireDelay = 0;
    randomizedFireDelay = FirstAttackDelay;
}

void BaseAttackComponent::SetEnemy(Units::BaseObject* enemy) { characterToShoot = enemy; }

// Shoot blockers.

void BaseAttackComponent::AddShootBlocker(const void* reason) {
    // Reasons are told apart by address and each is held once, so adding one twice needs a single
    // removal and raises a single event.
    if (std::find(shootBlockers.begin(), shootBlockers.end(), reason) != shootBlockers.end()) return;
    shootBlockers.push_back(reason);
    shootBlocked_ = true;
    OnShootingBlocked.Raise(true);
}

void BaseAttackComponent::RemoveShootBlocker(const void* reason) {
    std::erase(shootBlockers, reason);
    // Step reads this flag in place of the list, so the two must change together. With reasons A
    // and B, removing A raises true, as B still blocks; removing B raises false.
    shootBlocked_ = !shootBlockers.empty();
    OnShootingBlocked.Raise(shootBlocked_);
}

// Settings.

const AttackSettings* BaseAttackComponent::GetAttackSettingsByUnitType(Units::UnitType unitType) const {
    // The first entry of a type wins. The pointer returned leads into the list, so it holds only
    // until the list changes.
    for (const AttackSettingsByUnitType& entry : attackSettingsByUnits)
        if (entry.unitType == unitType) return &entry.settings;
    return nullptr;
}

void BaseAttackComponent::ApplyAttackSettingsByUnits(Units::UnitType unitType) {
    const AttackSettings* s = GetAttackSettingsByUnitType(unitType);
    // A unit type without an entry leaves the values of the last one applied in force.
    if (s == nullptr) return;
    FireDelay = s->fireDelay;
    Damage = s->damage;
    FireVariation = s->fireVariation;
    FirstAttackDelay = s->firstAttackDelay;
    AdditionalDelayAfterCritical = s->additionalDelayAfterCritical;
    DamageDelay = s->damageDelay;
    CriticalDamageDelay = s->criticalDamageDelay;
    CriticalDamageCoefficient = s->criticalDamageMultiplier;
    ArmorDamage = s->armourDamage;
    if (shouldRandomizeFireDelay && Engine::Mathf::Approximately(FireDelay, 0.0f))
        Engine::Log::Warning("Attack of " + gameObject()->name() +
                             ": a fire delay of 0 with a randomised delay waits forever after its first attack");
}

void BaseAttackComponent::ResetDamage() {
    Units::BaseUnit* unit = shooter.Get();
    // A weapon without a shooter takes the player's damage. If no entry matches, the current
    // damage stays.
    if (const AttackSettings* s =
            GetAttackSettingsByUnitType(unit != nullptr ? unit->GetUnitType() : Units::UnitType::Player))
        Damage = s->damage;
}

std::type_index BaseAttackComponent::OverridingDataType() const { return typeid(Units::AttackWeaponOverridingData); }

bool BaseAttackComponent::AcceptsOverridingData(const IWeaponOverridingData& record) const {
    return dynamic_cast<const Units::AttackWeaponOverridingData*>(&record) != nullptr;
}

void BaseAttackComponent::TryApplyOverridingData(const IWeaponOverridingData* data) {
    const auto* record = dynamic_cast<const Units::AttackWeaponOverridingData*>(data);
    // Covers both a null record and a record of another kind; neither changes anything.
    if (record == nullptr) return;
    // One record is written into the entries of all unit types, and its negative fields leave the
    // entries' own values.
    for (AttackSettingsByUnitType& entry : attackSettingsByUnits) {
        AttackSettings& s = entry.settings;
        Replace(s.damageDelay, record->damageDelay);
        Replace(s.criticalDamageDelay, record->criticalDamageDelay);
        Replace(s.damage, record->damage);
        Replace(s.criticalDamageMultiplier, record->criticalDamageCoefficient);
        Replace(s.fireDelay, record->fireDelay);
        Replace(s.firstAttackDelay, record->firstAttackDelay);
        Replace(s.additionalDelayAfterCritical, record->additionalFireDelayAfterCritical);
        Replace(s.armourDamage, record->armorDamage);
    }
    // The new maximum first, so that it keeps the share of attacks left
    // measured against the old default; a default written before it would
    // make a fresh weapon read as worn.
    if (record->attacksCount >= 0) {
        SetMaxAttacksCount(record->attacksCount);
        SetDefaultAttacksCount(record->attacksCount);
    }
    // The loop changed only the table. An equipped weapon needs its working fields loaded again;
    // one that is not equipped gets them at its next Equip.
    if (isEquipped && shooter) ApplyAttackSettingsByUnits(shooter->GetUnitType());
}

std::shared_ptr<IWeaponOverridingData> BaseAttackComponent::GetCurrentOverridingData(Units::UnitType unitType) const {
    auto data = std::make_shared<Units::DefaultAttackWeaponOverridingData>();
    const AttackSettings* s = GetAttackSettingsByUnitType(unitType);
    // The record is returned as constructed, so the caller gets an object in either case.
    if (s == nullptr) {
        const Weapon* w = weapon.Get();
        Engine::Log::Warning("No attack settings for unit type " + std::to_string(static_cast<int>(unitType)) +
                             (w != nullptr ? " in weapon " + Engine::Log::Printable(w->weaponKey) : "") +
                             ": the overriding data keeps every value");
        return data;
    }
    data->damage = s->damage;
    data->additionalFireDelayAfterCritical = s->additionalDelayAfterCritical;
    data->fireDelay = s->fireDelay;
    data->firstAttackDelay = s->firstAttackDelay;
    data->criticalDamageCoefficient = s->criticalDamageMultiplier;
    data->armorDamage = s->armourDamage;
    data->damageDelay = s->damageDelay;
    data->criticalDamageDelay = s->criticalDamageDelay;
    data->attacksCount = DefaultAttacksCount();
    return data;
}

int BaseAttackComponent::GetDamageFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const {
    const Units::AttackWeaponOverridingData* record = nullptr;
    // The remote value wins only above 0. Here 0 counts as not given, whereas in
    // TryApplyOverridingData it replaces the damage.
    if (remoteConfig != nullptr && remoteConfig->TryGetWeaponOverridingData(unitType, record) && record->damage > 0)
        return record->damage;
    const AttackSettings* s = GetAttackSettingsByUnitType(unitType);
    return s != nullptr ? s->damage : 0;
}

int BaseAttackComponent::GetMaxAttacksCountFromTemplate(const WeaponRemoteConfig* remoteConfig,
                                                        Units::UnitType unitType) const {
    const Units::AttackWeaponOverridingData* record = nullptr;
    if (remoteConfig != nullptr && remoteConfig->TryGetWeaponOverridingData(unitType, record) &&
        record->attacksCount > 0)
        return record->attacksCount;
    return GetDefaultAttacksCount();
}

float BaseAttackComponent::GetFireDelayFromTemplate(const WeaponRemoteConfig* remoteConfig,
                                                    Units::UnitType unitType) const {
    const Units::AttackWeaponOverridingData* record = nullptr;
    // The same order of sources as for the damage: remote value, settings, 0. The result is the
    // plain fire delay, before any random variation.
    if (remoteConfig != nullptr && remoteConfig->TryGetWeaponOverridingData(unitType, record) && record->fireDelay > 0)
        return record->fireDelay;
    const AttackSettings* s = GetAttackSettingsByUnitType(unitType);
    return s != nullptr ? s->fireDelay : 0;
}

// Attacks left and durability.

float BaseAttackComponent::GetDurability() const {
    const int max = MaxAttacksCount();
    // A maximum of 0 or less means attacks are not counted, and also keeps the division below from
    // a zero divisor. Otherwise 15 attacks left of 40 give 0.375.
    if (max <= 0) return 1;
    return std::clamp(static_cast<float>(GetAttackCountLeft()) / static_cast<float>(max), 0.0f, 1.0f);
}

float BaseAttackComponent::GetDurabilityFromSaveData(Units::UnitType /*unitType*/) const {
    Weapon* w = weapon.Get();
    return w != nullptr ? w->Durability() : 1.0f;
}

// An empty count means that nothing has been set or spent yet, so it follows the maximum even when
// that changes.
int BaseAttackComponent::GetAttackCountLeft() const { return attacksLeft ? *attacksLeft : MaxAttacksCount(); }

int BaseAttackComponent::GetAttackCountLeftFromTemplate(Units::UnitType /*unitType*/) const {
    return DefaultAttacksCount();
}

void BaseAttackComponent::SetMaxAttacksCount(int count) {
    // Read before the assignment, since the share below needs the old maximum. With 20 of 40 left,
    // a new maximum of 60 gives 30.
    const int oldMax = MaxAttacksCount();
    maxAttacksCount = count;
    if (!attacksLeft) return;
    // The share of attacks left stays, so a fresh weapon stays full; from a
    // maximum of 0 or less the share is 0, with no division.
    const float share = oldMax > 0 ? static_cast<float>(*attacksLeft) / static_cast<float>(oldMax) : 0.0f;
    attacksLeft = std::max(0, static_cast<int>(share * static_cast<float>(count)));
}

void BaseAttackComponent::SetDurability(float value) {
    const int max = MaxAttacksCount();
    if (max <= 0) return;
    // Rounded up and held to at least 1, so a nearly worn weapon keeps one attack: 0.01 of 40 is
    // 0.4 and becomes 1, and so does 0.
    attacksLeft = std::clamp(static_cast<int>(std::ceil(value * static_cast<float>(max))), 1, max);
}

void BaseAttackComponent::SpendAttack() {
    if (!canWasteBullets || MaxAttacksCount() <= 0) return;
    // Stops at 0. The weapon is then given the new share: with 20 of 40 left, one attack leaves 19
    // and a durability of 0.475.
    attacksLeft = std::max(GetAttackCountLeft() - 1, 0);
    if (Weapon* w = weapon.Get()) w->SetDurability(GetDurability());
}

// Damage.

AttackDamageInfo BaseAttackComponent::GetAttackDamage() {
    // The damage is passed as a callable bound to this component, so a call to it uses the values
    // of that moment, including the targets already hit.
    return AttackDamageInfo(
        false, [this] { return GetDamage(false, true, true, true); }, Units::AnimationAttackType::FirstHit, false,
        false, false);
}

int BaseAttackComponent::GetDamage(bool isCritical, bool isUseMultiplier, bool isUseClothes,
                                   bool shouldUseMultiplyTargetsFactor) const {
    float base = static_cast<float>(Damage);
    if (isUseMultiplier) {
        const Units::BaseUnit* unit = LiveShooter();
        const Weapon* w = LiveWeapon();
        // A missing shooter or weapon counts as a factor of 1, so the damage can still be worked
        // out after either has gone.
        const float shooterMultiplier = unit != nullptr ? unit->DamageMultiplier : 1.0f;
        const float difficulty = w != nullptr ? w->DifficultyDamageMultiplier : 1.0f;
        // Most weapons have no additional damage: no call for an empty sum.
        const float additional =
            w != nullptr && !w->AdditionalDamageByProviderKey.empty() ? w->WeaponAdditionalDamage() : 0.0f;
        base = (shooterMultiplier * difficulty) * static_cast<float>(Damage) + additional;
    }
    // Rounded up here and again at the end. Damage 10 with multipliers 1.5 and 1.1 and an addition
    // of 2 is 18.5, so 19; a critical factor of 2 gives 38, a targets factor of 0.5 gives 19, and
    // clothes adding 1.5 give 20.5, so 21. Clothes come last and are not multiplied.
    float x = static_cast<float>(CeilToInt(base));
    if (isCritical) x = x * CriticalDamageCoefficient;
    if (shouldUseMultiplyTargetsFactor) x = x * GetMultiplyTargetsAttackFactor();
    if (isUseClothes) x = x + ClothAdditionalDamage;
    return CeilToInt(x);
}

float BaseAttackComponent::GetMultiplyTargetsAttackFactor() const {
    if (!damagePerMultiplyTargetsInfos) return 1;
    // The target being hit is not yet in attackedTargets, so it is added here.
    const int n = attackedTargets + 1;
    float factor = 1;
    for (const DamagePerMultiplyTargetsInfo& step : *damagePerMultiplyTargetsInfos) {
        // The table must be in rising order of count, because the walk stops at the first step too
        // high. With steps 1 at 1.0 and 3 at 0.5, the second target gets 1.0 and the third 0.5.
        // Below the first step the factor is 1.
        if (step.count > n) break;
        factor = step.multiplier;
    }
    return factor;
}

void BaseAttackComponent::ChangeMassDamage(std::optional<std::vector<DamagePerMultiplyTargetsInfo>> table) {
    damagePerMultiplyTargetsInfos = std::move(table);
}

void BaseAttackComponent::ApplyModificators(Engine::GameObject* collidedObject,
                                            const Units::DamageableInfo& appliedDamageableInfo,
                                            std::optional<int> attackLayers) {
    Weapon* w = weapon.Get();
    if (w == nullptr || w->InGameModificators().empty() || collidedObject == nullptr) return;
    // Looks on the collided object itself, not on its parents as InvokeOnAnyHit does for a
    // collider.
    Units::BaseObject* target = collidedObject->GetComponent<Units::BaseObject>();
    if (target == nullptr) return;
    ApplyModificatorData data;
    data.appliedDamageableInfo = appliedDamageableInfo;
    data.layerMask = attackLayers.value_or(Inventory::WeaponItems::DefaultEnemyLayerMask());
    // Includes the current target, as in GetMultiplyTargetsAttackFactor; InvokeOnAnyHit is what
    // raises the count.
    data.attackCount = attackedTargets + 1;
    // The list is the weapon's own: a hit that destroys the weapon does not
    // free it under the walk.
    const ModificatorsWeaponInfo::Modificators modificators = w->InGameModificators();
    ModificatorsManager& manager = ModificatorsManager::Instance();
    for (const std::shared_ptr<WeaponModificator>& modificator : modificators)
        if (modificator != nullptr) manager.TryAddModificatorOnUnit(target, shooter.Get(), *modificator, data);
}

// Reporting.

void BaseAttackComponent::InvokeOnHit(const AttackDamageInfo& attackDamageInfo, const std::vector<HitInfo>& hits) {
    if (isPlayerOwner)
        FyrnCommon::Managers::HapticsManager::Haptic(attackDamageInfo.IsCritical()
                                                         ? Haptics::HapticSettings::CriticalHitHaptic()
                                                         : Haptics::HapticSettings::HitHaptic());
    if (Weapon* w = LiveWeapon()) w->InvokeOnHit(hits);
}

void BaseAttackComponent::InvokeOnFired(const AttackDamageInfo& attackDamageInfo) {
    if (Weapon* w = LiveWeapon()) {
        // The weapon's listeners may destroy this component, and raising its own event afterwards
        // would then use freed memory.
        const Engine::DestructionWatch::Scope scope(destructionWatch);
        w->InvokeOnFired();
        if (scope.Destroyed()) return;
    }
    OnFiredEvent.Raise(static_cast<float>(attackDamageInfo.Damage()), GetAttackCountLeft());
}

void BaseAttackComponent::InvokeOnAttackDamaged() {
    if (Weapon* w = weapon.Get()) w->InvokeOnAttackDamaged();
}

void BaseAttackComponent::InvokeOnAnyHit(Engine::Collider* collider) {
    // A null collider, or one without a unit above it, still goes on as a null unit and counts as
    // a hit.
    InvokeOnAnyHit(collider != nullptr ? Engine::FindComponentInParent<Units::BaseObject>(*collider->gameObject())
                                       : nullptr);
}

void BaseAttackComponent::InvokeOnAnyHit(Units::BaseObject* unit) {
    // Raised before the event, so a listener asking for the damage gets the factor for the next
    // target.
    attackedTargets += 1;
    OnInvokeOnAnyHit.Raise(unit);
}

void BaseAttackComponent::ChangeWeapon() {
    Units::BaseUnit* unit = shooter.Get();
    if (unit == nullptr) return;
    // The removal goes through the shooter's weapon component, so a weapon without a shooter stays
    // as it is.
    if (Units::UnitWeaponComponent* weapons = unit->GetUnitWeaponComponent())
        weapons->RemoveWeapon(weapon.Get(), Units::WeaponSwitchType::Destroy);
}

// Handlers.

void BaseAttackComponent::Weapon_OnDrop(Weapon* /*weapon*/) { RemoveUnitHandlers(); }
void BaseAttackComponent::Weapon_OnDestroy(Weapon* /*weapon*/) { RemoveUnitHandlers(); }

void BaseAttackComponent::DamageableUnitComponent_OnHit(const Units::DamageableInfo& /*info*/) {
    Units::BaseUnit* unit = shooter.Get();
    // Only the time already waited is lost; the length of the wait is not drawn again.
    if (unit != nullptr && unit->ShouldInterruptAttackOnHit()) currentFireDelay = 0;
}

// Trails.

Engine::Transform* BaseAttackComponent::NewTrailParent() const {
    return newTrailsParent ? newTrailsParent.Get() : transform();
}

const std::vector<Engine::Ref<UI::EffectHandler>>& BaseAttackComponent::TrailEffects() {
    // The copies are made once and kept. While the list is empty each call tries again, so default
    // templates that were not available earlier can still be picked up.
    if (!newTrails.empty()) return newTrails;
    const Inventory::DefaultWeaponInfo* defaults =
        shouldRewriteTrails ? nullptr : Inventory::WeaponItems::GetDefaultWeaponInfo();
    const std::vector<Engine::Ref<Engine::GameObject>>* templates =
        shouldRewriteTrails ? &weaponTrailInfo.trailEffects
                            : (defaults != nullptr ? &defaults->weaponTrailInfo.trailEffects : nullptr);
    if (templates == nullptr) return newTrails;
    for (const Engine::Ref<Engine::GameObject>& trailTemplate : *templates) {
        const Engine::GameObject* original = trailTemplate.Get();
        if (original == nullptr) continue;
        Engine::GameObject* copy = Engine::Instantiate(original, NewTrailParent());
        UI::EffectHandler* effect = copy != nullptr ? copy->GetComponent<UI::EffectHandler>() : nullptr;
        if (effect == nullptr) {
            Engine::Log::Error("Attack of " + Engine::Log::Printable(gameObject()->name()) + ": the trail " +
                               Engine::Log::Printable(original->name()) + " has no effect handler");
            continue;
        }
        // Keeps a new copy from playing before TryEnableTrail turns it on.
        effect->StopEffect();
        newTrails.emplace_back(effect);
    }
    return newTrails;
}

void BaseAttackComponent::TryEnableTrail(bool isEnable, float delay) {
    // Also makes sure the copies exist, because the call below walks newTrails directly.
    if (TrailEffects().empty()) return;
    // Through the handle: a component destroyed while its object stays
    // (the call's link) is never reached.
    const Engine::LifeHandle<BaseAttackComponent> handle = trailLife_.Handle(this);
    auto apply = [handle, isEnable] {
        BaseAttackComponent* self = handle.Get();
        if (self == nullptr) return;
        for (const Engine::Ref<UI::EffectHandler>& effect : self->newTrails) {
            UI::EffectHandler* handler = effect.Get();
            if (handler == nullptr) continue;
            if (isEnable)
                handler->PlayEffectWithoutDestroy();
            else
                handler->StopEffect();
        }
    };
    // A delay of 0 also goes through a delayed call; only a negative one acts at once. A pending
    // call is not replaced here, so an enable after 0.1 and a disable after 0.5 can wait side by
    // side.
    if (delay >= 0) {
        Engine::TweenPtr call = Engine::Tweens::DelayedCall(delay, apply, false);
        call->SetId(TrailDelayAnimationId());
        call->SetLink(gameObject());
        return;
    }
    // Drops the pending calls first; otherwise a delayed enable would turn the trail on again
    // after this call turned it off.
    Engine::Tweens::Kill(TrailDelayAnimationId());
    apply();
}

// The facing measure.

float BaseAttackComponent::GetAngleBetweenCharacterAndTransform(const glm::vec3& position,
                                                                const Engine::Transform& transform,
                                                                glm::vec3* distance) {
    const glm::vec3 d = position - transform.position();
    // The caller gets the full offset, height included; only the angle is measured on the ground
    // plane.
    if (distance != nullptr) *distance = d;
    glm::vec3 flat(d.x, 0.0f, d.z);
    const float length = std::sqrt(flat.x * flat.x + flat.z * flat.z);
    // A target straight above or below has no direction on the plane. The zero vector avoids
    // dividing by almost 0 and gives the middle result of 1.
    flat = length <= 0.00001f ? glm::vec3(0.0f) : flat / length;
    const glm::vec3 forward = transform.forward();
    // One plus the cosine for a level, unit-length forward: 2 straight ahead, 1 to the side, 0
    // behind. With forward (0, 0, 1), a target 3 ahead flattens to (0, 0, 1) and gives 2.
    return 1.0f + (flat.x * forward.x + flat.y * forward.y + flat.z * forward.z);
}

float BaseAttackComponent::GetAngleBetweenCharacterAndTransform(Units::BaseObject& character) const {
    Units::BaseUnit* unit = shooter.Get();
    const Engine::Transform* rotation = unit != nullptr ? unit->RotationTransform() : nullptr;
    // The unit's rotation transform may differ from the weapon's own; the latter serves only when
    // there is no shooter or no such transform.
    if (rotation == nullptr) rotation = transform();
    glm::vec3 position = character.Position();
    if (character.IsMoveToContactPoint())
        if (Engine::Collider* collider = character.MainCollider())
            position = collider->ClosestPoint(transform()->position());
    return GetAngleBetweenCharacterAndTransform(position, *rotation);
}

}  // namespace Combat
