#pragma once
// NonRemovableItemsController: the item keys that the remote configuration
// makes non-removable ("non_removable_backpack_items_remote_info"): the
// player cannot throw them away, and some stay with the player at death. A
// story mission can release a key for good: it adds the key to the saved
// set "formerly_non_removable_items" and then calls RemoveItem.
//
// Initialize makes the list from the remote record less every released key;
// start-up calls it before the missions and the player storage. Until then,
// and after Dispose, every key answers "not listed". A key the record lists
// twice answers with its first entry; RemoveItem removes only that first
// entry, so the second answers for the rest of the run (the next Initialize
// drops both).
//
// The released keys are read from the storage savings.
#include <string>

namespace Inventory {

class NonRemovableItemsController {
public:
    static void Initialize();
    static void Dispose();

    // True, with the entry's keep-after-death flag, when the key is listed;
    // false and false otherwise.
    static bool IsNonRemovableItem(const std::string& itemKey, bool& shouldKeepAfterDeath);
    static void RemoveItem(const std::string& itemKey);
};

}  // namespace Inventory
