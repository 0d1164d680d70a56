/*
 * Describes what a collectable item shows and where it comes from, and ties those records to a
 * store that makes the items. The records answer UI calls from their own fields; the store adds
 * the key prefix, the item type and the creation step to the shared base.
 */
#pragma once
// The collectable store ("collectable_" keys): resources and quest items.
// Their record tells where the item is found: the world-map locations (the
// find-item missions point to the first) and the resource converters that
// make it.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "crafting/model/resource_converter_type.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_store.hpp"
#include "platform/ui/sprite.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Inventory {

// Both lists start empty, so a reader must check before taking the first location.
struct WhereGetItemInfo {
    std::vector<WorldMap::LocationType> locations;
    std::vector<Crafting::ResourceConverterType> resourceConverters;
};
// A field added to the struct must be added here too, or code that walks the description will not
// see it.
BOOST_DESCRIBE_STRUCT(WhereGetItemInfo, (), (locations, resourceConverters))

class CollectableItemData : public IBackpackUiItemData, public IIcon {
public:
    Engine::Ref<Engine::Sprite> sprite;
    std::string itemName;
    std::string manyItemsName;
    std::string itemDescription;
    WhereGetItemInfo whereGetItemInfo;

    Inventory::BackpackItemType BackpackItemType() const override {
        return Inventory::BackpackItemType::CollectableItem;
    }
    std::string Name() const override { return itemName; }
    std::string PascalCaseName() const override { return ToPascalCaseName(itemName); }
    std::string ManyItemsName() const override { return manyItemsName; }
    std::string Description() const { return itemDescription; }
    // The item is ignored: stacks of one record show the same text, without the format step that
    // kits and bags use.
    std::string GetDescription(const IBackpackItem*) const override { return itemDescription; }
    Engine::Ref<Engine::Sprite> Icon() const override { return sprite; }

    BOOST_DESCRIBE_CLASS(CollectableItemData, (), (sprite, itemName, manyItemsName, itemDescription, whereGetItemInfo),
                         (), ())
};

class CollectableItems : public ItemsStore<CollectableItemData, CollectableItems> {
public:
    using Base = ItemsStore<CollectableItemData, CollectableItems>;
    static constexpr const char* ITEM_KEY_PREFIX = "collectable_";

    Inventory::BackpackItemType ItemType() const override { return Inventory::BackpackItemType::CollectableItem; }
    std::string ItemPrefixKey() const override { return ITEM_KEY_PREFIX; }
    std::shared_ptr<IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                     const std::string& additionalSaveData,
                                                     bool isToBackpack) const override;

    // The Base alias keeps the comma between the template arguments out of the macro's list, where
    // it would split one base into two.
    BOOST_DESCRIBE_CLASS(CollectableItems, (Base), (), (), ())
};

}  // namespace Inventory
