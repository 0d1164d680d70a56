#pragma once
// The first-aid kit store ("medicine_" keys). A kit restores addHealth (and
// the bonuses skills add, which the units' HealingController keeps) and
// plays its use sound. Its description is a format text: {0} the heal
// amount, {1} the interaction time of the first-aid heal. Without a key (the
// plain Description, or no item) the heal amount is addHealth; with one, the
// HealingController's amount for that key.
#include <boost/describe/class.hpp>
#include <string>

#include "core/sound/sound_key.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_store.hpp"
#include "platform/ui/sprite.hpp"

namespace Inventory {

class FirstAidKitItemData : public IBackpackUiItemData, public IIcon, public ICraftItemUiData {
public:
    Engine::Ref<Engine::Sprite> icon;
    std::string name;
    std::string manyItemsName;
    std::string description;
    float addHealth = 0;
    FYRNCommon::SoundManager::SoundKey useSoundKey;

    Inventory::BackpackItemType BackpackItemType() const override { return Inventory::BackpackItemType::FirstAidKit; }
    Crafting::CraftItemType CraftItemType() const override { return Crafting::CraftItemType::FirstAid; }
    Engine::Ref<Engine::Sprite> Icon() const override { return icon; }
    Engine::Ref<Engine::Sprite> SketchCraftIcon() const override { return icon; }
    std::string Name() const override { return name; }
    std::string PascalCaseName() const override { return ToPascalCaseName(name); }
    std::string ManyItemsName() const override { return manyItemsName; }
    std::string Description() const override;
    std::string GetDescription(const IBackpackItem* item) const override;
    std::string GetDescription(const CraftedItemData* craftedItem) const override;

    BOOST_DESCRIBE_CLASS(FirstAidKitItemData, (), (icon, name, manyItemsName, description, addHealth, useSoundKey), (),
                         ())

private:
    std::string DescriptionFor(const std::string* itemKey) const;
};

class FirstAidKitItems : public ItemsStore<FirstAidKitItemData, FirstAidKitItems> {
public:
    using Base = ItemsStore<FirstAidKitItemData, FirstAidKitItems>;
    static constexpr const char* ITEM_KEY_PREFIX = "medicine_";

    Inventory::BackpackItemType ItemType() const override { return Inventory::BackpackItemType::FirstAidKit; }
    std::string ItemPrefixKey() const override { return ITEM_KEY_PREFIX; }
    std::shared_ptr<IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                     const std::string& additionalSaveData,
                                                     bool isToBackpack) const override;

    BOOST_DESCRIBE_CLASS(FirstAidKitItems, (Base), (), (), ())
};

// The interaction time of the first-aid heal (seconds), which the kit and
// armour descriptions show.
float FirstAidHealInteractionTime();

}  // namespace Inventory
