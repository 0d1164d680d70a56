/*
 * Holds what a chest shows in the UI together with its gacha kind, and the store that turns such
 * records into items. A chest item keeps its key and comes back to this store for its kind and UI
 * data, so a change to a record also reaches stacks that already exist.
 */
#pragma once
// The gacha chest store ("gacha_chest_" keys); the gacha offers read each
// chest's kind.
#include <boost/describe/class.hpp>
#include <string>

#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_store.hpp"
#include "offers/model/gacha_type.hpp"
#include "platform/ui/sprite.hpp"

namespace Inventory {

class GachaChestItemData : public IBackpackUiItemData, public IIcon {
public:
    Engine::Ref<Engine::Sprite> icon;
    std::string name;
    std::string manyItemsName;
    std::string description;
    // Stays None if the data does not set it, the same answer that a chest without a record gives.
    Offers::GachaType gachaType = Offers::GachaType::None;

    // The method hides the enum of the same name in this class, so the return type is written with
    // its namespace.
    Inventory::BackpackItemType BackpackItemType() const override { return Inventory::BackpackItemType::GachaChest; }
    Engine::Ref<Engine::Sprite> Icon() const override { return icon; }
    std::string Name() const override { return name; }
    std::string PascalCaseName() const override { return ToPascalCaseName(name); }
    std::string ManyItemsName() const override { return manyItemsName; }
    std::string Description() const { return description; }
    std::string GetDescription(const IBackpackItem*) const override { return description; }

    BOOST_DESCRIBE_CLASS(GachaChestItemData, (), (icon, name, manyItemsName, description, gachaType), (), ())
};

class GachaChestsItems : public ItemsStore<GachaChestItemData, GachaChestsItems> {
public:
    using Base = ItemsStore<GachaChestItemData, GachaChestsItems>;
    // The chest item strips this same constant from its key.
    static constexpr const char* ITEM_KEY_PREFIX = "gacha_chest_";

    Inventory::BackpackItemType ItemType() const override { return Inventory::BackpackItemType::GachaChest; }
    std::string ItemPrefixKey() const override { return ITEM_KEY_PREFIX; }
    std::shared_ptr<IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                     const std::string& additionalSaveData,
                                                     bool isToBackpack) const override;

    BOOST_DESCRIBE_CLASS(GachaChestsItems, (Base), (), (), ())
};

}  // namespace Inventory
