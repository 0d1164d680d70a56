/*
 * Keeps the registered item stores in one list and answers every key, item and UI query by walking
 * it in order. ItemsStores filters out destroyed stores and builds a fresh list per call, and the
 * registry queries start from it. Creation ends in CreateOver, where the first store to return an
 * item wins, so registration order decides between stores that share a key.
 */
#include "inventory/model/items_factory.hpp"

#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "platform/object/object.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/static_reset.hpp"

namespace Inventory {
namespace {

// The store pointer is not owning. The shared life record can outlive the store, which lets the
// registry notice its destruction without touching the store itself.
struct Registered {
    IItemsStore* store = nullptr;
    // Set for a store that is an engine object (every store asset): its
    // destruction takes it out of the answers.
    std::shared_ptr<Engine::detail::ObjectLife> life;
};

std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    static const bool registered = Engine::StaticReset::Register([] { registry.clear(); });
    (void)registered;
    return registry;
}

// Null stores are skipped, and an empty list gives null. Later stores are not asked once one has
// made the item.
std::shared_ptr<IBackpackItem> CreateOver(const ItemsFactory::Stores& stores, const std::string& key, int amount,
                                          const std::string& additionalSaveData, bool isToBackpack) {
    for (const IItemsStore* store : stores) {
        if (store == nullptr) continue;
        if (std::shared_ptr<IBackpackItem> item =
                store->TryCreateInstance(key, amount, additionalSaveData, isToBackpack))
            return item;
    }
    return nullptr;
}

// isIn selects the meaning of kinds: with {Weapon}, true takes only the weapon stores and false
// takes all but them. An empty set with false therefore takes every store, and with true none.
ItemsFactory::Items ItemsOf(const ItemsFactory::Stores& stores, const ItemsFactory::Kinds& kinds, bool isIn) {
    ItemsFactory::Items items;
    for (const IItemsStore* store : stores) {
        if (store == nullptr || kinds.contains(store->ItemType()) != isIn) continue;
        ItemsFactory::Items own = store->AllItems();
        items.insert(items.end(), own.begin(), own.end());
    }
    return items;
}

}  // namespace

void ItemsFactory::InitializeStores(const Stores& stores) {
    Registry().clear();
    for (IItemsStore* store : stores) {
        Registered entry{store, nullptr};
        // A cross-cast, since the store interface is unrelated to the engine object class. A null
        // store or a plain C++ store gives null and keeps no life record.
        if (auto* object = dynamic_cast<Engine::Object*>(store)) entry.life = object->Life();
        Registry().push_back(std::move(entry));
    }
}

ItemsFactory::Stores ItemsFactory::ItemsStores() {
    Stores stores;
    for (const Registered& entry : Registry()) {
        // The life record is tested before the pointer is handed out, because the pointer dangles
        // once its object is destroyed. A store without a life record counts as existing, so it
        // must outlive its registration.
        if (entry.store == nullptr || (entry.life != nullptr && entry.life->object == nullptr)) continue;
        stores.push_back(entry.store);
    }
    return stores;
}

std::shared_ptr<IBackpackItem> ItemsFactory::CreateBackPackItem(const std::string& key, int amount,
                                                                const std::string& additionalSaveData,
                                                                bool isToBackpack) {
    return CreateOver(ItemsStores(), key, amount, additionalSaveData, isToBackpack);
}

std::shared_ptr<IBackpackItem> ItemsFactory::CreateBackPackItem(const Stores& stores, const std::string& key,
                                                                int amount, const std::string& additionalSaveData,
                                                                bool isToBackpack) {
    return CreateOver(stores, key, amount, additionalSaveData, isToBackpack);
}

std::shared_ptr<IBackpackItem> ItemsFactory::CreateBackPackItem(const std::string& key, int amount,
                                                                BackpackItemType itemType,
                                                                const std::string& additionalSaveData,
                                                                bool isToBackpack) {
    // None means the kind is unknown, not a kind to match, so the filter below is bypassed.
    if (itemType == BackpackItemType::None) return CreateBackPackItem(key, amount, additionalSaveData, isToBackpack);
    Stores ofKind;
    for (IItemsStore* store : ItemsStores())
        if (store->ItemType() == itemType) ofKind.push_back(store);
    return CreateOver(ofKind, key, amount, additionalSaveData, isToBackpack);
}

std::shared_ptr<IBackpackItem> ItemsFactory::CreateBackPackItem(const ItemData& itemData) {
    std::shared_ptr<IBackpackItem> item =
        CreateBackPackItem(itemData.itemKey, itemData.itemAmount, itemData.itemType, itemData.additionalData, false);
    // Creation takes no crafted flag, so the mark is set on the finished item, and only when one
    // was made.
    if (item != nullptr && itemData.isCrafted) item->SetCrafted();
    return item;
}

const IBackpackUiItemData* ItemsFactory::GetUiData(const std::string& key) {
    for (const IItemsStore* store : ItemsStores())
        if (const IBackpackUiItemData* data = store->GetUiData(key)) return data;
    return nullptr;
}

std::vector<std::string> ItemsFactory::GetAllKeysExcept(const Kinds& except) {
    std::vector<std::string> keys;
    for (const IItemsStore* store : ItemsStores()) {
        if (except.contains(store->ItemType())) continue;
        std::vector<std::string> own = store->AllKeys();
        keys.insert(keys.end(), own.begin(), own.end());
    }
    return keys;
}

ItemsFactory::Items ItemsFactory::GetAllItemsOnly(const Kinds& only) { return ItemsOf(ItemsStores(), only, true); }

ItemsFactory::Items ItemsFactory::GetAllItemsOnly(const Stores& stores, const Kinds& only) {
    return ItemsOf(stores, only, true);
}

ItemsFactory::Items ItemsFactory::GetAllItemsExcept(const Stores& stores, const Kinds& except) {
    return ItemsOf(stores, except, false);
}

// Each key of each store is offered to every store, and is filed under the kind of each one that
// knows it. Duplicates are kept: if a Weapon and a Clothes store both hold "k", each of them lists
// it once as owner, so both groups receive "k" twice.
std::map<std::string, std::vector<std::string>> ItemsFactory::GetKeysByGroup() {
    std::map<std::string, std::vector<std::string>> groups;
    const Stores stores = ItemsStores();
    for (const IItemsStore* owner : stores) {
        for (const std::string& key : owner->AllKeys()) {
            for (const IItemsStore* store : stores) {
                if (store->GetUiData(key) == nullptr) continue;
                std::string_view name = Engine::EnumName(store->ItemType());
                // A kind without an enum name is grouped under its number as text, so such kinds
                // do not merge under an empty name.
                groups[name.empty() ? std::to_string(static_cast<int>(store->ItemType())) : std::string(name)]
                    .push_back(key);
            }
        }
    }
    return groups;
}

std::optional<std::string> ItemsFactory::GetItemKeyBySprite(const Engine::Sprite* sprite) {
    // Without this, a null sprite would match the first item whose icon is empty.
    if (sprite == nullptr) return std::nullopt;
    for (const IItemsStore* store : ItemsStores()) {
        for (const std::shared_ptr<IBackpackItem>& item : store->AllItems()) {
            if (item == nullptr) continue;
            // Not every data record has to offer an icon; one that doesn't, or a null record,
            // gives null here and the item is passed over.
            const auto* icon = dynamic_cast<const IIcon*>(item->BackpackUiItemData());
            if (icon != nullptr && icon->Icon().Get() == sprite) return item->Key();
        }
    }
    return std::nullopt;
}

}  // namespace Inventory
