/*
 * Stores carried items in their saved form and turns them back into live items on request.
 */
#include "core/settings/player_death_info.hpp"

namespace Core {

void PlayerDeathInfo::AddBackpackItem(std::shared_ptr<Inventory::IBackpackItem> item) {
    if (item) backpackItems.emplace_back(std::move(item));
}

std::vector<std::shared_ptr<Inventory::IBackpackItem>> PlayerDeathInfo::BackpackItems() const {
    std::vector<std::shared_ptr<Inventory::IBackpackItem>> items;
    items.reserve(backpackItems.size());
    for (const Inventory::BackpackSavedObject& saved : backpackItems) {
        if (saved.BackpackItem()) {
            items.push_back(saved.BackpackItem());
            continue;
        }
        // The method is const, so the rebuilding is done on a copy and the stored entry stays
        // without a live item; the next call rebuilds it again.
        Inventory::BackpackSavedObject rebuilt = saved;
        rebuilt.InitializeValueFromJson();
        if (rebuilt.BackpackItem()) items.push_back(rebuilt.BackpackItem());
    }
    return items;
}

}  // namespace Core
