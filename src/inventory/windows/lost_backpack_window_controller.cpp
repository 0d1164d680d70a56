/*
 * Handles take-all for a lost backpack, equipping a bag first when that can help. The looting
 * object holds the flag that makes this happen once, so it outlasts this controller.
 */
#include "inventory/windows/lost_backpack_window_controller.hpp"

#include "combat/equipment_dresser.hpp"
#include "inventory/items/backpack_container_item.hpp"

namespace Inventory {

// The cast gives null for any other kind of looting object, and TakeItems then behaves as the base
// does. The info must not be null, as it is dereferenced here.
LostBackpackWindowController::LostBackpackWindowController(Windows::ChestLootWindow& window,
                                                           std::shared_ptr<ChestLootWindowControllerInfo> info)
    : ChestLootWindowController(window, info),
      lostBackPackLootingObject(dynamic_cast<LevelObjects::LostBackPackLootingObject*>(info->lootingObject.Get())) {}

void LostBackpackWindowController::TakeItems(const std::vector<Slot*>& takenSlots, StorageType storageType) {
    LevelObjects::LostBackPackLootingObject* lost = lostBackPackLootingObject.Get();
    // Read before the flag is set on the next line; the other way round, every take-all would look
    // like a later one.
    const bool wasClicked = lost == nullptr || lost->WasTakeAllClicked();
    if (lost != nullptr) lost->SetTakeAllClicked();
    if (wasClicked || Combat::EquipmentDresser::IsEquipped(Combat::EquipmentType::Backpack)) {
        ChestLootWindowController::TakeItems(takenSlots, storageType);
        return;
    }
    Slot* biggest = nullptr;
    // Starting at -1 lets even a bag of capacity 0 be chosen.
    int biggestCapacity = -1;
    for (Slot* slot : takenSlots) {
        const auto bag = std::dynamic_pointer_cast<Character::Inventory::BackpackContainerItem>(
            slot != nullptr ? slot->BackpackItem() : nullptr);
        if (!bag || !bag->SimpleBackpack()) continue;
        const int capacity = bag->SimpleBackpack()->MaxSlotsCount();
        // Strictly greater keeps the first of equals: with capacities 10, 20, 20 the second slot
        // wins.
        if (capacity > biggestCapacity) {
            biggestCapacity = capacity;
            biggest = slot;
        }
    }
    if (biggest != nullptr) TryEquipSlot(biggest);
    // Runs whether or not a bag was found or equipped. If it comes back into TakeItems, the flag
    // set above sends it down the ordinary path.
    TakeAll();
}

}  // namespace Inventory
