/*
 * Works out how many slots a bag has, puts that number in its description and makes bag items. The
 * description looks the size up by the record's key on each call, so it follows the remote
 * settings as they stand then.
 */
#include "inventory/items/backpack_container_items.hpp"

#include "inventory/items/backpack_container_item.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "platform/util/format.hpp"

namespace Inventory {

std::optional<BackpackInfo> BackpackContainerItems::GetBackpackInfo(const std::string& key) {
    // The first entry for the key wins; a later duplicate is not reached.
    for (const BackpackContainerInfo& info : BackpackSettings::StacksRemoteInfo()->backpackContainerInfos)
        if (info.backpackKey == key) return info.backpackInfo;
    // The key is not checked against the store, so a key without a record also gets the default
    // size.
    if (const BackpackContainerItems* store = Instance()) return store->defaultBackpackInfo;
    return std::nullopt;
}

std::string BackpackContainerItemData::Description() const {
    std::optional<BackpackInfo> info = BackpackContainerItems::GetBackpackInfo(itemKey);
    if (!info) return Engine::Format(itemDescription, "");
    return Engine::Format(itemDescription, info->maxSlotsCount);
}

std::shared_ptr<IBackpackItem> BackpackContainerItems::TryCreateInstance(const std::string& key, int amount,
                                                                         const std::string& additionalSaveData,
                                                                         bool /*isToBackpack*/) const {
    if (GetDataInternal(key) == nullptr) return nullptr;
    return std::make_shared<Character::Inventory::BackpackContainerItem>(key, amount, additionalSaveData);
}

}  // namespace Inventory
