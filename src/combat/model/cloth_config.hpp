#pragma once
// ClothConfig: one entry of the clothes store: the piece's texts and icon,
// the slot it goes to, its worn model (used only when shouldUseVisualInfo,
// which is the item's HasVisualEquipInfo), its modification (a polymorphic
// record of one of the registered kinds, may be none) and whether it hides
// the wearer's glasses.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "combat/model/i_cloth_modification.hpp"
#include "combat/model/visual_equipment_info.hpp"
#include "combat/model/vocabulary/equipment_type.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "platform/ui/sprite.hpp"

namespace Combat {

class ClothConfig : public Inventory::IBackpackUiItemData, public Inventory::IIcon, public Inventory::ICraftItemUiData {
public:
    Engine::Ref<Engine::Sprite> icon;
    std::string name;
    std::string manyItemsName;
    std::string description;
    Combat::EquipmentType equipmentType = Combat::EquipmentType::None;
    bool shouldUseVisualInfo = true;
    VisualEquipmentInfo visualEquipmentInfo;
    // May be none: the piece is worn without an effect.
    std::shared_ptr<IClothModification> clothModification;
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
                          visualEquipmentInfo, clothModification, shouldDisableGlassesOnEquip),
                         (), ())
};

}  // namespace Combat
