/*
 * Keeps one weapon in a unit's hand from spawn to death, with currentWeapon as the state nearly
 * every method reads. UnitSpawned prepares the authored weapons and hands one to ChangeWeapon,
 * which does the equipping and tells the unit. Kill ends in DropWeapon, either directly or through
 * a subscription to the death component's OnStartHide. Picking and removing only raise events and
 * leave the hand alone. Overriding data is stored first and reaches the start weapon at its next
 * ChangeWeapon, so it has to be given before the spawn to affect the first equip.
 */
#include "units/unit_weapon_component.hpp"

#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/weapon_data.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/analytics/analytic_objects.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/base_unit.hpp"
#include "units/death_unit_component.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/units_types.hpp"

namespace Units {
namespace {

// An empty reference and a component that does not implement IWeapon both come out as null, so
// callers need just one check.
IWeapon* AsWeapon(const Engine::Ref<Engine::Behaviour>& behaviour) { return dynamic_cast<IWeapon*>(behaviour.Get()); }

// Adapts a backpack item to the analytics interface. It holds a reference, not a copy, so the item
// must outlive it; PickWeapon builds it as a temporary for one call, while its local item is still
// in scope.
class AnalyticWeaponItem : public Persistence::IAnalyticItem {
public:
    explicit AnalyticWeaponItem(const Inventory::IBackpackItem& item) : item_(item) {}
    std::string Key() const override { return item_.Key(); }
    int Amount() const override { return item_.Amount(); }
    Persistence::SnakeCaseEnum AnalyticItemType() const override { return item_.BackpackItemType(); }

private:
    const Inventory::IBackpackItem& item_;
};

}  // namespace

UnitWeaponComponent::~UnitWeaponComponent() = default;

void UnitWeaponComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    // A model of another kind is only logged. Unit() then gives null, so ChangeWeapon equips with
    // a null unit and skips the final notification.
    if (dynamic_cast<BaseUnit*>(model) == nullptr)
        Engine::Log::Error("UnitWeaponComponent needs a moving unit (BaseUnit)");
}

BaseUnit* UnitWeaponComponent::Unit() const { return dynamic_cast<BaseUnit*>(AttachedObject()); }

IWeapon* UnitWeaponComponent::FistWeapon() const { return AsWeapon(fistWeapon); }
IWeapon* UnitWeaponComponent::DefaultWeapon() const { return AsWeapon(defaultWeapon); }
// The weapon given to SetStartWeapon is a last resort: it is returned only when both authored
// weapons are missing.
IWeapon* UnitWeaponComponent::StartWeapon() const {
    if (IWeapon* weapon = DefaultWeapon()) return weapon;
    if (IWeapon* weapon = FistWeapon()) return weapon;
    return startWeapon.Get();
}

void UnitWeaponComponent::UnitSpawned() {
    UnitComponent<BaseObject>::UnitSpawned();
    BaseObject* unit = AttachedObject();
    if (unit == nullptr) return;
    StopFollowingDeathAttack();
    // Emptied before the start weapon is taken, so ChangeWeapon finds no old weapon to unequip and
    // reports none to the unit, even if one was left from an earlier spawn.
    currentWeapon.Reset();
    for (IWeapon* weapon : {FistWeapon(), DefaultWeapon()}) {
        if (weapon == nullptr) continue;
        weapon->Initialize(unit->GetUnitType(), false, false);
        weapon->Execute();
        weapon->SetShooter(unit);
    }
    // Unlike StartWeapon(), this ignores the weapon from SetStartWeapon. With neither authored
    // weapon the hand stays empty after the spawn.
    IWeapon* start = DefaultWeapon() != nullptr ? DefaultWeapon() : FistWeapon();
    if (start != nullptr) ChangeWeapon(start, true, nullptr);
}

void UnitWeaponComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    if (IAttackComponent* attack = AttackComponent()) attack->Respawn();
}

void UnitWeaponComponent::Kill(const std::string& killerName, const DamageableInfo& info) {
    UnitComponent<BaseObject>::Kill(killerName, info);
    IAttackComponent* attack = AttackComponent();
    // A hand weapon with no attack component, or an empty hand, fails this test and takes the
    // waiting path below. So does a melee weapon whose ShouldAttackOnKill is true, which keeps it
    // in hand for its attack.
    if (attack != nullptr && attack->IsMelee() && !attack->ShouldAttackOnKill()) {
        DropWeapon();
        return;
    }
    BaseObject* unit = AttachedObject();
    if (unit == nullptr) return;
    if (DeathUnitComponent* death = unit->GetUnitComponent<DeathUnitComponent>())
        startHideSubscription_ = death->OnStartHide.Subscribe([this] { OnBodyStartHide(); });
}

// Leaves the event before dropping, so the drop happens once per subscription. The weapon dropped
// is the one in hand at this moment, not the one held when Kill ran.
void UnitWeaponComponent::OnBodyStartHide() {
    startHideSubscription_.Reset();
    DropWeapon();
}

// Both subscriptions hold handlers that capture this, so they are let go before the base class
// tears down.
void UnitWeaponComponent::OnDestroy() {
    StopFollowingDeathAttack();
    startHideSubscription_.Reset();
    UnitComponent<BaseObject>::OnDestroy();
}

// Stores a copy that replaces any earlier record; a weapon already in hand is not touched.
void UnitWeaponComponent::TryApplyOverridingData(const DefaultAttackWeaponOverridingData& record) {
    overridingData_ = std::make_shared<DefaultAttackWeaponOverridingData>(record);
}

std::shared_ptr<IOverridingData> UnitWeaponComponent::GetCurrentOverridingData(UnitType unitType) {
    IWeapon* start = StartWeapon();
    if (start == nullptr) return std::make_shared<DefaultAttackWeaponOverridingData>();
    IAttackComponent* attack = start->AttackComponent();
    std::shared_ptr<Combat::IWeaponOverridingData> current =
        attack != nullptr ? attack->GetCurrentOverridingData(unitType) : nullptr;
    if (const auto* record = dynamic_cast<const AttackWeaponOverridingData*>(current.get())) {
        auto data = std::make_shared<DefaultAttackWeaponOverridingData>();
        // Copies just the AttackWeaponOverridingData part; whatever the derived record adds keeps
        // its default values.
        static_cast<AttackWeaponOverridingData&>(*data) = *record;
        return data;
    }
    Engine::Log::Warning("No attack settings for unit type " + std::to_string(static_cast<int>(unitType)) +
                         " in weapon " + Engine::Log::Printable(start->WeaponKey()) +
                         ": the overriding data keeps every value");
    return std::make_shared<DefaultAttackWeaponOverridingData>();
}

// Relays the weapon's event through OnDeathAttackStarted, so listeners can stay subscribed to this
// component while weapons change. The old subscription goes first, which keeps at most one weapon
// followed.
void UnitWeaponComponent::FollowDeathAttack(IWeapon* weapon) {
    deathAttackSubscription_.Reset();
    if (weapon == nullptr) return;
    if (Engine::Event<>* event = weapon->OnDeathAttackStarted())
        deathAttackSubscription_ = event->Subscribe([this] { OnDeathAttackStarted.Raise(); });
}

void UnitWeaponComponent::StopFollowingDeathAttack() { deathAttackSubscription_.Reset(); }

// The order matters: the old weapon is released before currentWeapon changes, and the unit is told
// last, when the new weapon is placed, equipped and has its data. Passing the weapon already in
// hand unequips it and equips it again. Passing null empties the hand without telling the unit.
void UnitWeaponComponent::ChangeWeapon(IWeapon* newWeapon, bool isWithState,
                                       const Combat::IWeaponOverridingData* overridingData) {
    IWeapon* old = CurrentWeapon();
    if (old != nullptr) {
        if (old->IsEquipped()) old->UnEquip();
        StopFollowingDeathAttack();
    }
    currentWeapon = newWeapon;
    if (newWeapon == nullptr) return;
    FollowDeathAttack(newWeapon);
    if (Engine::GameObject* object = newWeapon->WeaponObject(); object != nullptr && weaponRoot) {
        object->transform()->SetParent(weaponRoot.Get(), true);
        // Set after the reparenting, so the weapon ends up at the root's position and rotation
        // wherever it was before.
        object->transform()->SetPositionAndRotation(weaponRoot->position(), weaponRoot->rotation());
    }
    BaseUnit* unit = Unit();
    newWeapon->Equip(unit);
    const bool isStart = newWeapon == StartWeapon();
    // For the start weapon the overridingData argument is ignored, even when no record is stored.
    if (isStart) {
        if (overridingData_ != nullptr) newWeapon->TryApplyOverridingData(overridingData_.get());
    } else if (overridingData != nullptr) {
        newWeapon->TryApplyOverridingData(overridingData);
    }
    if (unit != nullptr) unit->ChangeWeapon(old, newWeapon, AnimationType::ChangingWeapon, isWithState);
}

// Gives null for a null item, a key without data, or data without a template. The result is not
// put in hand; that takes a ChangeWeapon call.
IWeapon* UnitWeaponComponent::CreateWeapon(const std::shared_ptr<Inventory::IBackpackItem>& backpackItem) {
    if (backpackItem == nullptr) return nullptr;
    const Inventory::WeaponData* data = Inventory::WeaponItems::GetData(backpackItem->Key());
    const Combat::Weapon* weaponTemplate = data != nullptr ? data->weaponTemplate.Get() : nullptr;
    if (weaponTemplate == nullptr) return nullptr;
    Combat::Weapon* weapon = Engine::Instantiate(weaponTemplate, transform());
    weapon->SetBackpackItem(backpackItem);
    BaseObject* unit = AttachedObject();
    weapon->Initialize(unit != nullptr ? unit->GetUnitType() : UnitType::None, false, false);
    weapon->SetIsPickable(false);
    weapon->SetIsDropped(false);
    return weapon;
}

// Reports a pick-up without equipping. A weapon with no backpack item skips ItemApplied, but
// OnWeaponPicked is still raised, after the analytics calls.
void UnitWeaponComponent::PickWeapon(IWeapon* weapon, bool isRewarded) {
    if (weapon == nullptr) return;
    if (isRewarded) {
        const Level::Level* level = Level::FindCurrentLevel();
        Persistence::AnalyticManager::TrackPickUpRewardWeapon(level != nullptr ? level->levelKey : std::string(),
                                                              weapon->WeaponKey());
    }
    if (auto item = weapon->WeaponBackpackItem())
        Persistence::AnalyticManager::ItemApplied(AnalyticWeaponItem(*item), isRewarded
                                                                                 ? Persistence::ItemSourceType::Reward
                                                                                 : Persistence::ItemSourceType::Free);
    OnWeaponPicked.Raise(weapon);
}

void UnitWeaponComponent::RemoveWeapon(IWeapon* weapon, WeaponSwitchType weaponSwitchType) {
    OnWeaponRemoved.Raise(weapon, weaponSwitchType);
}

// With an empty hand the event carries a null weapon, so handlers have to expect one.
void UnitWeaponComponent::RemoveCurrentWeapon(WeaponSwitchType weaponSwitchType) {
    OnWeaponRemoved.Raise(CurrentWeapon(), weaponSwitchType);
}

void UnitWeaponComponent::DropWeapon() {
    IWeapon* weapon = CurrentWeapon();
    BaseObject* unit = AttachedObject();
    if (weapon == nullptr || unit == nullptr) return;
    switch (unit->GetDropWeaponType()) {
        case DropWeaponType::Destroy:
            weapon->DestroyWeapon(false);
            break;
        case DropWeaponType::Drop:
            // Moved under the model before the drop, so it no longer hangs from weaponRoot;
            // without a model it keeps its present parent.
            if (Engine::GameObject* object = weapon->WeaponObject(); object != nullptr && unit->GetUnitModel())
                object->transform()->SetParent(unit->GetUnitModel()->transform(), true);
            weapon->DropWeapon();
            weapon->UnEquip();
            break;
        default:
            break;
    }
}

void UnitWeaponComponent::DisableWeaponPhysics() {
    if (IWeapon* weapon = CurrentWeapon()) weapon->SetPhysicsEnabled(false, true);
}

}  // namespace Units
