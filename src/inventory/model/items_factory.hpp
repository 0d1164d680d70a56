#pragma once
// ItemsFactory: the one place where an item key becomes a backpack item. It
// holds the registry of item stores, which start-up fills once before the
// first scene (collectable, first-aid kit, weapon, backpack container,
// armour, clothes, currency, gacha chest, spell book), and asks the stores in
// registration order: the first store that holds a key makes the item. A
// further registration replaces the list (start-up runs again after a reload
// of the boot scene; appending would register every store twice). A store
// asset that is destroyed leaves the registry's answers.
//
// Every form gives none for a key that no store (of the asked kind) holds;
// callers decide what to do.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "inventory/model/i_items_store.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"

namespace Engine {
class Sprite;
}

namespace Inventory {

class IBackpackItem;
class IBackpackUiItemData;
class ItemData;

class ItemsFactory {
public:
    using Stores = std::vector<IItemsStore*>;
    using Items = IItemsStore::Items;
    using Kinds = std::set<BackpackItemType>;

    // Makes the stores the registry, in their order.
    static void InitializeStores(const Stores& stores);
    // The registered stores that still exist, in registration order.
    static Stores ItemsStores();

    static std::shared_ptr<IBackpackItem> CreateBackPackItem(const std::string& key, int amount,
                                                             const std::string& additionalSaveData, bool isToBackpack);
    // The same over the given stores instead of the registry.
    static std::shared_ptr<IBackpackItem> CreateBackPackItem(const Stores& stores, const std::string& key, int amount,
                                                             const std::string& additionalSaveData, bool isToBackpack);
    // Only the registered stores of the kind are asked (every store for None).
    static std::shared_ptr<IBackpackItem> CreateBackPackItem(const std::string& key, int amount,
                                                             BackpackItemType itemType,
                                                             const std::string& additionalSaveData, bool isToBackpack);
    // The record's key, amount, kind and additional data, not to the
    // backpack; the item is marked crafted when the record is.
    static std::shared_ptr<IBackpackItem> CreateBackPackItem(const ItemData& itemData);

    // The first store's data record of the key; none when no store holds it.
    static const IBackpackUiItemData* GetUiData(const std::string& key);

    // Every key of the registered stores whose kind is not excepted, store
    // after store, each store's keys in its own order.
    static std::vector<std::string> GetAllKeysExcept(const Kinds& except);
    // The items of every store whose kind is in `only` (or, for the Except
    // form, is not in `except`), store after store.
    static Items GetAllItemsOnly(const Kinds& only);
    static Items GetAllItemsOnly(const Stores& stores, const Kinds& only);
    static Items GetAllItemsExcept(const Stores& stores, const Kinds& except);
    // Kind name (such as "Weapon") -> the keys of the stores of that kind
    // that know each key.
    static std::map<std::string, std::vector<std::string>> GetKeysByGroup();
    // The key of the first item, store after store, whose icon is that very
    // sprite; none when nothing matches.
    static std::optional<std::string> GetItemKeyBySprite(const Engine::Sprite* sprite);
};

}  // namespace Inventory
