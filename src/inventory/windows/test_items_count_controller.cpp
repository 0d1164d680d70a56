/*
 * Builds one list of item totals from several groups, using a map from item key to position in
 * that list.
 */
#include "inventory/windows/test_items_count_controller.hpp"

#include <map>

#include "combat/equipment_dresser.hpp"
#include "inventory/windows/items_groups.hpp"

namespace Inventory {
namespace {

// Adds one item to the totals: stacks of 3 and 4 with the same key become one entry of 7.
// Positions stay valid because the list only grows at its end.
void Merge(TestItemsCountController::Items& merged, std::map<std::string, std::size_t>& byKey,
           const TestItemsCountController::ItemPtr& item) {
    if (!item) return;
    const auto found = byKey.find(item->Key());
    if (found != byKey.end()) {
        merged[found->second]->SetAmount(merged[found->second]->Amount() + item->Amount());
        return;
    }
    byKey.emplace(item->Key(), merged.size());
    // A clone is stored because later merges change its amount, which must not reach the real
    // item.
    merged.push_back(item->Clone());
}

}  // namespace

TestItemsCountController::TestItemsCountController(std::vector<Windows::ItemsGroup*> groups)
    : itemsGroups(std::move(groups)) {}

TestItemsCountController::Items TestItemsCountController::GetItems(
    const std::vector<Windows::ItemsGroup*>& groups) const {
    Items merged;
    std::map<std::string, std::size_t> byKey;
    bool hasEquipped = false;
    for (Windows::ItemsGroup* group : groups) {
        if (group == nullptr) continue;
        hasEquipped = hasEquipped || dynamic_cast<PlayerEquipmentsItemsGroup*>(group) != nullptr;
        for (const ItemPtr& item : group->AllItems()) Merge(merged, byKey, item);
    }
    // Skipped when an equipped group was among the groups, as its items would otherwise be counted
    // twice.
    if (!hasEquipped)
        for (const ItemPtr& item : Combat::EquipmentDresser::GetAllEquippedItems()) Merge(merged, byKey, item);
    return merged;
}

}  // namespace Inventory
