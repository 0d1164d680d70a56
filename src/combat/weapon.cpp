/*
 * Runs a weapon from set-up through equipping and attacking to dropping or destruction. The base
 * class passes lifecycle calls to the attack component and the listed parts, and keeps the radii,
 * angles and push forces that equipping fills in layers, template first and remote values over it.
 * Parts and event handlers may destroy the weapon during a call, so many methods hold a reference
 * to the weapon and stop once it is empty. SimpleWeapon adds the attack animation and the pose in
 * the hand; UniversalWeapon adds the rigid body, a pooled collider and the push of a drop.
 */
#include "combat/weapon.hpp"

#include <algorithm>
#include <cmath>

#include "combat/backpack_weapon_item.hpp"
#include "combat/base_stat_handler.hpp"
#include "combat/model/weapon_common_data.hpp"
#include "combat/model/weapon_model_overriding_data.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/physics/collider_spawner.hpp"
#include "combat/weapon_data_factory.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "combat/weapon_stats_factory.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/extensions/layers.hpp"
#include "core/geometry/colliders_extension.hpp"
#include "inventory/model/items_factory.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "persistence/ads/offer_tracker.hpp"
#include "platform/animation/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/util/random.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/base_unit.hpp"

namespace Combat {

Weapon::~Weapon() = default;

// Lifecycle.

template <class F>
void Weapon::ForEachComponent(F&& call) {
    // The reference turns empty when a call destroys the weapon, and members must not be read
    // after that. The attack component goes first.
    Engine::Ref<Weapon> self(this);
    if (BaseAttackComponent* attack = attackComponent.Get()) call(*attack);
    if (!self) return;
    // The loop runs over a copy, so a part that changes the weapon's list during its call cannot
    // invalidate the iteration. The attack component may also be listed, and is skipped here so
    // that it is not called twice.
    const std::vector<Engine::Ref<WeaponBaseComponent>> components = weaponBaseComponents;
    for (const Engine::Ref<WeaponBaseComponent>& component : components) {
        WeaponBaseComponent* part = component.Get();
        if (part == nullptr || part == attackComponent.Get()) continue;
        call(*part);
        if (!self) return;
    }
}

void Weapon::Initialize(Units::UnitType unitType, bool isPickableByReward, bool isOneTimeReward) {
    // The type is kept because Equip falls back to it when it is called without a unit.
    initializedFor_ = unitType;
    isPickableByReward_ = isPickableByReward;
    isOneTimeReward_ = isOneTimeReward;
    if (isPickableByReward) {
        StartRewardedOffer();
    } else if (UI::EffectHandler* effect = rewardedEffectHandler.Get()) {
        effect->StopEffect(true);
        effect->gameObject()->SetActive(false);
    }
    // Both pointers are cleared before the lookup, so a lookup that fills neither leaves null and
    // not the data of an earlier unit type.
    remoteConfig_ = nullptr;
    commonData_ = nullptr;
    Inventory::WeaponDataFactory::GetWeaponData(*this, unitType, remoteConfig_, commonData_);
    // The flag and the data are set before the parts run, so a part can already read them from the
    // weapon in its own Initialize.
    isInitialized_ = true;
    ForEachComponent([this](WeaponBaseComponent& part) { part.Initialize(this); });
}

void Weapon::StartRewardedOffer() {
    // Ends a tracker left from an earlier initialization, so at most one is held at a time.
    DisposeRewardedOffer();
    // The game camera when the scene has one (asking never makes one), else
    // the engine's main camera.
    Engine::Camera* camera = Level::GameCameraController::IsCameraInstanceExist()
                                 ? Level::GameCameraController::CameraInstance()->MainCamera()
                                 : Engine::Camera::main();
    rewardedOfferTracker_ =
        std::make_shared<Persistence::RewardedOfferTracker>(transform(), camera, REWARDED_WEAPON_ADS_PLACE);
    if (UI::EffectHandler* effect = rewardedEffectHandler.Get()) {
        // The quaternion's arguments are w, x, y, z, so this is the identity: the effect stands
        // unrotated in the world however the weapon is turned.
        effect->transform()->SetRotation(glm::quat(1, 0, 0, 0));
        effect->gameObject()->SetActive(true);
        effect->PlayLoopingEffect(true);
    }
}

void Weapon::DisposeRewardedOffer() {
    if (rewardedOfferTracker_ == nullptr) return;
    rewardedOfferTracker_->Dispose();
    rewardedOfferTracker_.reset();
}

void Weapon::TrySetRewardEffectPosition(const glm::vec3& position) {
    if (UI::EffectHandler* effect = rewardedEffectHandler.Get()) effect->transform()->SetPosition(position);
}

void Weapon::Execute() {
    isExecuted_ = true;
    Engine::Ref<Weapon> self(this);
    const std::vector<Engine::Ref<WeaponBaseComponent>> components = weaponBaseComponents;
    for (const Engine::Ref<WeaponBaseComponent>& component : components) {
        WeaponBaseComponent* part = component.Get();
        // Unlike the other lifecycle calls, Execute leaves the attack component out altogether.
        if (part == nullptr || part == attackComponent.Get()) continue;
        part->Execute();
        if (!self) return;
    }
}

void Weapon::Start() {
    // A weapon not yet initialized when it starts is not executed here, and Initialize does not
    // make up for it; Execute then has to be called separately.
    if (isInitialized_) Execute();
}

void Weapon::Dispose() {
    ForEachComponent([](WeaponBaseComponent& part) { part.Dispose(); });
    isInitialized_ = false;
}

void Weapon::Equip(Units::BaseUnit* unit) {
    // Without a unit the type given to Initialize decides the data, and the shooter set earlier,
    // if there is one, stays.
    const Units::UnitType unitType = unit != nullptr ? unit->GetUnitType() : initializedFor_;
    remoteConfig_ = nullptr;
    commonData_ = nullptr;
    // The data is looked up again because the unit now holding the weapon may be of another type
    // than the one it was initialized for.
    Inventory::WeaponDataFactory::GetWeaponData(*this, unitType, remoteConfig_, commonData_);
    if (unit != nullptr) SetShooterObject(unit);
    isEquipped_ = true;
    // The old subscription is dropped first, so equipping twice does not raise DeathAttackStarted
    // twice for one attack.
    attackDeathStarted_.Reset();
    if (BaseAttackComponent* attack = attackComponent.Get())
        attackDeathStarted_ = attack->OnDeathAttackStarted.Subscribe([this] { DeathAttackStarted.Raise(); });
    Engine::Ref<Weapon> self(this);
    ForEachComponent([unit](WeaponBaseComponent& part) { part.Equip(unit); });
    if (!self) return;
    // The order sets which value wins: template settings, then the remote records for the unit
    // type, then the remote configuration. With a template attack radius of 2, a remote 3 gives 3,
    // while a remote -1 leaves 2. Without a holder both steps by unit type are skipped.
    if (Units::BaseObject* holder = shooter_.Get()) {
        const Units::UnitType holderType = holder->GetUnitType();
        ApplyWeaponSettingsByUnits(holderType);
        ApplyRemoteWeaponSettingsByUnits(holderType);
        if (!self) return;
    }
    TryApplyRemoteConfig(remoteConfig_);
    if (!self) return;
    // Raised last, so handlers see the weapon with its final values.
    OnEquipped.Raise(this);
}

void Weapon::UnEquip() {
    ForEachComponent([](WeaponBaseComponent& part) { part.UnEquip(); });
    // The subscription ends only after the parts have unequipped, so a death attack event they
    // cause on the way is still passed on.
    attackDeathStarted_.Reset();
    isEquipped_ = false;
}

void Weapon::OnDestroy() {
    // Parts are disposed only if the weapon is still initialized, which keeps an earlier Dispose
    // from being repeated. The offer tracker and the subscription are released in either case.
    if (isInitialized_) Dispose();
    DisposeRewardedOffer();
    attackDeathStarted_.Reset();
}

void Weapon::ApplyWeaponSettingsByUnits(Units::UnitType unitType) {
    for (const WeaponSettingsByUnitType& entry : weaponSettingsByUnits) {
        // The first entry for the type wins and later duplicates are ignored. With no matching
        // entry the current values stay as they are.
        if (entry.unitType != unitType) continue;
        const WeaponSettings& s = entry.settings;
        aimRadius_ = s.aimRadius;
        attackRadius_ = s.attackRadius;
        attackAngle_ = s.attackAngle;
        walkRadius_ = s.walkRadius;
        zOffsetForAttackAngledArea_ = s.zOffsetForAttackAngledArea;
        shouldOverridePushForces_ = s.shouldOverridePushForces;
        pushForce_ = s.pushForce;
        criticalPushForce_ = s.criticalPushForce;
        // A negative value means "same as the attack value": with an attack radius of 3, an extra
        // exit radius of -1 becomes 3, while 0 is a real value and stays 0. The aim angle follows
        // the same rule.
        extraExitRadius_ = s.extraExitRadius >= 0 ? s.extraExitRadius : s.attackRadius;
        aimAngle_ = s.aimAngle >= 0 ? s.aimAngle : s.attackAngle;
        return;
    }
}

void Weapon::SetShooter(Units::BaseObject* unit) { SetShooterObject(unit); }

void Weapon::SetShooterObject(Units::BaseObject* unit) {
    shooter_ = unit;
    // A holder that is not a BaseUnit leaves this reference null, while shooter_ still names it.
    // Code that needs unit behaviour must therefore test this one.
    shooterUnit_ = dynamic_cast<Units::BaseUnit*>(unit);
    // Each change of holder puts the mark back to the largest 64-bit value, so nothing noted for
    // the previous holder carries over.
    shooterUnitSeenAt_ = std::numeric_limits<std::uint64_t>::max();
}
Units::BaseObject* Weapon::Shooter() const { return shooter_.Get(); }

void Weapon::Shot(bool isDeathAttack) { OnShot.Raise(this, isDeathAttack); }

void Weapon::ForceFire() {
    if (BaseAttackComponent* attack = attackComponent.Get()) attack->Fire(false);
}

// Leaving the hand.

void Weapon::MoveToLevel() {
    Level::Level* level = Level::FindCurrentLevel();
    // Without a current level the weapon is left with no parent, which still takes it out of the
    // hand.
    transform()->SetParent(level != nullptr ? level->transform() : nullptr, true);
    gameObject()->SetActive(true);
}

void Weapon::DropWeapon() {
    isDropped_ = true;
    Engine::Ref<Weapon> self(this);
    // The flag is already set when the events are raised. A handler of the first event may destroy
    // the weapon, so the second is raised only if it survived.
    OnDropped.Raise(true);
    if (self) OnDrop.Raise(this);
}

void Weapon::DestroyWeapon(bool shouldDropPickableWeapon) {
    // A weapon without an attack component counts as having durability 1, so a requested drop
    // takes place. At durability 0 the same request destroys the weapon.
    const float durability = attackComponent ? attackComponent->GetDurability() : 1.0f;
    // A drop leaves the weapon as it was in the hand, unpickable: its
    // pickable component makes it pickable once the pick delay has passed
    // and it rests, as for any drop. Were it pickable at once, a weapon
    // swapped out by a pick would lie ready under the player and be picked
    // straight back.
    if (shouldDropPickableWeapon && durability > 0) {
        DropWeapon();
        return;
    }
    isEquipped_ = false;
    Engine::Ref<Weapon> self(this);
    // Handlers run while the weapon still exists and already see it as unequipped. One of them may
    // destroy it, hence the check before its object is used.
    OnDestroyed.Raise(this);
    if (self) Engine::Destroy(gameObject());
}

void Weapon::SetPhysicsEnabled(bool /*isOn*/, bool /*shouldEnableCollision*/) {}

void Weapon::IgnoreShooterCollider(bool isIgnore) {
    const Units::BaseObject* holder = shooter_.Get();
    if (holder == nullptr) return;
    std::vector<Engine::Collider*> shooterColliders;
    // Null entries are filtered out before the pairs are handed on. The same call with false lifts
    // the ignoring again for the colliders both sides have at that time.
    for (Engine::Collider* collider : holder->GetCollidersToIgnore())
        if (collider != nullptr) shooterColliders.push_back(collider);
    Core::CollidersExtension::IgnoreColliders(shooterColliders, GetWeaponColliders(), isIgnore);
}

// Remote configuration and overriding records.

std::type_index Weapon::OverridingDataType() const { return typeid(WeaponModelOverridingData); }

bool Weapon::AcceptsOverridingData(const IWeaponOverridingData& record) const {
    return dynamic_cast<const WeaponModelOverridingData*>(&record) != nullptr;
}

std::shared_ptr<IWeaponOverridingData> Weapon::GetCurrentOverridingData(Units::UnitType /*unitType*/) const {
    // The record carries the radii, angles and offset only; the push force fields keep the
    // defaults of a new record.
    auto record = std::make_shared<WeaponModelOverridingData>();
    record->aimRadius = aimRadius_;
    record->attackRadius = attackRadius_;
    record->aimAngle = aimAngle_;
    record->attackAngle = attackAngle_;
    record->walkRadius = walkRadius_;
    record->zOffsetForAttackAngledArea = zOffsetForAttackAngledArea_;
    return record;
}

void Weapon::ApplyModelOverridingData(const WeaponModelOverridingData& record) {
    // A NaN fails the comparison and keeps the value too.
    const auto take = [](float& value, float overriding) {
        // Negative means "not overridden": a radius of 5 stays 5 for -1 but becomes 0 for 0.
        if (overriding >= 0) value = overriding;
    };
    take(aimRadius_, record.aimRadius);
    take(attackRadius_, record.attackRadius);
    take(aimAngle_, record.aimAngle);
    take(attackAngle_, record.attackAngle);
    take(walkRadius_, record.walkRadius);
    take(zOffsetForAttackAngledArea_, record.zOffsetForAttackAngledArea);
    take(pushForce_, record.pushForce);
    take(criticalPushForce_, record.criticalPushForce);
    // The flag has no "keep" case, unlike the numbers: any value other than True switches the
    // override off, even if the template had it on.
    shouldOverridePushForces_ = record.shouldOverridePushForces == Core::BoolEnum::True;
}

void Weapon::TryApplyOverridingData(const IWeaponOverridingData* record) {
    if (record == nullptr) return;
    // One record can serve several receivers: the weapon takes it if it is a model record, then
    // one part may take it, and the attack component is offered it in the end.
    if (const auto* model = dynamic_cast<const WeaponModelOverridingData*>(record)) ApplyModelOverridingData(*model);
    Engine::Ref<Weapon> self(this);
    const std::vector<Engine::Ref<WeaponBaseComponent>> components = weaponBaseComponents;
    for (const Engine::Ref<WeaponBaseComponent>& component : components) {
        WeaponBaseComponent* part = component.Get();
        if (part == nullptr || part == attackComponent.Get()) continue;
        auto* owner = dynamic_cast<IWeaponOverridingDataOwner*>(part);
        if (owner == nullptr || !owner->AcceptsOverridingData(*record)) continue;
        owner->TryApplyOverridingData(record);
        if (!self) return;
        // Only the first part that accepts the record gets it, so the order of the list decides
        // between two parts that accept the same kind.
        break;
    }
    if (BaseAttackComponent* attack = attackComponent.Get()) attack->TryApplyOverridingData(record);
}

void Weapon::ApplyRemoteWeaponSettingsByUnits(Units::UnitType unitType) {
    if (remoteConfig_ == nullptr) return;
    const WeaponRemoteConfigByUnitType* entry = remoteConfig_->FindSettingsByUnitType(unitType);
    if (entry == nullptr) return;
    Engine::Ref<Weapon> self(this);
    for (const std::shared_ptr<IWeaponOverridingData>& record : entry->overridingDatas) {
        // Records are applied in list order, so a later one overwrites what an earlier one set. A
        // null record is ignored by the called method.
        TryApplyOverridingData(record.get());
        if (!self) return;
    }
}

void Weapon::TryApplyRemoteConfig(const WeaponRemoteConfig* config) {
    // Only the death type overrides need a configuration. The parts and the attack component are
    // called with null as well, so their implementations must accept it.
    if (config != nullptr)
        for (const auto& deathType : config->deathTypeConfigOverrides)
            if (deathType) deathType->ApplyConfig(*this);
    Engine::Ref<Weapon> self(this);
    const std::vector<Engine::Ref<WeaponBaseComponent>> components = weaponBaseComponents;
    for (const Engine::Ref<WeaponBaseComponent>& component : components) {
        WeaponBaseComponent* part = component.Get();
        if (part == nullptr || part == attackComponent.Get()) continue;
        if (auto* overridable = dynamic_cast<IWeaponOverridableComponent*>(part)) {
            overridable->TryApplyRemoteConfig(config);
            if (!self) return;
        }
    }
    if (BaseAttackComponent* attack = attackComponent.Get()) attack->TryApplyRemoteConfig(config);
}

namespace {

float ModelValueFromTemplate(const std::vector<WeaponSettingsByUnitType>& settings,
                             const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType,
                             float WeaponModelOverridingData::*remoteField, float WeaponSettings::*templateField) {
    // Reads one value without changing the weapon; the two member pointers choose the field, so
    // three getters share this search. A remote value counts only above 0: remote 6 over template
    // 4 gives 6, remote 0 gives 4. If neither source has the unit type the result is 0.
    const WeaponModelOverridingData* record = nullptr;
    if (remoteConfig != nullptr && remoteConfig->TryGetWeaponOverridingData(unitType, record) &&
        record->*remoteField > 0)
        return record->*remoteField;
    for (const WeaponSettingsByUnitType& entry : settings)
        if (entry.unitType == unitType) return entry.settings.*templateField;
    return 0;
}

}  // namespace

float Weapon::GetAimRadiusFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const {
    return ModelValueFromTemplate(weaponSettingsByUnits, remoteConfig, unitType, &WeaponModelOverridingData::aimRadius,
                                  &WeaponSettings::aimRadius);
}

float Weapon::GetAttackRadiusFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const {
    return ModelValueFromTemplate(weaponSettingsByUnits, remoteConfig, unitType,
                                  &WeaponModelOverridingData::attackRadius, &WeaponSettings::attackRadius);
}

float Weapon::GetAttackAngleFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const {
    return ModelValueFromTemplate(weaponSettingsByUnits, remoteConfig, unitType,
                                  &WeaponModelOverridingData::attackAngle, &WeaponSettings::attackAngle);
}

int Weapon::GetDamageFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const {
    const BaseAttackComponent* attack = attackComponent.Get();
    // The attack component owns this value, so a weapon without one reports 0, as do the two
    // getters below.
    return attack != nullptr ? attack->GetDamageFromTemplate(remoteConfig, unitType) : 0;
}

int Weapon::GetAttacksCountFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const {
    const BaseAttackComponent* attack = attackComponent.Get();
    return attack != nullptr ? attack->GetMaxAttacksCountFromTemplate(remoteConfig, unitType) : 0;
}

float Weapon::GetFireDelayFromTemplate(const WeaponRemoteConfig* remoteConfig, Units::UnitType unitType) const {
    const BaseAttackComponent* attack = attackComponent.Get();
    return attack != nullptr ? attack->GetFireDelayFromTemplate(remoteConfig, unitType) : 0;
}

// Flags.

void Weapon::SetIsPickable(bool value) {
    // Handlers hear only real changes; setting the same value again raises nothing.
    if (isPickable_ == value) return;
    isPickable_ = value;
    OnIsPickableChanged.Raise(value);
}

void Weapon::SetIsDropped(bool value) {
    isDropped_ = value;
    // Raised even when the value is unchanged, and with false too. OnDrop is not raised here; that
    // belongs to DropWeapon.
    OnDropped.Raise(value);
}

void Weapon::SetIsOverheated(bool value) {
    isOverheated_ = value;
    // Only overheating is announced. Cooling down changes the flag silently, and setting true
    // twice raises the event twice.
    if (value) OnOverheated.Raise();
}

// The item.

const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& Weapon::BackpackItem() {
    // The item is made on first use from the weapon's key. The cast gives null both for no item
    // and for an item of another kind, and either case takes the substitute, so callers always get
    // an item.
    if (backpackItem_ == nullptr) {
        backpackItem_ = std::dynamic_pointer_cast<Weapons::Data::BackpackWeaponItem>(
            Inventory::ItemsFactory::CreateBackPackItem(weaponKey, 1, "", false));
        if (backpackItem_ == nullptr) {
            // A weapon that has no key on purpose takes the substitute without a warning.
            if (weaponKey != WEAPON_WITHOUT_KEY)
                Engine::Log::Warning("No weapon item for the key " + Engine::Log::Printable(weaponKey) +
                                     ": the weapon takes a \"fist\" item");
            backpackItem_ = std::make_shared<Weapons::Data::BackpackWeaponItem>(WEAPON_WITHOUT_KEY, 1, "");
        }
        // Done only for an item made here; one handed in through SetBackpackItem keeps its own
        // reward state.
        backpackItem_->SetIsReward(isPickableByReward_, true);
    }
    return backpackItem_;
}

std::shared_ptr<Inventory::IBackpackItem> Weapon::WeaponBackpackItem() { return BackpackItem(); }

void Weapon::SetBackpackItem(std::shared_ptr<Inventory::IBackpackItem> item) {
    // An item of another kind casts to null, which discards the current item; the next
    // BackpackItem call then makes a new one.
    backpackItem_ = std::dynamic_pointer_cast<Weapons::Data::BackpackWeaponItem>(item);
}

// This and the accessors below keep no copy in the weapon: they read and write the item, and even
// a read creates it if there is none yet.
float Weapon::Durability() { return BackpackItem()->GetDurability(); }
void Weapon::SetDurability(float value) { BackpackItem()->SetDurability(value, true); }
bool Weapon::IsReward() { return BackpackItem()->IsReward(); }
void Weapon::SetIsReward(bool value) { BackpackItem()->SetIsReward(value, true); }
float Weapon::CoolDownFactor() { return BackpackItem()->GetCooldownFactor(); }
void Weapon::SetCoolDownFactor(float value) { BackpackItem()->SetCooldownFactor(value, true); }
Weapon::TimePoint Weapon::UnEquipTime() { return BackpackItem()->GetUnEquipTime(); }
void Weapon::SetUnEquipTime(TimePoint value) { BackpackItem()->SetUnEquipTime(value, true); }

// Components, stats, damage terms.

Units::IStickBodyBreakingPartObject* Weapon::StickBodyBreakingPartObject() const {
    return const_cast<Weapon*>(this)->GetWeaponComponent<Units::IStickBodyBreakingPartObject>();
}

Units::ICanSlice* Weapon::SlicingObject() const {
    return const_cast<Weapon*>(this)->GetWeaponComponent<Units::ICanSlice>();
}

bool Weapon::ContainsComponent(const WeaponBaseComponent* component) const {
    // Null must be refused first, since an unset attack component also reads as null and would
    // match.
    if (component == nullptr) return false;
    if (component == attackComponent.Get()) return true;
    return std::any_of(weaponBaseComponents.begin(), weaponBaseComponents.end(),
                       [component](const Engine::Ref<WeaponBaseComponent>& c) { return c.Get() == component; });
}

std::shared_ptr<const UI::IStatInfo> Weapon::GetStat(WeaponStatType statType) {
    auto cached = stats_.find(statType);
    if (cached == stats_.end()) {
        // The handler is built once for each stat type with the item held at that time, which may
        // be null because nothing creates it here. A type without a handler is not remembered, so
        // the next request asks the factory again.
        std::unique_ptr<BaseStatHandler> handler = WeaponStatsFactory::GetStatsHandler(this, backpackItem_, statType);
        if (handler == nullptr) return nullptr;
        cached = stats_.emplace(statType, std::move(handler)).first;
    }
    return cached->second->GetStatInfo();
}

const ModificatorsWeaponInfo::Modificators& Weapon::InGameModificators() const { return ModificatorsNonCached(); }

const ModificatorsWeaponInfo::Modificators& Weapon::ModificatorsNonCached() const {
    const WeaponRemoteConfigList* list = WeaponRemoteConfigController::WeaponRemoteConfigs();
    // Uses the configuration fetched by Initialize or Equip, whereas the template variant below
    // looks one up by the weapon's key and so does not depend on either having run.
    return defaultWeaponModificatorsList.GetModificators(remoteConfig_,
                                                         list != nullptr ? &list->weaponModificatorList : nullptr);
}

const ModificatorsWeaponInfo::Modificators& Weapon::GetModificatorsFromTemplate() const {
    const WeaponRemoteConfigList* list = WeaponRemoteConfigController::WeaponRemoteConfigs();
    return defaultWeaponModificatorsList.GetModificators(WeaponRemoteConfigController::GetWeaponRemoteConfig(weaponKey),
                                                         list != nullptr ? &list->weaponModificatorList : nullptr);
}

std::vector<Units::ModificatorType> Weapon::GetModificatorTypesFromTemplate() const {
    std::vector<Units::ModificatorType> types;
    for (const std::shared_ptr<WeaponModificator>& modificator : GetModificatorsFromTemplate())
        if (modificator != nullptr) types.push_back(modificator->Type());
    return types;
}

float Weapon::WeaponDamageMultiplier() const {
    const Units::BaseObject* holder = shooter_.Get();
    // With a holder multiplier of 1.5 and a difficulty multiplier of 2 the result is 3; without a
    // holder only the difficulty counts.
    return (holder != nullptr ? holder->DamageMultiplier : 1.0f) * DifficultyDamageMultiplier;
}

void Weapon::AddAdditionalDamage(const std::string& providerKey, float damage) {
    // A provider has one entry, so a second call replaces the first: 5 and then 7 under one key
    // count as 7, and 3 under another key brings the sum to 10.
    AdditionalDamageByProviderKey[providerKey] = damage;
}

void Weapon::RemoveAdditionalDamage(const std::string& providerKey) {
    AdditionalDamageByProviderKey.erase(providerKey);
}

float Weapon::WeaponAdditionalDamage() const {
    float sum = 0;
    for (const auto& [key, damage] : AdditionalDamageByProviderKey) sum += damage;
    return sum;
}

int Weapon::GetIntDamage(bool isUseMultiplier, bool isUseClothes) const {
    const BaseAttackComponent* attack = attackComponent.Get();
    if (attack == nullptr) return 1;
    // A negative Damage marks a value not yet filled in, so it must not reach the calculation
    // below.
    if (attack->Damage < 0) {
        // Never equipped: the template's damage for the holder's type, else
        // the Player's.
        const Units::BaseObject* holder = shooter_.Get();
        const AttackSettings* settings =
            attack->GetAttackSettingsByUnitType(holder != nullptr ? holder->GetUnitType() : Units::UnitType::Player);
        if (settings == nullptr) settings = attack->GetAttackSettingsByUnitType(Units::UnitType::Player);
        return settings != nullptr ? std::max(settings->damage, 1) : 1;
    }
    // The result is never below 1, so a multiplier that brings the damage down to 0 still leaves
    // 1.
    return std::max(attack->GetDamage(false, isUseMultiplier, isUseClothes, false), 1);
}

float Weapon::GetPushForce(bool isCritical) const {
    if (!shouldOverridePushForces_) return 0;
    const float force = isCritical ? criticalPushForce_ : pushForce_;
    const BaseAttackComponent* attack = attackComponent.Get();
    // A critical force of 8 with an attack factor of 0.5 gives 4. Unless the override is switched
    // on, the method has already returned 0.
    return force * (attack != nullptr ? attack->GetMultiplyTargetsAttackFactor() : 1.0f);
}

float Weapon::RequestDistanceDamageMultiplier(Engine::Transform* hitTransform) const {
    // The request is a single optional callback; while none is set the distance leaves the damage
    // unchanged.
    return OnDistanceDamageMultiplierRequested ? OnDistanceDamageMultiplierRequested(hitTransform) : 1.0f;
}

void Weapon::InvokeOnAttackDamaged() {
    if (Units::BaseUnit* unit = shooterUnit_.Get()) unit->InvokerOnAttackDamaged();
}

void Weapon::InvokeOnHit(const std::vector<HitInfo>& hits) {
    {
        // The inner block ends the watch before the unit is called. If a handler destroyed the
        // weapon, the method returns without touching another member.
        const Engine::DestructionWatch::Scope scope(destructionWatch_);
        OnHit.Raise(hits);
        if (scope.Destroyed()) return;
    }
    // The unit is fetched after the handlers have run, so a change of holder made by one of them
    // is respected.
    if (Units::BaseUnit* unit = LiveShooterUnit()) unit->InvokerOnHit(hits);
}

// SimpleWeapon.

int SimpleWeapon::AttackHashKey() {
    // The hash is computed on the first call and shared by all weapons of this class.
    static const int hash = Engine::Animator::StringToHash(ATTACK_KEY);
    return hash;
}

void SimpleWeapon::Shot(bool isDeathAttack) {
    Engine::Ref<SimpleWeapon> self(this);
    OnShot.Raise(this, isDeathAttack);
    // The animator is a member, so it may be read only if the weapon outlived the handlers.
    if (self && animator) animator->SetTrigger(AttackHashKey());
}

void SimpleWeapon::Equip(Units::BaseUnit* unit) {
    Weapon::Equip(unit);
    // A zero position and the identity rotation place the weapon exactly on its parent's origin;
    // the parent itself is not set here.
    transform()->SetLocalPosition(glm::vec3(0.0f));
    transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void SimpleWeapon::DropWeapon() {
    // The weapon is unequipped and out of the hand before the base raises its events, so drop
    // handlers find it already in the level.
    SetEquipped(false);
    MoveToLevel();
    Weapon::DropWeapon();
}

// UniversalWeapon.

UniversalWeapon::~UniversalWeapon() = default;

void UniversalWeapon::Inject(const Engine::DI::DiContainer& container) {
    colliderSpawner_ = container.TryResolve<ColliderSpawner>();
}

void UniversalWeapon::Initialize(Units::UnitType unitType, bool isPickableByReward, bool isOneTimeReward) {
    Weapon::Initialize(unitType, isPickableByReward, isOneTimeReward);
    // Covers a weapon that was not injected when it was created; without the spawner it would get
    // no collider.
    if (colliderSpawner_ == nullptr) Core::GameExtensions::InjectSelf(this);
    if (IsEquipped()) return;
    if (!shouldFreezeOnStart) {
        SetPhysicsEnabled(true, true);
    } else {
        // Switching physics on makes the body movable, so the kinematic flag has to be set again
        // afterwards. A frozen weapon then hangs still despite gravity, and has no collider.
        SetPhysicsEnabled(true, false);
        if (rigidbody) rigidbody->isKinematic = true;
    }
}

void UniversalWeapon::SetPhysicsEnabled(bool isOn, bool shouldEnableCollision) {
    if (Engine::Rigidbody* body = rigidbody.Get()) {
        body->isKinematic = !isOn;
        body->useGravity = isOn;
    }
    if (isOn && shouldEnableCollision) {
        // A collider already present is kept, so repeated calls do not spawn a second one. Without
        // a spawner or a description the body still moves but has nothing to collide with.
        if (currentCollider_ || colliderSpawner_ == nullptr || colliderInfo == nullptr) return;
        Engine::Transform* parent = colliderParent ? colliderParent.Get() : transform();
        Engine::Collider* collider = colliderSpawner_->Spawn(parent, colliderInfo.get());
        if (collider == nullptr) return;
        collider->gameObject()->SetLayer(Helper::Layers::GroundObjectLayer());
        currentCollider_ = collider;
        return;
    }
    // Reached when either flag is off: Equip passes false and true, and still gives the collider
    // back.
    ReleaseCollider();
}

void UniversalWeapon::ReleaseCollider() {
    Engine::Collider* collider = currentCollider_.Get();
    // The reference is cleared before the collider goes back, because the pool may hand that
    // object to another user.
    currentCollider_ = nullptr;
    if (collider != nullptr && colliderSpawner_ != nullptr) colliderSpawner_->Despawn(collider);
}

std::vector<Engine::Collider*> UniversalWeapon::GetWeaponColliders() const {
    // A weapon in the hand has usually released its collider, so an empty list is a normal answer.
    if (!currentCollider_) return {};
    return {currentCollider_.Get()};
}

void UniversalWeapon::Equip(Units::BaseUnit* unit) {
    SimpleWeapon::Equip(unit);
    SetPhysicsEnabled(false, true);
    if (Engine::Rigidbody* body = rigidbody.Get()) {
        // Removes the speed left from falling or being thrown, so that it does not return with the
        // next drop.
        body->SetVelocity(glm::vec3(0.0f));
    }
}

void UniversalWeapon::DropWeapon() {
    // Must come before the forces, since a kinematic body does not respond to them.
    SetPhysicsEnabled(true, true);
    const WeaponCommonData* common = CommonData();
    Engine::Rigidbody* body = rigidbody.Get();
    if (common == nullptr) {
        Engine::Log::Warning("Weapon " + gameObject()->name() + " has no common data: it falls without a push");
    } else if (body != nullptr) {
        const WeaponDropSettings& drop = common->dropSettings;
        // The scatter is spread evenly to both sides: 60 gives an angle between -30 and 30
        // degrees.
        const float angle = Engine::Random::Range(-drop.scatterAngle * 0.5f, drop.scatterAngle * 0.5f);
        glm::vec3 forward = transform()->forward();
        const float length = std::sqrt(forward.x * forward.x + forward.y * forward.y + forward.z * forward.z);
        // A forward vector too short to normalize becomes zero, which avoids a division by nearly
        // zero. The horizontal push is then absent, while the upward force and the torque still
        // act.
        forward = length <= 0.00001f ? glm::vec3(0.0f) : forward / length;
        const float radians = angle * 3.14159265358979f / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // Turns the direction about the vertical axis and keeps its height. Forward (0,0,1) at 30
        // degrees has c = 0.866 and s = 0.5, which gives (0.5,0,0.866); the minus sign below then
        // pushes the weapon backward along it.
        const glm::vec3 direction(forward.x * c + forward.z * s, forward.y, -forward.x * s + forward.z * c);
        body->AddForce(-direction * drop.dropForce);
        body->AddForce(glm::vec3(0, 1, 0) * drop.dropUpForce);
        body->AddTorque(drop.torgue);
    }
    // Runs last, so the push uses the weapon's direction in the hand, and handlers that may
    // destroy the weapon run after the body has been used.
    SimpleWeapon::DropWeapon();
}

}  // namespace Combat
