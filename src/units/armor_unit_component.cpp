/*
 * Takes a share of each hit out of an armour pool and keeps the equipped item's stored amount in
 * step with it. EquipItem fills the pool, share and maximum from an item or from the defaults.
 * TryBlockDamage computes the loss with BlockedPart and spends it through ReduceArmorAmount, which
 * writes to the item and then raises the change event that the bar listens to.
 */
#include "units/armor_unit_component.hpp"

#include <algorithm>
#include <cmath>

#include "inventory/items/armor_items.hpp"
#include "platform/log/log.hpp"
#include "platform/util/mathf.hpp"
#include "units/model/armor_overriding_data.hpp"

namespace Units {

// Only reports: the share stays in use as given, and BlockedPart limits its effect. A NaN share
// fails both comparisons and is logged too.
void ArmorUnitComponent::CheckShare(float share, const std::string& source) {
    if (share >= 0 && share <= 1) return;
    Engine::Log::Error("Armour block share " + std::to_string(share) + " of " + Engine::Log::Printable(source) +
                       " is outside 0..1: a hit loses at most its whole damage");
}

int ArmorUnitComponent::BlockedPart(float share, int damage) {
    const float product = share * static_cast<float>(damage);
    const int blocked = static_cast<int>(std::ceil(product));
    // Share 0.25 of 10 gives 2.5 and blocks 3; share 1.5 gives 15 and blocks 10. The inner max
    // keeps the upper bound from falling below 0, which std::clamp requires, so negative damage
    // blocks 0.
    return std::clamp(blocked, 0, std::max(damage, 0));
}

ArmorUnitComponent::~ArmorUnitComponent() { DisposeBarController(); }

void ArmorUnitComponent::UnitSpawned() {
    EquipmentUnitComponent<Character::Inventory::BackpackArmorItem>::UnitSpawned();
    // A unit may spawn again, and the old controller must let go of its bar before the new one is
    // constructed.
    DisposeBarController();
    if (!armorBarTemplate) return;
    barViewController =
        std::make_unique<ArmorBarViewController>(armorBarTemplate.Get(), factorForShowBar, AttachedObject());
}

void ArmorUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    EquipmentUnitComponent<Character::Inventory::BackpackArmorItem>::Kill(killerName, killedAttackInfo);
    DisposeBarController();
}

void ArmorUnitComponent::OnDestroy() {
    EquipmentUnitComponent<Character::Inventory::BackpackArmorItem>::OnDestroy();
    DisposeBarController();
}

// Reached from the kill, OnDestroy and the destructor; after the first call the pointer is empty
// and the others do nothing.
void ArmorUnitComponent::DisposeBarController() {
    if (barViewController) barViewController->Dispose();
    barViewController.reset();
}

void ArmorUnitComponent::Initialize(BaseObject* model) {
    EquipmentUnitComponent<Character::Inventory::BackpackArmorItem>::Initialize(model);
    CheckShare(defaultDamageBlock, "the unit's default armour");
    EquipItem(armorItem, true);
}

void ArmorUnitComponent::EquipItem(const ArmorItemPtr& item, bool isInitialization) {
    armorItem = item;
    const Inventory::ArmorItemData* data = item != nullptr ? item->Data() : nullptr;
    if (item != nullptr) {
        currentArmor = item->CurrentArmorAmount();
        maxArmor = data != nullptr ? data->maxArmorAmount : 0;
        currentDamageBlock = data != nullptr ? data->damageBlock : 0;
        CheckShare(currentDamageBlock, item->Key());
    } else {
        currentDamageBlock = defaultDamageBlock;
        maxArmor = defaultArmorCount;
        // Only initialization fills the default pool. With a default count of 50 the unit starts
        // at 50, but taking an item off gives 0 plus the additional armour, so unequipping is no
        // refill.
        currentArmor = isInitialization ? defaultArmorCount : 0;
    }
    currentArmor += GetAdditionalArmorAmount();
    WriteToItem();
}

void ArmorUnitComponent::WriteToItem() {
    if (armorItem != nullptr) armorItem->SetCurrentArmorAmount(currentArmor);
}

void ArmorUnitComponent::TryEquipItem(const ArmorItemPtr& item) {
    EquipmentUnitComponent<Character::Inventory::BackpackArmorItem>::TryEquipItem(item);
    EquipItem(item, false);
}

void ArmorUnitComponent::TryUnEquipItem(const ArmorItemPtr& item) {
    EquipmentUnitComponent<Character::Inventory::BackpackArmorItem>::TryUnEquipItem(item);
    EquipItem(nullptr, false);
}

// The type is ignored because there is one pool. No event is raised here, so listeners hear of the
// change only with the next raise, such as AdditionalArmorUpdated.
void ArmorUnitComponent::AddArmor(ArmorType, float amount) {
    currentArmor += amount;
    WriteToItem();
}

void ArmorUnitComponent::SetCurrentAmount(float value) {
    currentArmor = value;
    WriteToItem();
}

int ArmorUnitComponent::CurrentIntAmount() const { return static_cast<int>(std::ceil(currentArmor)); }

// A maximum near 0 gives factor 0 instead of a division by zero. An overdrawn pool gives a
// negative factor, which the bar treats as hidden.
float ArmorUnitComponent::CurrentFactor() const {
    return Engine::Mathf::Approximately(maxArmor, 0.0f) ? 0.0f : currentArmor / maxArmor;
}

void ArmorUnitComponent::ReduceArmorAmount(float amount) {
    currentArmor -= amount;
    WriteToItem();
    // Raised after the item is written, so listeners find both in agreement. The event carries
    // what is left in the pool, not the amount taken.
    armorCountChanged_.Raise(ArmorType::Default, currentArmor);
}

int ArmorUnitComponent::TryBlockDamage(int damage, std::span<const ArmorDamageInfo>) {
    // Infinite armour skips only this check; its pool still falls with each hit and may go far
    // below 0.
    if (!isInfiniteArmor && currentArmor <= 0) return damage;
    const int blocked = BlockedPart(currentDamageBlock, damage);
    ReduceArmorAmount(static_cast<float>(blocked));
    return damage - blocked;
}

void ArmorUnitComponent::AdditionalArmorUpdated() { armorCountChanged_.Raise(ArmorType::Default, currentArmor); }

// Changes the defaults alone. The pool and the share in use follow at the next EquipItem call
// without an item.
void ArmorUnitComponent::TryApplyOverridingData(const ArmorOverridingData& record) {
    defaultDamageBlock = record.defaultDamageBlock;
    defaultArmorCount = record.defaultArmorCount;
    CheckShare(defaultDamageBlock, "the armour overriding data");
}

std::shared_ptr<IOverridingData> ArmorUnitComponent::GetCurrentOverridingData(UnitType) {
    return std::make_shared<ArmorOverridingData>(defaultDamageBlock, defaultArmorCount);
}

}  // namespace Units
