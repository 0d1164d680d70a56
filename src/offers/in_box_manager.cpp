/*
 * Adds items to the saved inbox by reading the whole record, changing that copy and writing it
 * back. Both add methods skip null items and amounts below 1 and leave the change to PutFirst; the
 * batch one then reports what it added.
 */
#include "offers/in_box_manager.hpp"

#include <algorithm>
#include <limits>

#include "crafting/model/item_amount.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Offers {

namespace {

// Puts the item at the front of the record, topped up by its key's entry.
void PutFirst(InBoxSavedData& inbox, const std::shared_ptr<Inventory::IBackpackItem>& item) {
    const std::string key = item->Key();
    auto it = std::find_if(inbox.items.begin(), inbox.items.end(),
                           [&](const Inventory::ItemData& entry) { return entry.itemKey == key; });
    Inventory::ItemData entry(item);
    // Zeroed because the amount is added below in both cases; one taken over from the item would
    // count twice.
    entry.itemAmount = 0;
    if (it != inbox.items.end()) {
        // Copied before the erase, which invalidates the iterator.
        entry = *it;
        inbox.items.erase(it);
    }
    // Summed in a wider type and capped: 2147483000 + 1000 is stored as 2147483647 instead of
    // overflowing an int.
    const long long sum = static_cast<long long>(entry.itemAmount) + item->Amount();
    entry.itemAmount = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    inbox.items.insert(inbox.items.begin(), entry);
}

}  // namespace

void InBoxManager::AddItem(const std::shared_ptr<Inventory::IBackpackItem>& item,
                           const std::string& /*analyticEventPlacement*/) {
    if (!item || item->Amount() < 1) return;
    const Persistence::StorageSavings& savings = Persistence::SaveManager::StorageSavings();
    InBoxSavedData inbox = savings.InboxSavedData();
    PutFirst(inbox, item);
    savings.SetInboxSavedData(inbox);
}

void InBoxManager::AddItems(const std::vector<std::shared_ptr<Inventory::IBackpackItem>>& items,
                            const std::string& analyticEventPlacement) {
    const Persistence::StorageSavings& savings = Persistence::SaveManager::StorageSavings();
    InBoxSavedData inbox = savings.InboxSavedData();
    std::vector<Crafting::ItemAmount> added;
    for (const std::shared_ptr<Inventory::IBackpackItem>& item : items) {
        if (!item || item->Amount() < 1) continue;
        // Each item goes to the front in turn, so new items A, B end up as B, A.
        PutFirst(inbox, item);
        // Records the amount added, not the entry's new total; a key given twice makes two rows.
        added.push_back({item->Key(), item->Amount()});
    }
    if (added.empty()) return;
    savings.SetInboxSavedData(inbox);
    Persistence::AnalyticManager::TrackInboxItems(added, analyticEventPlacement);
}

}  // namespace Offers
