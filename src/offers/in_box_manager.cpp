#include "offers/in_box_manager.hpp"

#include <algorithm>
#include <limits>

#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Offers {

void InBoxManager::AddItem(const std::shared_ptr<Inventory::IBackpackItem>& item,
                           const std::string& /*analyticEventPlacement*/) {
    if (!item || item->Amount() < 1) return;
    const Persistence::StorageSavings& savings = Persistence::SaveManager::StorageSavings();
    InBoxSavedData inbox = savings.InboxSavedData();
    const std::string key = item->Key();
    auto it = std::find_if(inbox.items.begin(), inbox.items.end(),
                           [&](const Inventory::ItemData& entry) { return entry.itemKey == key; });
    Inventory::ItemData entry(item);
    entry.itemAmount = 0;
    if (it != inbox.items.end()) {
        entry = *it;
        inbox.items.erase(it);
    }
    const long long sum = static_cast<long long>(entry.itemAmount) + item->Amount();
    entry.itemAmount = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    inbox.items.insert(inbox.items.begin(), entry);
    savings.SetInboxSavedData(inbox);
}

}  // namespace Offers
