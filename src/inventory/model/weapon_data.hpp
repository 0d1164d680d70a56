#pragma once
// WeaponData: one entry of the weapon store: the weapon's icon, names and
// description, and its template, whose weapon key is the item key. The
// template is read, never instantiated.
#include <boost/describe/class.hpp>
#include <string>

#include "inventory/model/item_ui_data.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/sprite.hpp"

namespace Combat {
class Weapon;
}

namespace Inventory {

class WeaponData : public IBackpackUiItemData, public IIcon, public ICraftItemUiData {
public:
    Engine::Ref<Engine::Sprite> icon;
    std::string weaponName;
    std::string manyItemsName;
    Engine::Ref<Combat::Weapon> weaponTemplate;
    std::string description;

    Inventory::BackpackItemType BackpackItemType() const override { return Inventory::BackpackItemType::Weapon; }
    Crafting::CraftItemType CraftItemType() const override { return Crafting::CraftItemType::Weapon; }
    Engine::Ref<Engine::Sprite> Icon() const override { return icon; }
    Engine::Ref<Engine::Sprite> SketchCraftIcon() const override { return icon; }
    std::string Name() const override { return weaponName; }
    std::string PascalCaseName() const override { return ToPascalCaseName(weaponName); }
    std::string ManyItemsName() const override { return manyItemsName; }
    std::string Description() const override { return description; }
    std::string GetDescription(const IBackpackItem*) const override { return description; }
    std::string GetDescription(const CraftedItemData*) const override { return description; }

    BOOST_DESCRIBE_CLASS(WeaponData, (), (icon, weaponName, manyItemsName, weaponTemplate, description), (), ())
};

}  // namespace Inventory
