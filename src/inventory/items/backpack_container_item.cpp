/*
 * Ties a bag item to the container that holds its content and decides when bags can be swapped or
 * taken off. The save key is the link: it is generated once, names the container's saved slots and
 * is given up when the item is destroyed. The equip checks ask whether a bag's content would fit
 * elsewhere; they move nothing themselves.
 */
#include "inventory/items/backpack_container_item.hpp"

#include "combat/equipment_dresser.hpp"
#include "inventory/items/backpack_container_items.hpp"
#include "inventory/model/backpack_list_extension.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "persistence/records/unique_keys_holder.hpp"

namespace Character::Inventory {

const std::string& BackpackContainerItem::BackpackSaveKey() {
    // An empty key means that none was made yet. A key loaded from a save is kept, since a new one
    // would cut the bag off from its saved slots.
    if (backpackSaveKey.empty()) backpackSaveKey = Persistence::UniqueKeysHolder::GenerateKey(BACKPACK_KEY_PREFIX);
    return backpackSaveKey;
}

const std::shared_ptr<::Inventory::PlayerSaveBackpack>& BackpackContainerItem::SimpleBackpack() const {
    if (!container_) {
        // The save key is made on first need, here as on every other use.
        const std::string saveKey = const_cast<BackpackContainerItem*>(this)->BackpackSaveKey();
        // A bag key without a known size gets a default BackpackInfo, so the container is still
        // created.
        container_ = std::make_shared<::Inventory::PlayerSaveBackpack>(
            saveKey, ::Inventory::BackpackContainerItems::GetBackpackInfo(key).value_or(::Inventory::BackpackInfo{}),
            ::Inventory::BackpackType::BackpackContainer, ::Inventory::StorageType::Player);
    }
    return container_;
}

const ::Inventory::BackpackContainerItemData* BackpackContainerItem::Data() const {
    return ::Inventory::BackpackContainerItems::GetData(key);
}

const ::Inventory::IBackpackUiItemData* BackpackContainerItem::BackpackUiItemData() const { return Data(); }

std::string BackpackContainerItem::KeyWithoutPrefix() const {
    return KeyWithout(::Inventory::BackpackContainerItems::ITEM_KEY_PREFIX);
}

void BackpackContainerItem::OnDestroy() {
    // A bag whose container was never needed has no key to give back.
    if (!backpackSaveKey.empty()) Persistence::UniqueKeysHolder::RemoveKey(backpackSaveKey);
}

std::shared_ptr<::Inventory::IBackpackItem> BackpackContainerItem::FreshCopy() const {
    auto copy = std::make_shared<BackpackContainerItem>(*this);
    // Both must be dropped. With the old key the copy would save to the same slots as this bag,
    // and with the old container the two would share their content.
    copy->backpackSaveKey.clear();
    copy->container_.reset();
    return copy;
}

bool BackpackContainerItem::CanBeEquippable() const {
    using ::Inventory::IBackpackListExtension;
    const auto worn = std::dynamic_pointer_cast<BackpackContainerItem>(
        Combat::EquipmentDresser::GetEquippedItem(Combat::EquipmentType::Backpack));
    // This runs before the check for a worn bag, so even asking about a bag creates its container
    // and save key.
    const std::shared_ptr<::Inventory::PlayerSaveBackpack>& own = SimpleBackpack();
    if (!worn) return true;
    IBackpackListExtension::Backpacks targets = IBackpackListExtension::Of(
        ::Inventory::PlayerStorageController::GetBackpacksInstead(::Inventory::BackpackType::BackpackContainer));
    // The new bag's own slots count as room. If the worn bag's content needs 6 slots, 2 free slots
    // elsewhere and 4 in this bag are enough.
    targets.push_back(own.get());
    int freeSpaceAfterTransfer = 0;
    return IBackpackListExtension::CanTransferItemsTo(*worn->SimpleBackpack(), targets, freeSpaceAfterTransfer);
}

const Combat::VisualEquipmentInfo* BackpackContainerItem::VisualEquipInfo() const {
    const ::Inventory::BackpackContainerItemData* data = Data();
    return data == nullptr ? nullptr : &data->visualEquipmentInfo;
}

bool BackpackContainerItem::CanBeUnEquippable(bool& canBeSavedInBackpack) const {
    using ::Inventory::IBackpackListExtension;
    const IBackpackListExtension::Backpacks targets = IBackpackListExtension::Of(
        ::Inventory::PlayerStorageController::GetBackpacksInstead(::Inventory::BackpackType::BackpackContainer));
    int freeSpaceAfterTransfer = 0;
    const bool fits = IBackpackListExtension::CanTransferItemsTo(*SimpleBackpack(), targets, freeSpaceAfterTransfer);
    // The content is placed first and the bag needs a slot of its own after that. With 4 free
    // slots, content that takes 3 leaves room for the bag; content that takes all 4 still fits,
    // but the bag cannot be stored.
    canBeSavedInBackpack = freeSpaceAfterTransfer >= 1;
    return fits;
}

}  // namespace Character::Inventory
