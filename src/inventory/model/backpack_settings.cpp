#include "inventory/model/backpack_settings.hpp"

namespace Inventory {

// The capacities and the stack rules read the remote configuration: they are
// defined in the inventory runtime (inventory/backpack_settings_remote.cpp).

Inventory::LostBackpackLootingInfo BackpackSettings::LostBackpackLootingInfo() {
    const BackpackSettings* settings = Instance();
    return settings ? settings->lostBackpackLootingInfo : Inventory::LostBackpackLootingInfo{};
}

Inventory::BackpackUiSettings BackpackSettings::BackpackUiSettings() {
    const BackpackSettings* settings = Instance();
    return settings ? settings->backpackUiSettings : Inventory::BackpackUiSettings{};
}

UI::SlideSlotSettings BackpackSettings::SlideSlotSettings() {
    const BackpackSettings* settings = Instance();
    return settings ? settings->slideSlotSettings : UI::SlideSlotSettings{};
}

}  // namespace Inventory
