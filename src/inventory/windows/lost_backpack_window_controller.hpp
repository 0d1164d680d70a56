#pragma once
// LostBackpackWindowController: the chest-loot controller of the lost
// backpack left where the player died. Its take-all differs once: the
// first take-all of the object (the object remembers it), while no bag is
// worn, first equips the biggest bag among the taken slots (the first of
// equal capacities), so that the rest finds room; later take-alls, and a
// take-all with a bag worn, are ordinary.
#include <memory>
#include <vector>

#include "inventory/windows/chest_loot_window_controller.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"

namespace Inventory {

class LostBackpackWindowController : public ChestLootWindowController {
public:
    LostBackpackWindowController(Windows::ChestLootWindow& window,
                                 std::shared_ptr<ChestLootWindowControllerInfo> controllerInfo);

    void TakeItems(const std::vector<Slot*>& takenSlots, StorageType storageType = StorageType::Player) override;

private:
    Engine::Ref<LevelObjects::LostBackPackLootingObject> lostBackPackLootingObject;
};

}  // namespace Inventory
