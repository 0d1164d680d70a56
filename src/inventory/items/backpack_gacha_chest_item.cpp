/*
 * Answers for a chest item from its store record, found by key: the kind falls back to None
 * without a record, while the UI data is the store's own pointer, so callers must allow for null.
 */
#include "inventory/items/backpack_gacha_chest_item.hpp"

#include "inventory/items/gacha_chests_items.hpp"

namespace Character::Inventory {

Offers::GachaType BackpackGachaChestItem::GachaType() const {
    const ::Inventory::GachaChestItemData* data = ::Inventory::GachaChestsItems::GetData(key);
    return data == nullptr ? Offers::GachaType::None : data->gachaType;
}

const ::Inventory::IBackpackUiItemData* BackpackGachaChestItem::BackpackUiItemData() const {
    return ::Inventory::GachaChestsItems::GetData(key);
}

std::string BackpackGachaChestItem::KeyWithoutPrefix() const {
    return KeyWithout(::Inventory::GachaChestsItems::ITEM_KEY_PREFIX);
}

}  // namespace Character::Inventory
