#pragma once
// The clothes store ("clothes_" keys) and its records. A record names the
// equipment slot the clothes go to and how they look when worn (used only
// when shouldUseVisualInfo).
#include <boost/describe/class.hpp>
#include <string>

#include "combat/model/visual_equipment_info.hpp"
#include "combat/model/vocabulary/equipment_type.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_store.hpp"
#include "platform/ui/sprite.hpp"

namespace Combat {

class ClothConfig : public Inventory::IBackpackUiItemData, public Inventory::IIcon, public Inventory::ICraftItemUiData {
public:
    Engine::Ref<Engine::Sprite> icon;
    std::string name;
    std::string manyItemsName;
    std::string description;
    Combat::EquipmentType equipmentType = Combat::EquipmentType::None;
    bool shouldUseVisualInfo = false;
    VisualEquipmentInfo visualEquipmentInfo;
    bool shouldDisableGlassesOnEquip = false;

    Combat::EquipmentType EquipmentType() const { return equipmentType; }
    Inventory::BackpackItemType BackpackItemType() const override { return Inventory::BackpackItemType::Clothes; }
    Crafting::CraftItemType CraftItemType() const override { return Crafting::CraftItemType::Clothes; }
    Engine::Ref<Engine::Sprite> Icon() const override { return icon; }
    Engine::Ref<Engine::Sprite> SketchCraftIcon() const override { return icon; }
    std::string Name() const override { return name; }
    std::string PascalCaseName() const override { return ToPascalCaseName(name); }
    std::string ManyItemsName() const override { return manyItemsName; }
    std::string Description() const override { return description; }
    std::string GetDescription(const Inventory::IBackpackItem*) const override { return description; }
    std::string GetDescription(const Inventory::CraftedItemData*) const override { return description; }

    BOOST_DESCRIBE_CLASS(ClothConfig, (),
                         (icon, name, manyItemsName, description, equipmentType, shouldUseVisualInfo,
                          visualEquipmentInfo, shouldDisableGlassesOnEquip),
                         (), ())
};

class ClothesItems : public Inventory::ItemsStore<ClothConfig, ClothesItems> {
public:
    using Base = Inventory::ItemsStore<ClothConfig, ClothesItems>;
    static constexpr const char* ITEM_KEY_PREFIX = "clothes_";

    Inventory::BackpackItemType ItemType() const override { return Inventory::BackpackItemType::Clothes; }
    std::string ItemPrefixKey() const override { return ITEM_KEY_PREFIX; }
    // A clothes item of the key with the equipment slot of its record.
    std::shared_ptr<Inventory::IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                                const std::string& additionalSaveData,
                                                                bool isToBackpack) const override;

    BOOST_DESCRIBE_CLASS(ClothesItems, (Base), (), (), ())
};

}  // namespace Combat
