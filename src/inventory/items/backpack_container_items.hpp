#pragma once
// The bag store ("backpack_" keys). A bag's size comes from the remote
// record "stacks_remote_info" (its backpackContainerInfos entry for the bag
// key) or, without an entry, from the store's defaultBackpackInfo. Its
// description is a format text: {0} the bag's slot count (empty when no
// size is known). Each record's itemKey is its entry key: the store writes
// it when it indexes its table.
#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "combat/model/visual_equipment_info.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_store.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"
#include "platform/ui/sprite.hpp"

namespace Inventory {

class BackpackContainerItemData : public IBackpackUiItemData, public IIcon, public ICraftItemUiData {
public:
    std::string itemKey;
    Engine::Ref<Engine::Sprite> sprite;
    std::string itemName;
    std::string manyItemsName;
    std::string itemDescription;
    Combat::VisualEquipmentInfo visualEquipmentInfo;

    Inventory::BackpackItemType BackpackItemType() const override {
        return Inventory::BackpackItemType::BackpackContainer;
    }
    Crafting::CraftItemType CraftItemType() const override { return Crafting::CraftItemType::BackpackContainer; }
    Engine::Ref<Engine::Sprite> Icon() const override { return sprite; }
    Engine::Ref<Engine::Sprite> SketchCraftIcon() const override { return sprite; }
    std::string Name() const override { return itemName; }
    std::string PascalCaseName() const override { return ToPascalCaseName(itemName); }
    std::string ManyItemsName() const override { return manyItemsName; }
    std::string Description() const override;
    std::string GetDescription(const IBackpackItem*) const override { return Description(); }
    std::string GetDescription(const CraftedItemData*) const override { return Description(); }

    BOOST_DESCRIBE_CLASS(BackpackContainerItemData, (),
                         (itemKey, sprite, itemName, manyItemsName, itemDescription, visualEquipmentInfo), (), ())
};

class BackpackContainerItems : public ItemsStore<BackpackContainerItemData, BackpackContainerItems> {
public:
    using Base = ItemsStore<BackpackContainerItemData, BackpackContainerItems>;
    static constexpr const char* ITEM_KEY_PREFIX = "backpack_";

    BackpackInfo defaultBackpackInfo;

    // The size of a bag key: its remote entry, else the store's default;
    // none only when neither exists (no store asset).
    static std::optional<BackpackInfo> GetBackpackInfo(const std::string& key);

    Inventory::BackpackItemType ItemType() const override { return Inventory::BackpackItemType::BackpackContainer; }
    std::string ItemPrefixKey() const override { return ITEM_KEY_PREFIX; }
    std::shared_ptr<IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                     const std::string& additionalSaveData,
                                                     bool isToBackpack) const override;

    BOOST_DESCRIBE_CLASS(BackpackContainerItems, (Base), (defaultBackpackInfo), (), ())

protected:
    void PrepareEntry(Entry& entry) const override { entry.value.itemKey = entry.key; }
};

}  // namespace Inventory
