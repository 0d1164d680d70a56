/*
 * Turns the items stored on a unit into lootable objects on its body and reacts when the player
 * closes their window. storedItems is the configured list, chestItems the usable copy made from
 * it, and PlaceLoot fills one container from that copy and hands it to each object it places.
 * While there is loot, the component blocks the death component from hiding the body, and releases
 * it when nothing can be looted or the container is empty. Respawn, hiding, destruction and
 * complete looting all clean up through DespawnLootingObjects.
 */
#include "behaviour/interaction/loot_body_unit_component.hpp"

#include <algorithm>

#include "behaviour/model/loot_body_overriding_data.hpp"
#include "combat/backpack_weapon_item.hpp"
#include "combat/equipment/cloth_model.hpp"
#include "core/logging/custom_debug.hpp"
#include "inventory/model/i_backpack.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/util/format.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"
#include "units/base_object.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/unit_weapon_component.hpp"

namespace Behaviour {
namespace {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

// Gives log messages a name even when no unit is attached.
const char* UnitName(const Units::BaseObject* unit) {
    return unit != nullptr ? unit->gameObject()->name().c_str() : "none";
}

}  // namespace

// Removes the handlers that point at this object, so no event calls it after its end. References
// to looting objects that are already gone come back null and are skipped.
LootBodyUnitComponent::~LootBodyUnitComponent() {
    KillDelay();
    if (Units::DeathUnitComponent* death = deathUnitComponent.Get())
        death->OnStartHide.Remove(this, &LootBodyUnitComponent::OnStartHide);
    for (const auto& object : bodyLootingObjects)
        if (IBodyLootingObject* looting = object.Get())
            looting->LootWindowClosed().Remove(this, &LootBodyUnitComponent::OnLootWindowClosed);
}

// Also unsubscribes from the placed objects and empties the list, so the destructor finds none
// left.
void LootBodyUnitComponent::OnDestroy() {
    KillDelay();
    DespawnLootingObjects();
}

// Does nothing when no delayed call is pending. The callback given to TryStartLooting is then not
// called.
void LootBodyUnitComponent::KillDelay() {
    if (lootingDelay_) lootingDelay_->Kill();
    lootingDelay_.reset();
}

// Rebuilds chestItems from scratch and leaves out items without a backpack item. Of three stored
// items with one unknown key, two are copied and one error is logged, if reporting is asked for.
void LootBodyUnitComponent::CopyStoredItems(bool shouldReportUnknown) {
    chestItems.clear();
    for (const Inventory::ItemData& item : storedItems) {
        if (!item.BackpackItem()) {
            if (shouldReportUnknown)
                CustomDebug::LogError(Engine::Format("LootBodyUnitComponent of {0}: no store knows the item {1}",
                                                     Engine::Log::Printable(UnitName(AttachedObject())),
                                                     Engine::Log::Printable(item.itemKey)));
            continue;
        }
        chestItems.push_back(item.Clone());
    }
}

// The component itself is the blocker's id, so blocking and unblocking must both pass this.
void LootBodyUnitComponent::BlockHiding(bool block) {
    Units::DeathUnitComponent* death = deathUnitComponent.Get();
    if (death == nullptr) return;
    if (block)
        death->BlockBodyHiding(this);
    else
        death->UnblockBodyHiding(this);
}

void LootBodyUnitComponent::Initialize(Units::BaseObject* unit) {
    Units::UnitComponent<Units::BaseObject>::Initialize(unit);
    // A parent that is already set is kept; the pelvis is only the fallback.
    if (!lootingObjectParent && unit != nullptr) lootingObjectParent = unit->PelvisTransform();
    CopyStoredItems(true);
    // Initialize may run again for another unit, and the handler must not stay on the former death
    // component.
    if (Units::DeathUnitComponent* old = deathUnitComponent.Get())
        old->OnStartHide.Remove(this, &LootBodyUnitComponent::OnStartHide);
    deathUnitComponent = unit != nullptr ? unit->GetUnitComponent<Units::DeathUnitComponent>() : nullptr;
    Units::DeathUnitComponent* death = deathUnitComponent.Get();
    if (death == nullptr) {
        CustomDebug::LogError(Engine::Format("LootBodyUnitComponent of {0}: the unit has no death component",
                                             Engine::Log::Printable(UnitName(unit))));
        return;
    }
    // Relies on the copy made above: a body without usable items may hide as usual.
    if (!chestItems.empty()) BlockHiding(true);
    death->OnStartHide.Add(this, &LootBodyUnitComponent::OnStartHide);
}

void LootBodyUnitComponent::UnitSpawned() {
    Units::UnitComponent<Units::BaseObject>::UnitSpawned();
    Units::BaseObject* unit = AttachedObject();
    if (unit == nullptr) return;
    if (!shouldEquipContainedWeapon) {
        // Without a contained weapon to equip, the unit drops its weapon in the normal way.
        unit->dropWeaponType = Units::DropWeaponType::Drop;
        return;
    }
    equippedBackpackWeaponItem.reset();
    // Takes the first weapon in stored order: with a bandage, a rifle and a pistol stored, the
    // rifle is equipped. If there is none, the unit's weapon and drop type stay as they are.
    for (const Inventory::ItemData& item : storedItems)
        if (std::dynamic_pointer_cast<Weapons::Data::BackpackWeaponItem>(item.BackpackItem())) {
            equippedBackpackWeaponItem = item.BackpackItem();
            break;
        }
    if (!equippedBackpackWeaponItem) return;
    // The equipped weapon is also among the stored items, so dropping it on death would offer it a
    // second time beside the loot.
    unit->dropWeaponType = Units::DropWeaponType::Destroy;
    if (auto* weapons = unit->GetUnitComponent<Units::UnitWeaponComponent>())
        if (Units::IWeapon* weapon = weapons->CreateWeapon(equippedBackpackWeaponItem))
            weapons->ChangeWeapon(weapon, true, nullptr);
}

void LootBodyUnitComponent::Respawn() {
    Units::UnitComponent<Units::BaseObject>::Respawn();
    // The chests of the last life go back to the pool, so the living unit
    // carries none.
    KillDelay();
    DespawnLootingObjects();
    // Tests the copy from the last life. PlaceLoot only reads chestItems, so looting has not
    // shortened it.
    if (!chestItems.empty()) BlockHiding(true);
    // Unknown items were reported when the list was first copied and are not reported again for
    // each life.
    CopyStoredItems(false);
}

// The parts last until the next DespawnLootingObjects, so they must be added again for each life.
void LootBodyUnitComponent::AddAdditionalLootingBodyPart(const LootingBodyPartInfo& info) {
    additionalLootingBodyParts.push_back(info);
}

// The callback gets false at once when there is nothing to loot, or true once the objects are
// placed after the delay. It is not called at all if the delay is killed first.
void LootBodyUnitComponent::TryStartLooting(std::function<void(bool hasLootObjects)> onLootedObjectInitialized) {
    if (!CanLoot()) {
        BlockHiding(false);
        if (onLootedObjectInitialized) onLootedObjectInitialized(false);
        return;
    }
    // A second call replaces the pending one, and the earlier callback is dropped with it.
    KillDelay();
    // The component may be destroyed during the delay, so the delayed call holds a reference and
    // tests it.
    const Engine::Ref<LootBodyUnitComponent> self(this);
    lootingDelay_ = Engine::Tweens::DelayedCall(
        delayToEnableLooting,
        [self, callback = std::move(onLootedObjectInitialized)] {
            if (LootBodyUnitComponent* loot = self.Get()) {
                // The handle is dropped before placing, so a KillDelay reached from there does not
                // act on the call that is running.
                loot->lootingDelay_.reset();
                loot->PlaceLoot(callback);
            }
        },
        false);
    lootingDelay_->SetLink(gameObject());
}

// Builds one container from chestItems and places the objects that share it: one at the main
// parent, one for each additional part.
void LootBodyUnitComponent::PlaceLoot(const std::function<void(bool)>& callback) {
    auto* templateObject = lootingObjectTemplate.Get();
    auto* lootingTemplate = templateObject != nullptr ? templateObject->GetComponent<IBodyLootingObject>() : nullptr;
    if (lootingTemplate == nullptr) {
        CustomDebug::LogError(Engine::Format("LootBodyUnitComponent of {0}: no body looting object template",
                                             Engine::Log::Printable(UnitName(AttachedObject()))));
        // With no object to loot, the body would otherwise stay blocked from hiding.
        BlockHiding(false);
        if (callback) callback(false);
        return;
    }
    std::shared_ptr<Inventory::IBackpack> container = lootingTemplate->CreateBackpackBySettings();
    for (const Inventory::ItemData& item : chestItems) {
        // A new item of the key; an item the record was made from, when no
        // store makes the key, is copied.
        std::shared_ptr<Inventory::IBackpackItem> backpackItem = item.CreateBackpackItem();
        if (!backpackItem && item.BackpackItem()) backpackItem = item.BackpackItem()->Clone();
        if (!backpackItem) continue;
        // A local copy, so the record in chestItems keeps its amount whatever the container does
        // with this one.
        int amount = item.itemAmount;
        Inventory::IBackpack::Items added;
        container->TryAddItemWithStackableCheck(backpackItem, amount, added);
    }
    // One id for all objects of this body marks them as a single interaction.
    const auto id = std::make_shared<const InteractionId>();
    const Engine::Ref<LootBodyUnitComponent> self(this);
    // At least one placement is attempted: with the flag off and two parts there are two, with the
    // flag off and no parts the main one is used after all.
    if (shouldCreateMainBodyLoot || additionalLootingBodyParts.empty())
        PlaceLootingObject(lootingObjectParent.Get(), glm::vec3(0.0f), container, id);
    // Iterates over a copy, because DespawnLootingObjects clears the member and may be reached
    // while objects are being placed.
    const std::vector<LootingBodyPartInfo> parts = additionalLootingBodyParts;
    for (const LootingBodyPartInfo& part : parts) {
        if (!self) return;
        PlaceLootingObject(part.ParentTransform(), part.LocalPosition(), container, id);
    }
    if (self && callback) callback(true);
}

void LootBodyUnitComponent::PlaceLootingObject(Engine::Transform* parent, const glm::vec3& localPosition,
                                               const std::shared_ptr<Inventory::IBackpack>& container,
                                               const std::shared_ptr<const InteractionId>& id) {
    Engine::GameObject* spawned = Engine::ObjectPool::Spawn(lootingObjectTemplate.Get(), parent);
    auto* looting = spawned != nullptr ? spawned->GetComponent<IBodyLootingObject>() : nullptr;
    // A failed spawn, or an object without the looting component, is skipped, and the other
    // placements go on.
    if (looting == nullptr) return;
    looting->LootWindowClosed().Add(this, &LootBodyUnitComponent::OnLootWindowClosed);
    spawned->transform()->SetLocalPosition(localPosition);
    // Recorded so that DespawnLootingObjects can unsubscribe from it and return it to the pool.
    bodyLootingObjects.emplace_back(looting);
    looting->EnableCollider();
    // The container is shared, so an item taken at one body part is gone from the others too.
    looting->SetBackpack(container);
    looting->SetTitle(overridenTitleInLootingObject);
    looting->SetMainInteractionId(id);
}

// Leaves out objects destroyed meanwhile, so the result can be shorter than the list of placed
// ones.
std::vector<IBodyLootingObject*> LootBodyUnitComponent::BodyLootingObjects() const {
    std::vector<IBodyLootingObject*> objects;
    for (const auto& object : bodyLootingObjects)
        if (IBodyLootingObject* looting = object.Get()) objects.push_back(looting);
    return objects;
}

// An override with an empty key counts as no override.
const UI::BubbleTextKey& LootBodyUnitComponent::CurrentBubbleTextKey() const {
    return currentBubbleTextKey && !currentBubbleTextKey->key.empty() ? *currentBubbleTextKey : lootedBubbleTextKey;
}

// Handlers raised here may destroy the component, so self is tested after each step that can lead
// outside and before members are used again. The order is: report the loot, show the bubble, read
// the container, clean up if it is empty, then remove the looted weapon and clothes from the unit.
void LootBodyUnitComponent::OnLootWindowClosed(IBodyLootingObject& lootingObject) {
    const Engine::Ref<LootBodyUnitComponent> self(this);
    Inventory::IBackpack& backpack = lootingObject.Backpack();
    const bool isEmpty = lootingObject.IsEmpty();
    OnLoot.Raise(*this);
    if (!self) return;
    if (canShowBubbleText_ && !CurrentBubbleTextKey().key.empty()) {
        UI::TextBubblesManager::Instance()->TryShowBubble(CurrentBubbleTextKey(), nullptr, nullptr);
        if (!self) return;
        // The bubble is shown for the first closing only, even when the player opens the body
        // again.
        canShowBubbleText_ = false;
        OnTextBubblesShown.Raise(*this, false);
        if (!self) return;
    }
    // What the checks below read of the container, before the objects go.
    const int weaponAmount = equippedBackpackWeaponItem ? backpack.GetAmount(equippedBackpackWeaponItem->Key()) : 0;
    // Keys of worn clothes that are still in the container. If the unit wears a jacket and a
    // helmet and the player takes the jacket, this holds only the helmet, and the jacket is taken
    // off below.
    std::vector<std::string> heldKeys;
    if (shouldDressContainedClothes)
        if (Units::BaseObject* unit = AttachedObject())
            if (auto* clothes = unit->GetUnitComponent<Units::ClothesUnitComponent>())
                for (const auto& model : clothes->Clothers())
                    if (model && model->backpackItem && backpack.GetAmount(model->backpackItem->Key()) > 0)
                        heldKeys.push_back(model->backpackItem->Key());
    if (isEmpty) {
        DespawnLootingObjects();
        // Nothing is left to loot, so the body may hide now.
        BlockHiding(false);
        OnLootAll.Raise(*this);
        if (!self) return;
    }
    // An amount of 0 means the player took the weapon, so the one in the unit's hands must go as
    // well.
    if (equippedBackpackWeaponItem && weaponAmount < 1)
        if (Units::BaseObject* unit = AttachedObject())
            if (auto* weapons = unit->GetUnitComponent<Units::UnitWeaponComponent>())
                if (Units::IWeapon* weapon = weapons->CurrentWeapon()) {
                    weapon->UnEquip();
                    weapon->DestroyWeapon(false);
                    if (!self) return;
                }
    if (shouldDressContainedClothes)
        if (Units::BaseObject* unit = AttachedObject())
            if (auto* clothes = unit->GetUnitComponent<Units::ClothesUnitComponent>()) {
                // Collected first and taken off afterwards, because unequipping may change the
                // list of clothes being walked through. Clothes without a backpack item are left
                // on.
                std::vector<std::shared_ptr<Inventory::IBackpackItem>> looted;
                for (const auto& model : clothes->Clothers())
                    if (model && model->backpackItem &&
                        std::find(heldKeys.begin(), heldKeys.end(), model->backpackItem->Key()) == heldKeys.end())
                        looted.push_back(model->backpackItem);
                for (const auto& item : looted) clothes->TryUnEquipItem(item);
            }
}

void LootBodyUnitComponent::DespawnLootingObjects() {
    // Back to the default for the next placement, together with the list of parts cleared at the
    // end.
    shouldCreateMainBodyLoot = true;
    std::vector<Units::InterfaceRef<IBodyLootingObject>> placed;
    // Swapped out before any object is despawned, so a nested call finds an empty list and
    // despawns nothing twice.
    placed.swap(bodyLootingObjects);
    for (const auto& object : placed)
        if (IBodyLootingObject* looting = object.Get()) {
            // Pooled objects are reused, and a handler left behind would report another body's
            // window to this component.
            looting->LootWindowClosed().Remove(this, &LootBodyUnitComponent::OnLootWindowClosed);
            Engine::ObjectPool::Despawn(looting->LootingGameObject());
        }
    additionalLootingBodyParts.clear();
}

// The chests hang on the body, so they leave when it starts to hide.
void LootBodyUnitComponent::OnStartHide() { DespawnLootingObjects(); }

// Must name the type that TryApplyOverridingData casts to, or the data would be ignored there.
std::type_index LootBodyUnitComponent::OverridingDataType() const { return typeid(LootBodyOverridingData); }

// Null data, data of another type and data marked as ignored change nothing.
void LootBodyUnitComponent::TryApplyOverridingData(const Units::IOverridingData* overridingData) {
    const auto* data = dynamic_cast<const LootBodyOverridingData*>(overridingData);
    if (data == nullptr || data->IsIgnored()) return;
    storedItems = data->storedItems;
    // chestItems is derived from storedItems and must be rebuilt whenever that list is replaced.
    CopyStoredItems(true);
    shouldEquipContainedWeapon = data->shouldEquipContainedWeapon;
    // The two sides name this switch differently; GetCurrentOverridingData maps it back the same
    // way.
    shouldDressContainedClothes = data->shouldUndressContainedClothes;
    currentBubbleTextKey = data->lootedBubbleTextKey;
}

// Returns a new object filled from the configured list rather than from chestItems, so items that
// were left out of the copy are kept. The unit type makes no difference.
std::shared_ptr<Units::IOverridingData> LootBodyUnitComponent::GetCurrentOverridingData(Units::UnitType /*unitType*/) {
    auto data = std::make_shared<LootBodyOverridingData>();
    data->shouldUndressContainedClothes = shouldDressContainedClothes;
    data->shouldEquipContainedWeapon = shouldEquipContainedWeapon;
    data->storedItems = storedItems;
    return data;
}

}  // namespace Behaviour
