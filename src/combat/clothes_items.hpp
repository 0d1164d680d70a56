#pragma once
// ClothesItems: the clothes store ("clothes_" keys) of ClothConfig entries.
// TryCreateInstance makes a clothes item of the key with the entry's slot
// type, or none (with one warning) for a key the store lacks.
#include <boost/describe/class.hpp>
#include <string>

#include "combat/model/cloth_config.hpp"
#include "inventory/model/items_store.hpp"

namespace Combat {

class ClothesItems : public Inventory::ItemsStore<ClothConfig, ClothesItems> {
public:
    using Base = Inventory::ItemsStore<ClothConfig, ClothesItems>;
    static constexpr const char* ITEM_KEY_PREFIX = "clothes_";
    static constexpr const char* CLOTHES_KEY_PREFIX = ITEM_KEY_PREFIX;

    Inventory::BackpackItemType ItemType() const override { return Inventory::BackpackItemType::Clothes; }
    std::string ItemPrefixKey() const override { return ITEM_KEY_PREFIX; }
    // A clothes item of the key with the equipment slot of its record.
    std::shared_ptr<Inventory::IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                                const std::string& additionalSaveData,
                                                                bool isToBackpack) const override;

    BOOST_DESCRIBE_CLASS(ClothesItems, (Base), (), (), ())
};

}  // namespace Combat
