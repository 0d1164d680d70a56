/*
 * Ties together a container's stacks, the saved death record and the cloth models shown on the
 * renderer. Restored items enter through TryAddItem and TryAddItems, which leave the record alone,
 * while CheckItems rewrites it from the container. TryEquip fills equippedClothes_ by equipment
 * type, and RemoveItem takes an entry out again through TryUnEquip. The slot count sits in
 * cachedMaxChestSlots_, which ShowWindow refreshes before the base opens the window.
 */
#include "level_objects/lost_back_pack_looting_object.hpp"

#include <algorithm>

#include "combat/equipment/cloth.hpp"
#include "combat/model/visual_equipment_info.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "inventory/model/lost_backpack_looting_info.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/util/format.hpp"
#include "progression/markers_manager.hpp"

namespace LevelObjects {

LostBackPackLootingObject::LostBackPackLootingObject() = default;

LostBackPackLootingObject::~LostBackPackLootingObject() = default;

void LostBackPackLootingObject::Initialize(const Level::LootingObjectRemoteInfo* /*remoteInfo*/) {
    LootingObject::Initialize(nullptr);
    if (Engine::SkinnedMeshRenderer* renderer = skinnedMeshRenderer.Get()) {
        renderer->sharedMesh = nakedMesh;
        renderer->sharedMaterials = nakedMaterials;
    }
}

// ---- slots

int LostBackPackLootingObject::ComputeMaxChestSlots() const {
    int stacks = 0;
    // Null entries are empty slots and do not count: a record of item, null, item gives 2. A count
    // of zero falls back to maxChestSlots.
    for (const ItemPtr& item : Persistence::SaveManager::LevelSavings().PlayerDeathInfo().backpackItems)
        if (item) ++stacks;
    return stacks > 0 ? stacks : maxChestSlots;
}

int LostBackPackLootingObject::GetBackpackMaxSlots() const {
    // Computed on the first call and then kept, so a later change of the record does not show here
    // until ShowWindow or SetDeathRecordStacks replaces the value.
    if (!cachedMaxChestSlots_) cachedMaxChestSlots_ = ComputeMaxChestSlots();
    return *cachedMaxChestSlots_;
}

Inventory::IBackpackWindowController* LostBackPackLootingObject::ShowWindow() {
    // The record's stacks are the container's (CheckItems copies them after
    // every change), so they are counted there rather than read again.
    int held = 0;
    for (const ItemPtr& item : Backpack().AllItemsNonCached())
        if (item) ++held;
    // Set before the resize and the base call, so GetBackpackMaxSlots already agrees with the
    // container while the window opens. With 3 stacks left of 8, both become 3.
    cachedMaxChestSlots_ = held > 0 ? held : maxChestSlots;
    Backpack().Resize(*cachedMaxChestSlots_);
    return LootingObject::ShowWindow();
}

// ---- contents

bool LostBackPackLootingObject::TryAddItem(const ItemPtr& item) {
    if (!item || item->Amount() < 1) return false;
    int amount = item->Amount();
    Items added;
    Backpack().TryAddItemWithStackableCheck(item, amount, added);
    // A partial add counts as success: if 10 were offered and amount comes back as 4, then 4 < 10
    // gives true. The rest is not reported to the caller.
    return amount < item->Amount() || !added.empty();
}

void LostBackPackLootingObject::TryAddItems(const Items& items) { Backpack().TryAddItemsWithStackableCheck(items); }

void LostBackPackLootingObject::RemoveItem(const ItemPtr& item, int amount, const std::string& placement,
                                           bool canLeftEmptySlot) {
    // The item is kept: the base removal may empty its slot.
    const ItemPtr removed = item;
    LootingObject::RemoveItem(removed, amount, placement, canLeftEmptySlot);
    if (removed) TryUnEquip(removed);
}

void LostBackPackLootingObject::CheckItems(bool shouldInstantMaterialAnimate) {
    // StopInteraction may end with this object destroyed, so the Ref is taken first and tested
    // afterwards, before any member is touched again.
    const Engine::Ref<LostBackPackLootingObject> self(this);
    // This list is taken before the interaction stops, and both the empty test and the record
    // below work from it.
    const Items stacks = Backpack().StackedBackpackItemsNonCached();
    // Also true for a list that holds only nulls, so cleared slots do not keep the backpack open.
    const bool empty = std::none_of(stacks.begin(), stacks.end(), [](const ItemPtr& item) { return item != nullptr; });
    if (empty) {
        StopInteraction();
        if (!self) return;
        for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences)
            sequence.StartAnimation(false, shouldInstantMaterialAnimate, nullptr);
        if (Engine::Collider* trigger = collider.Get()) trigger->SetEnabled(false);
    } else {
        if (Engine::Collider* trigger = collider.Get()) trigger->SetEnabled(true);
        for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences)
            sequence.StartAnimation(true, shouldInstantMaterialAnimate, nullptr);
    }

    // Starts from the stored record and replaces only its items, so the other fields of the death
    // survive while stacks remain.
    Core::PlayerDeathInfo record = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();
    record.backpackItems.clear();
    // Cloned so that later changes to the container's live items do not reach into the stored
    // record.
    for (const ItemPtr& item : stacks)
        if (item) record.backpackItems.push_back(item->Clone());
    if (record.backpackItems.empty()) {
        Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(Core::PlayerDeathInfo{});
        Progression::MarkersManager::UnregisterMarkersUser(Inventory::LostBackpackLootingInfo::ARROW_KEY);
    } else {
        Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(record);
    }
    Inventory::PlayerStorageController::Save();
}

// ---- the worn look

bool LostBackPackLootingObject::TryEquipItem(const ItemPtr& item) {
    if (!item) return false;
    switch (item->BackpackItemType()) {
        case Inventory::BackpackItemType::BackpackContainer:
            return TryEquipBackpack(item);
        case Inventory::BackpackItemType::Clothes:
            return TryEquipCloth(item);
        default:
            return false;
    }
}

bool LostBackPackLootingObject::TryEquipBackpack(const ItemPtr& item) {
    // Without an authored backpackParent the bag hangs on this object's own transform, as clothes
    // do.
    return TryEquip(item, backpackParent.IsSet() ? backpackParent.Get() : transform());
}

bool LostBackPackLootingObject::TryEquipCloth(const ItemPtr& item) { return TryEquip(item, transform()); }

// Returns true only when a new model was put on. An item that is not equippable, or whose type
// already shows a live model, is refused quietly, while one without a usable template is logged.
bool LostBackPackLootingObject::TryEquip(const ItemPtr& item, Engine::Transform* parent) {
    const auto* equippable = dynamic_cast<const Inventory::IEquippableItem*>(item.get());
    if (equippable == nullptr) return false;
    const Combat::EquipmentType type = equippable->EquipmentType();
    // EquippedCloth also answers null for an entry whose model has since been destroyed, so such
    // an entry does not block a new one.
    if (EquippedCloth(type) != nullptr) return false;
    const Combat::VisualEquipmentInfo* info =
        equippable->HasVisualEquipInfo() ? equippable->VisualEquipInfo() : nullptr;
    Engine::GameObject* clothTemplate = info == nullptr || info->clothesTemplate.empty()
                                            ? nullptr
                                            : Engine::Resources::LoadTemplate(info->clothesTemplate);
    Combat::Cloth* templateCloth = clothTemplate != nullptr ? clothTemplate->GetComponent<Combat::Cloth>() : nullptr;
    // No visual info, an empty template name, a failed load and a template without a Cloth
    // component all end here, with the same log line.
    if (templateCloth == nullptr) {
        Engine::Log::Error(
            Engine::Format("VisualEquipmentInfo is null for equipment type {0}", std::string(Engine::EnumName(type))));
        return false;
    }
    Combat::Cloth* cloth = Engine::Instantiate(templateCloth);
    if (cloth == nullptr) return false;
    cloth->Apply(skinnedMeshRenderer.Get(), parent);
    // Assignment through the index overwrites a leftover entry whose model is gone, where an
    // insert would keep the old one.
    equippedClothes_[type] = cloth;
    return true;
}

// The item must not be null; RemoveItem checks that before calling.
void LostBackPackLootingObject::TryUnEquip(const ItemPtr& item) {
    const Inventory::BackpackItemType kind = item->BackpackItemType();
    if (kind != Inventory::BackpackItemType::BackpackContainer && kind != Inventory::BackpackItemType::Clothes) return;
    const auto* equippable = dynamic_cast<const Inventory::IEquippableItem*>(item.get());
    if (equippable == nullptr) return;
    const auto found = equippedClothes_.find(equippable->EquipmentType());
    if (found == equippedClothes_.end()) return;
    // Destroys the whole game object, not just the Cloth component. The entry is erased even when
    // the model is already gone.
    if (Combat::Cloth* cloth = found->second.Get()) Engine::Destroy(cloth->gameObject());
    equippedClothes_.erase(found);
}

// Null means either that the type has no entry or that its model no longer exists.
Combat::Cloth* LostBackPackLootingObject::EquippedCloth(Combat::EquipmentType type) const {
    const auto found = equippedClothes_.find(type);
    return found != equippedClothes_.end() ? found->second.Get() : nullptr;
}

void LostBackPackLootingObject::OnDestroy() {
    equippedClothes_.clear();
    LootingObject::OnDestroy();
}

}  // namespace LevelObjects
