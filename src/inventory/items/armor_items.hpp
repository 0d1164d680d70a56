/*
 * Defines the authored record of an armour and the store that finds such records by key. The
 * record answers the backpack, icon and crafting interfaces from its own fields, so the UI can
 * show armour without knowing its type. The store creates the item instances, which refer back to
 * their record by key.
 */
#pragma once
// The armour store ("armor_" keys). damageBlock is the fraction of a hit
// that the armour blocks, maxArmorAmount the armour points of a fresh item.
// The description is a format text: {0} maxArmorAmount, {1} the interaction
// time of the first-aid heal.
#include <boost/describe/class.hpp>
#include <string>

#include "combat/model/visual_equipment_info.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_store.hpp"
#include "platform/ui/sprite.hpp"

namespace Inventory {

// One record describes an armour kind, not a single item: the points left on a worn piece live in
// BackpackArmorItem.
class ArmorItemData : public IBackpackUiItemData, public IIcon, public ICraftItemUiData {
public:
    Engine::Ref<Engine::Sprite> icon;
    std::string name;
    std::string manyItemsName;
    std::string description;
    // As a fraction, 0.25 blocks a quarter of a hit; the default 0 blocks nothing.
    float damageBlock = 0;
    float maxArmorAmount = 0;
    Combat::VisualEquipmentInfo visualEquipmentInfo;

    // The enum needs its namespace here because the method of the same name hides it inside the
    // class.
    Inventory::BackpackItemType BackpackItemType() const override { return Inventory::BackpackItemType::Armor; }
    Crafting::CraftItemType CraftItemType() const override { return Crafting::CraftItemType::Armor; }
    Engine::Ref<Engine::Sprite> Icon() const override { return icon; }
    // Armour has no separate sketch picture, so crafting shows the ordinary icon.
    Engine::Ref<Engine::Sprite> SketchCraftIcon() const override { return icon; }
    std::string Name() const override { return name; }
    std::string PascalCaseName() const override { return ToPascalCaseName(name); }
    std::string ManyItemsName() const override { return manyItemsName; }
    std::string Description() const override;
    // The item is ignored, so a worn piece and a fresh one show the same text, with the full
    // maxArmorAmount.
    std::string GetDescription(const IBackpackItem*) const override { return Description(); }
    std::string GetDescription(const CraftedItemData*) const override { return Description(); }

    BOOST_DESCRIBE_CLASS(ArmorItemData, (),
                         (icon, name, manyItemsName, description, damageBlock, maxArmorAmount, visualEquipmentInfo), (),
                         ())
};

// The store passes itself to its base as a template argument, which lets static calls such as
// ArmorItems::GetData find this store's records.
class ArmorItems : public ItemsStore<ArmorItemData, ArmorItems> {
public:
    using Base = ItemsStore<ArmorItemData, ArmorItems>;
    static constexpr const char* ITEM_KEY_PREFIX = "armor_";

    Inventory::BackpackItemType ItemType() const override { return Inventory::BackpackItemType::Armor; }
    std::string ItemPrefixKey() const override { return ITEM_KEY_PREFIX; }
    std::shared_ptr<IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                     const std::string& additionalSaveData,
                                                     bool isToBackpack) const override;

    // The store adds no described fields of its own; what it holds is described by the base.
    BOOST_DESCRIBE_CLASS(ArmorItems, (Base), (), (), ())
};

}  // namespace Inventory
