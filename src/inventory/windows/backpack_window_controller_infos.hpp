#pragma once
// The records the opener of a backpack-type window hands its controller:
// the player's pockets and functions giving the worn-bag and extra-bag
// containers (only the first of each list counts; an empty list: none);
// the chest-loot record adds the looting object, the actions it forbids and
// its items as slot stacks (empty slots as none). isBaseStorage is set when
// the object is the player's base or VIP storage shown as a chest.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "inventory/containers/player_save_backpack.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_action_type.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/object/object.hpp"

namespace Inventory {

class BaseBackpackWindowControllerInfo {
public:
    using Backpack = std::shared_ptr<PlayerSaveBackpack>;
    using Backpacks = std::vector<Backpack>;

    Backpack pocketBackpack;
    std::function<Backpacks()> getBackpacks;
    std::function<Backpacks()> getExtraBagBackpacks;

    BaseBackpackWindowControllerInfo(Backpack pocketBackpack, std::function<Backpacks()> getBackpacks,
                                     std::function<Backpacks()> getExtraBagBackpacks)
        : pocketBackpack(std::move(pocketBackpack)),
          getBackpacks(std::move(getBackpacks)),
          getExtraBagBackpacks(std::move(getExtraBagBackpacks)) {}
    virtual ~BaseBackpackWindowControllerInfo() = default;
};

class BackpackWindowControllerInfo : public BaseBackpackWindowControllerInfo {
public:
    using BaseBackpackWindowControllerInfo::BaseBackpackWindowControllerInfo;
};

class ChestLootWindowControllerInfo : public BaseBackpackWindowControllerInfo {
public:
    using Items = std::vector<std::shared_ptr<IBackpackItem>>;

    Engine::Ref<LevelObjects::LootingObject> lootingObject;
    std::vector<ItemActionType> disabledInLootActions;
    std::function<Items()> getChestItems;
    bool isBaseStorage = false;

    ChestLootWindowControllerInfo(LevelObjects::LootingObject* lootingObject,
                                  std::vector<ItemActionType> disabledInLootActions,
                                  std::function<Items()> getChestItems, Backpack pocketBackpack,
                                  std::function<Backpacks()> getBackpacks,
                                  std::function<Backpacks()> getExtraBagBackpacks)
        : BaseBackpackWindowControllerInfo(std::move(pocketBackpack), std::move(getBackpacks),
                                           std::move(getExtraBagBackpacks)),
          lootingObject(lootingObject),
          disabledInLootActions(std::move(disabledInLootActions)),
          getChestItems(std::move(getChestItems)) {}
};

}  // namespace Inventory
