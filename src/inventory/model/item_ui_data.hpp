#pragma once
// What every item data record tells the UI. IBackpackUiItemData: the kind,
// the names and the description of an item (the item being shown may be
// none); IIcon: its icon; ICraftItemUiData: what the craft window shows of
// a craftable kind. The pascal-case name of every record is its name
// trimmed, split at "_" and " " and joined with single spaces, each part
// capitalised; the sketch craft icon is the icon.
#include <string>

#include "crafting/model/vocabulary/craft_item_type.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class Sprite;
}

namespace Inventory {

class CraftedItemData;
class IBackpackItem;

class IBackpackUiItemData {
public:
    virtual ~IBackpackUiItemData() = default;
    virtual Inventory::BackpackItemType BackpackItemType() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string PascalCaseName() const = 0;
    virtual std::string ManyItemsName() const = 0;
    virtual std::string GetDescription(const IBackpackItem* item) const = 0;
    // The many-items name for more than one, else the name.
    virtual std::string GetAmountName(int amount) const { return amount > 1 ? ManyItemsName() : Name(); }

    // The common text operation of the pascal-case name.
    static std::string ToPascalCaseName(const std::string& name);
};

class IIcon {
public:
    virtual ~IIcon() = default;
    virtual Engine::Ref<Engine::Sprite> Icon() const = 0;
};

class ICraftItemUiData {
public:
    virtual ~ICraftItemUiData() = default;
    virtual Engine::Ref<Engine::Sprite> Icon() const = 0;
    virtual Engine::Ref<Engine::Sprite> SketchCraftIcon() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string ManyItemsName() const = 0;
    virtual std::string Description() const = 0;
    virtual Crafting::CraftItemType CraftItemType() const = 0;
    virtual std::string GetDescription(const CraftedItemData* craftedItem) const = 0;
};

}  // namespace Inventory
