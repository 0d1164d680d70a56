#include "combat/weapon.hpp"

#include <algorithm>
#include <cmath>

#include "combat/backpack_weapon_item.hpp"
#include "combat/model/i_weapon_drop_parent.hpp"
#include "combat/model/weapon_common_data.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/physics/collider_spawner.hpp"
#include "combat/weapon_data_factory.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/extensions/layers.hpp"
#include "inventory/model/items_factory.hpp"
#include "platform/animation/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/util/random.hpp"
#include "units/base_unit.hpp"

namespace Combat {

Weapon::~Weapon() = default;

// Lifecycle.

template <class F>
void Weapon::ForEachComponent(F&& call) {
    Engine::Ref<Weapon> self(this);
    if (BaseAttackComponent* attack = attackComponent.Get()) call(*attack);
    if (!self) return;
    const std::vector<Engine::Ref<WeaponBaseComponent>> components = weaponBaseComponents;
    for (const Engine::Ref<WeaponBaseComponent>& component : components) {
        WeaponBaseComponent* part = component.Get();
        if (part == nullptr || part == attackComponent.Get()) continue;
        call(*part);
        if (!self) return;
    }
}

void Weapon::Initialize(Units::UnitType unitType, bool isPickableByReward, bool isOneTimeReward) {
    initializedFor_ = unitType;
    isPickableByReward_ = isPickableByReward;
    isOneTimeReward_ = isOneTimeReward;
    remoteConfig_ = nullptr;
    commonData_ = nullptr;
    Inventory::WeaponDataFactory::GetWeaponData(*this, unitType, remoteConfig_, commonData_);
    isInitialized_ = true;
    ForEachComponent([this](WeaponBaseComponent& part) { part.Initialize(this); });
}

void Weapon::Execute() {
    isExecuted_ = true;
    Engine::Ref<Weapon> self(this);
    const std::vector<Engine::Ref<WeaponBaseComponent>> components = weaponBaseComponents;
    for (const Engine::Ref<WeaponBaseComponent>& component : components) {
        WeaponBaseComponent* part = component.Get();
        if (part == nullptr || part == attackComponent.Get()) continue;
        part->Execute();
        if (!self) return;
    }
}

void Weapon::Dispose() {
    ForEachComponent([](WeaponBaseComponent& part) { part.Dispose(); });
    isInitialized_ = false;
}

void Weapon::Equip(Units::BaseUnit* unit) {
    const Units::UnitType unitType = unit != nullptr ? unit->GetUnitType() : initializedFor_;
    remoteConfig_ = nullptr;
    commonData_ = nullptr;
    Inventory::WeaponDataFactory::GetWeaponData(*this, unitType, remoteConfig_, commonData_);
    if (unit != nullptr) shooter_ = unit;
    isEquipped_ = true;
    attackDeathStarted_.Reset();
    if (BaseAttackComponent* attack = attackComponent.Get())
        attackDeathStarted_ = attack->OnDeathAttackStarted.Subscribe([this] { DeathAttackStarted.Raise(); });
    Engine::Ref<Weapon> self(this);
    ForEachComponent([unit](WeaponBaseComponent& part) { part.Equip(unit); });
    if (!self) return;
    if (Units::BaseObject* holder = shooter_.Get()) ApplyWeaponSettingsByUnits(holder->GetUnitType());
    if (remoteConfig_ != nullptr) TryApplyRemoteConfig(*remoteConfig_);
    OnEquipped.Raise(this);
}

void Weapon::UnEquip() {
    ForEachComponent([](WeaponBaseComponent& part) { part.UnEquip(); });
    attackDeathStarted_.Reset();
    isEquipped_ = false;
}

void Weapon::OnDestroy() {
    if (isInitialized_) Dispose();
    attackDeathStarted_.Reset();
}

void Weapon::ApplyWeaponSettingsByUnits(Units::UnitType unitType) {
    for (const WeaponSettingsByUnitType& entry : weaponSettingsByUnits) {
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
        extraExitRadius_ = s.extraExitRadius >= 0 ? s.extraExitRadius : s.attackRadius;
        aimAngle_ = s.aimAngle >= 0 ? s.aimAngle : s.attackAngle;
        return;
    }
}

void Weapon::SetShooter(Units::BaseObject* unit) { shooter_ = unit; }
Units::BaseObject* Weapon::Shooter() const { return shooter_.Get(); }

void Weapon::Shot(bool isDeathAttack) { OnShot.Raise(this, isDeathAttack); }

void Weapon::ForceFire() {
    if (BaseAttackComponent* attack = attackComponent.Get()) attack->Fire(false);
}

// Leaving the hand.

void Weapon::MoveToLevel() {
    Engine::Transform* root = IWeaponDropParent::CurrentLevelRoot();
    transform()->SetParent(root, true);
    gameObject()->SetActive(true);
}

void Weapon::DropWeapon() {
    isEquipped_ = false;
    MoveToLevel();
    isDropped_ = true;
    Engine::Ref<Weapon> self(this);
    OnDropped.Raise(true);
    if (self) OnDrop.Raise(this);
}

void Weapon::DestroyWeapon(bool shouldDropPickableWeapon) {
    const float durability = attackComponent ? attackComponent->GetDurability() : 1.0f;
    if (shouldDropPickableWeapon && durability > 0) {
        SetIsPickable(true);
        DropWeapon();
        return;
    }
    isEquipped_ = false;
    Engine::Ref<Weapon> self(this);
    OnDestroyed.Raise(this);
    if (self) Engine::Destroy(gameObject());
}

void Weapon::TryApplyOverridingData(const Units::IOverridingData* data) {
    if (BaseAttackComponent* attack = attackComponent.Get()) attack->TryApplyOverridingData(data);
}

void Weapon::SetPhysicsEnabled(bool /*isOn*/, bool /*shouldEnableCollision*/) {}

void Weapon::TryApplyRemoteConfig(const WeaponRemoteConfig& config) {
    for (const auto& deathType : config.deathTypeConfigOverrides)
        if (deathType) deathType->ApplyConfig(*this);
    if (BaseAttackComponent* attack = attackComponent.Get()) attack->TryApplyRemoteConfig(&config);
}

// Flags.

void Weapon::SetIsPickable(bool value) {
    if (isPickable_ == value) return;
    isPickable_ = value;
    OnIsPickableChanged.Raise(value);
}

void Weapon::SetIsDropped(bool value) {
    isDropped_ = value;
    OnDropped.Raise(value);
}

void Weapon::SetIsOverheated(bool value) {
    isOverheated_ = value;
    if (value) OnOverheated.Raise();
}

// The item.

const std::shared_ptr<Weapons::Data::BackpackWeaponItem>& Weapon::BackpackItem() {
    if (backpackItem_ == nullptr) {
        backpackItem_ = std::dynamic_pointer_cast<Weapons::Data::BackpackWeaponItem>(
            Inventory::ItemsFactory::CreateBackPackItem(weaponKey, 1, "", false));
        if (backpackItem_ == nullptr) {
            if (weaponKey != WEAPON_WITHOUT_KEY)
                Engine::Log::Warning("No weapon item for the key " + Engine::Log::Printable(weaponKey) +
                                     ": the weapon takes a \"fist\" item");
            backpackItem_ = std::make_shared<Weapons::Data::BackpackWeaponItem>(WEAPON_WITHOUT_KEY, 1, "");
        }
        backpackItem_->SetIsReward(isPickableByReward_, true);
    }
    return backpackItem_;
}

std::shared_ptr<Inventory::IBackpackItem> Weapon::WeaponBackpackItem() { return BackpackItem(); }

void Weapon::SetBackpackItem(std::shared_ptr<Inventory::IBackpackItem> item) {
    backpackItem_ = std::dynamic_pointer_cast<Weapons::Data::BackpackWeaponItem>(item);
}

float Weapon::Durability() { return BackpackItem()->GetDurability(); }
void Weapon::SetDurability(float value) { BackpackItem()->SetDurability(value, true); }
bool Weapon::IsReward() { return BackpackItem()->IsReward(); }
void Weapon::SetIsReward(bool value) { BackpackItem()->SetIsReward(value, true); }
float Weapon::CoolDownFactor() { return BackpackItem()->GetCooldownFactor(); }
void Weapon::SetCoolDownFactor(float value) { BackpackItem()->SetCooldownFactor(value, true); }
Weapon::TimePoint Weapon::UnEquipTime() { return BackpackItem()->GetUnEquipTime(); }
void Weapon::SetUnEquipTime(TimePoint value) { BackpackItem()->SetUnEquipTime(value, true); }

// Components, stats, damage terms.

bool Weapon::ContainsComponent(const WeaponBaseComponent* component) const {
    if (component == nullptr) return false;
    if (component == attackComponent.Get()) return true;
    return std::any_of(weaponBaseComponents.begin(), weaponBaseComponents.end(),
                       [component](const Engine::Ref<WeaponBaseComponent>& c) { return c.Get() == component; });
}

const std::vector<UI::StatInfo>* Weapon::GetStat(WeaponStatType statType) const {
    for (const WeaponStatLines& stat : stats)
        if (stat.statType == statType) return &stat.lines;
    return nullptr;
}

float Weapon::WeaponDamageMultiplier() const {
    const Units::BaseObject* holder = shooter_.Get();
    return (holder != nullptr ? holder->DamageMultiplier : 1.0f) * DifficultyDamageMultiplier;
}

void Weapon::AddAdditionalDamage(const std::string& providerKey, float damage) {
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
    if (attack->Damage < 0) {
        // Never equipped: the template's damage for the holder's type, else
        // the Player's.
        const Units::BaseObject* holder = shooter_.Get();
        const AttackSettings* settings =
            attack->GetAttackSettingsByUnitType(holder != nullptr ? holder->GetUnitType() : Units::UnitType::Player);
        if (settings == nullptr) settings = attack->GetAttackSettingsByUnitType(Units::UnitType::Player);
        return settings != nullptr ? std::max(settings->damage, 1) : 1;
    }
    return std::max(attack->GetDamage(false, isUseMultiplier, isUseClothes, false), 1);
}

float Weapon::GetPushForce(bool isCritical) const {
    if (!shouldOverridePushForces_) return 0;
    const float force = isCritical ? criticalPushForce_ : pushForce_;
    const BaseAttackComponent* attack = attackComponent.Get();
    return force * (attack != nullptr ? attack->GetMultiplyTargetsAttackFactor() : 1.0f);
}

float Weapon::RequestDistanceDamageMultiplier(Engine::Transform* hitTransform) const {
    return OnDistanceDamageMultiplierRequested ? OnDistanceDamageMultiplierRequested(hitTransform) : 1.0f;
}

void Weapon::InvokeOnAttackDamaged() {
    if (auto* unit = dynamic_cast<Units::BaseUnit*>(shooter_.Get())) unit->InvokerOnAttackDamaged();
}

void Weapon::InvokeOnHit(const std::vector<HitInfo>& hits) {
    Engine::Ref<Weapon> self(this);
    OnHit.Raise(hits);
    if (!self) return;
    if (auto* unit = dynamic_cast<Units::BaseUnit*>(shooter_.Get())) unit->InvokerOnHit(hits);
}

int Weapon::GetAttacksCountFromTemplate(const Weapon& weapon, const WeaponRemoteConfig* /*remoteConfig*/,
                                        Units::UnitType /*unitType*/) {
    const BaseAttackComponent* attack = weapon.attackComponent.Get();
    return attack != nullptr ? attack->DefaultAttacksCount() : 0;
}

std::vector<Units::ModificatorType> Weapon::GetModificatorsFromTemplate(const Weapon& weapon) {
    return weapon.modificatorTypes;
}

// SimpleWeapon.

int SimpleWeapon::AttackHashKey() {
    static const int hash = Engine::Animator::StringToHash(ATTACK_KEY);
    return hash;
}

void SimpleWeapon::Shot(bool isDeathAttack) {
    Engine::Ref<SimpleWeapon> self(this);
    OnShot.Raise(this, isDeathAttack);
    if (self && animator) animator->SetTrigger(AttackHashKey());
}

void SimpleWeapon::Equip(Units::BaseUnit* unit) {
    Weapon::Equip(unit);
    transform()->SetLocalPosition(glm::vec3(0.0f));
    transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

// UniversalWeapon.

UniversalWeapon::~UniversalWeapon() = default;

void UniversalWeapon::Inject(const Engine::DI::DiContainer& container) {
    colliderSpawner_ = container.TryResolve<ColliderSpawner>();
}

void UniversalWeapon::Initialize(Units::UnitType unitType, bool isPickableByReward, bool isOneTimeReward) {
    Weapon::Initialize(unitType, isPickableByReward, isOneTimeReward);
    if (colliderSpawner_ == nullptr) Core::GameExtensions::InjectSelf(this);
    if (IsEquipped()) return;
    if (!shouldFreezeOnStart) {
        SetPhysicsEnabled(true, true);
    } else {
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
        if (currentCollider_ || colliderSpawner_ == nullptr || colliderInfo == nullptr) return;
        Engine::Transform* parent = colliderParent ? colliderParent.Get() : transform();
        Engine::Collider* collider = colliderSpawner_->Spawn(parent, colliderInfo.get());
        if (collider == nullptr) return;
        collider->gameObject()->SetLayer(Helper::Layers::GroundObjectLayer());
        currentCollider_ = collider;
        return;
    }
    ReleaseCollider();
}

void UniversalWeapon::ReleaseCollider() {
    Engine::Collider* collider = currentCollider_.Get();
    currentCollider_ = nullptr;
    if (collider != nullptr && colliderSpawner_ != nullptr) colliderSpawner_->Despawn(collider);
}

std::vector<Engine::Collider*> UniversalWeapon::GetWeaponColliders() const {
    if (!currentCollider_) return {};
    return {currentCollider_.Get()};
}

void UniversalWeapon::Equip(Units::BaseUnit* unit) {
    SimpleWeapon::Equip(unit);
    SetPhysicsEnabled(false, true);
    if (Engine::Rigidbody* body = rigidbody.Get()) {
        body->SetVelocity(glm::vec3(0.0f));
    }
}

void UniversalWeapon::DropWeapon() {
    SetPhysicsEnabled(true, true);
    const WeaponCommonData* common = CommonData();
    Engine::Rigidbody* body = rigidbody.Get();
    if (common == nullptr) {
        Engine::Log::Warning("Weapon " + gameObject()->name() + " has no common data: it falls without a push");
    } else if (body != nullptr) {
        const WeaponDropSettings& drop = common->dropSettings;
        const float angle = Engine::Random::Range(-drop.scatterAngle * 0.5f, drop.scatterAngle * 0.5f);
        glm::vec3 forward = transform()->forward();
        const float length = std::sqrt(forward.x * forward.x + forward.y * forward.y + forward.z * forward.z);
        forward = length <= 0.00001f ? glm::vec3(0.0f) : forward / length;
        const float radians = angle * 3.14159265358979f / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        const glm::vec3 direction(forward.x * c + forward.z * s, forward.y, -forward.x * s + forward.z * c);
        body->AddForce(-direction * drop.dropForce);
        body->AddForce(glm::vec3(0, 1, 0) * drop.dropUpForce);
        body->AddTorque(drop.torgue);
    }
    SimpleWeapon::DropWeapon();
}

}  // namespace Combat
