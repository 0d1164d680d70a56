#pragma once
// LostBackpackServices: what the lost backpack at death asks of the
// subsystems above the inventory: the equipment (its saved entries, the
// keys of what is worn, undressing at death, saving), the lost backpack's
// looting object in the level (the level objects) and its map markers (the
// progression). Start-up installs the sources (app/); until then, and for a
// source left empty: nothing is worn, no looting object is placed and no
// markers are shown. The death record itself is the level savings'
// (LevelSavings::PlayerDeathInfo), which the lost backpack reads and writes.
//
// None of the writes behind these sources, nor those of the death record,
// flushes the store: a death's writes land together at the next flush,
// which is one transaction.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/backpack_saved_object.hpp"

namespace Engine {
class GameObject;
}
namespace LevelObjects {
class LootingObject;
}

namespace Inventory {

class IBackpackItem;

// The lost backpack's looting object as the player storage fills it.
class ILostBackpack {
public:
    virtual ~ILostBackpack() = default;
    // The looting object's stack-aware add with the placement "".
    virtual bool TryAddItem(const std::shared_ptr<IBackpackItem>& item) = 0;
    // The same for every item in order, in one pass over the container.
    virtual void TryAddItems(const std::vector<std::shared_ptr<IBackpackItem>>& items) = 0;
    // A bag or clothes item is shown worn by the lost backpack.
    virtual bool TryEquipItem(const std::shared_ptr<IBackpackItem>& item) = 0;
    virtual LevelObjects::LootingObject* AsLootingObject() = 0;
};

class LostBackpackServices {
public:
    struct Sources {
        std::function<std::vector<BackpackSavedObject>()> equippedSaveData;
        std::function<std::vector<std::string>()> equippedItemKeys;
        std::function<void()> undressOnLose;
        std::function<void()> saveEquipment;
        // A new lost backpack under the level's root object at the position
        // (none when it cannot be made).
        std::function<ILostBackpack*(Engine::GameObject& levelRoot, const glm::vec3& position)> createLostBackpack;
        std::function<void(LevelObjects::LootingObject&)> showMarkers;
        std::function<void()> hideMarkers;
    };

    // Empty functions restore the defaults.
    static void SetSources(Sources sources);

    static std::vector<BackpackSavedObject> EquippedSaveData();
    static std::vector<std::string> EquippedItemKeys();
    static void UndressOnLose();
    static void SaveEquipment();
    static ILostBackpack* CreateLostBackpack(Engine::GameObject& levelRoot, const glm::vec3& position);
    static void ShowMarkers(LevelObjects::LootingObject& lootingObject);
    static void HideMarkers();
};

}  // namespace Inventory
