#pragma once
// ItemsStore<TData, TStore>: the generic item store, a settings-asset
// singleton (TStore, the concrete store class, is its singleton type) that
// maps item keys to the data records of one item kind.
//
// `items` is the authored table, a list of {key, value} entries kept in
// authoring order (content objects have no order of their own). A key
// listed twice keeps its first entry; the repetition is left out of every
// answer and logged once, naming the store. The lookup index is built from
// the table on first use; the table is authored data and does not change
// afterwards. The records live in the asset, so a record's address is its
// identity (GetKey compares it).
//
// Random draws (GetRandomItem, GetRandomItems) use the shared engine random
// (Engine::Random), so a seeded run repeats them.
#include <boost/describe/class.hpp>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "core/singleton/settings_asset_singleton.hpp"
#include "inventory/model/i_items_store.hpp"
#include "inventory/model/item_data.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Inventory {

using FyrnCommon::CustomTypes::MinMaxType::MinMaxInt;

template <class TData>
struct ItemsStoreEntry {
    std::string key;
    TData value;

    BOOST_DESCRIBE_CLASS(ItemsStoreEntry, (), (key, value), (), ())
};

namespace detail {
// Up to `count` distinct indices of [0, size), in the order drawn, each drawn
// uniformly among the indices not drawn yet; none for a count of 0 or less.
std::vector<std::size_t> DrawDistinctIndices(std::size_t size, int count);
// The one error line of a key that a store's table lists again.
void LogRepeatedKey(const std::string& storeName, const std::string& key);
}  // namespace detail

template <class TData, class TStore>
class ItemsStore : public FyrnCommon::Singleton::SettingsAssetSingleton<TStore>, public IItemsStore {
public:
    using Data = TData;
    using Entry = ItemsStoreEntry<TData>;

    // Editor-only: the key errors of the last validation.
    std::string alertMessage;
    std::vector<Entry> items;

    // The data record of the key in the singleton store; none when the key
    // is absent (or the store asset is missing).
    static const TData* GetData(const std::string& key) {
        const TStore* store = TStore::Instance();
        return store == nullptr ? nullptr : static_cast<const ItemsStore*>(store)->GetDataInternal(key);
    }
    // The first key, in authoring order, whose record is that very record.
    static std::optional<std::string> GetKey(const TData* data) {
        const TStore* store = TStore::Instance();
        return store == nullptr ? std::nullopt : static_cast<const ItemsStore*>(store)->GetKeyInternal(data);
    }
    // Up to itemsCount distinct keys in the order drawn, each with an amount
    // drawn from [minValue, maxValue), the store's kind, crafted, and no
    // additional data. An empty list for a count of 0 or less.
    static std::vector<ItemData> GetRandomItems(int itemsCount, const MinMaxInt& minMaxAmountInItem) {
        const TStore* store = TStore::Instance();
        return store == nullptr
                   ? std::vector<ItemData>{}
                   : static_cast<const ItemsStore*>(store)->GetRandomItemsInternal(itemsCount, minMaxAmountInItem);
    }

    std::vector<std::string> AllKeys() const override {
        std::vector<std::string> keys;
        keys.reserve(Entries().size());
        for (const Entry* entry : Entries()) keys.push_back(entry->key);
        return keys;
    }
    // One key drawn uniformly: amount 1, the store's kind, not crafted; an
    // empty record for an empty store.
    virtual ItemData GetRandomItem() const {
        std::vector<std::size_t> drawn = detail::DrawDistinctIndices(Entries().size(), 1);
        if (drawn.empty()) return ItemData();
        return ItemData(Entries()[drawn.front()]->key, 1, ItemType(), false, "");
    }
    Items AllItems() const override {
        Items all;
        all.reserve(Entries().size());
        for (const Entry* entry : Entries()) all.push_back(TryCreateInstance(entry->key, 1, "", false));
        return all;
    }
    virtual std::string ItemPrefixKey() const = 0;
    const IBackpackUiItemData* GetUiData(const std::string& key) const override { return GetDataInternal(key); }

    BOOST_DESCRIBE_CLASS(ItemsStore, (), (alertMessage, items), (), ())

protected:
    virtual const TData* GetDataInternal(const std::string& key) const {
        Index();
        auto it = byKey_.find(key);
        return it == byKey_.end() ? nullptr : &it->second->value;
    }
    virtual std::optional<std::string> GetKeyInternal(const TData* data) const {
        for (const Entry* entry : Entries())
            if (&entry->value == data) return entry->key;
        return std::nullopt;
    }
    virtual std::vector<ItemData> GetRandomItemsInternal(int itemsCount, const MinMaxInt& minMaxAmountInItem) const {
        std::vector<ItemData> drawn;
        for (std::size_t index : detail::DrawDistinctIndices(Entries().size(), itemsCount))
            drawn.emplace_back(Entries()[index]->key, minMaxAmountInItem.RandomValue(), ItemType(), true, "");
        return drawn;
    }

    // The table's entries in authoring order, repeated keys left out.
    const std::vector<const Entry*>& Entries() const {
        Index();
        return entries_;
    }

    // Called for each entry when the index is built, before it is indexed
    // (the store's own check of its table, as the editor's validation does).
    virtual void PrepareEntry(Entry& /*entry*/) const {}

private:
    void Index() const {
        if (isIndexed_) return;
        isIndexed_ = true;
        // Building the index is the lazy completion of the loaded asset; the
        // asset object itself is never const.
        for (Entry& entry : const_cast<ItemsStore*>(this)->items) {
            PrepareEntry(entry);
            if (!byKey_.emplace(entry.key, &entry).second) {
                detail::LogRepeatedKey(Engine::TypeRegistry::ShortNameOf(typeid(*this)), entry.key);
                continue;
            }
            entries_.push_back(&entry);
        }
    }

    mutable bool isIndexed_ = false;
    mutable std::vector<const Entry*> entries_;
    mutable std::unordered_map<std::string, const Entry*> byKey_;
};

}  // namespace Inventory
