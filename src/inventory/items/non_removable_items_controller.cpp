/*
 * Keeps one shared list of non-removable entries and looks them up by key. Initialize replaces the
 * whole list, RemoveItem shrinks it and Dispose unsets it; an unset list answers as if nothing
 * were listed.
 */
#include "inventory/items/non_removable_items_controller.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "inventory/model/non_removable_backpack_items_remote_info.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/util/static_reset.hpp"

namespace Inventory {
namespace {

// None until Initialize.
std::optional<std::vector<NonRemovableBackpackItemInfo>>& Infos() {
    static std::optional<std::vector<NonRemovableBackpackItemInfo>> infos;
    // A static is initialised once, so the hook is registered on the first call only; it puts the
    // list back to unset.
    static const bool registered = Engine::StaticReset::Register([] { infos.reset(); });
    (void)registered;
    return infos;
}

std::vector<NonRemovableBackpackItemInfo>::iterator FindFirst(std::vector<NonRemovableBackpackItemInfo>& infos,
                                                              const std::string& itemKey) {
    // Gives end() when the key is not listed, which callers must test for before they use the
    // result.
    return std::find_if(infos.begin(), infos.end(),
                        [&](const NonRemovableBackpackItemInfo& info) { return info.itemKey == itemKey; });
}

}  // namespace

void NonRemovableItemsController::Initialize() {
    // A copy, so that the erase below leaves the remote record as it was.
    std::vector<NonRemovableBackpackItemInfo> infos =
        Persistence::AbTestController::NonRemovableBackpackItemsRemoteInfo()->itemInfos;
    const std::set<std::string> released = Persistence::SaveManager::StorageSavings().GetFormerlyNonRemovableItems();
    // With entries A, B, A and A released, just B stays: each match is dropped, not only the
    // first.
    std::erase_if(infos, [&](const NonRemovableBackpackItemInfo& info) { return released.contains(info.itemKey); });
    Infos() = std::move(infos);
}

void NonRemovableItemsController::Dispose() { Infos().reset(); }

bool NonRemovableItemsController::IsNonRemovableItem(const std::string& itemKey, bool& shouldKeepAfterDeath) {
    // Set first, so that both early returns give false whatever the caller's variable held.
    shouldKeepAfterDeath = false;
    if (!Infos()) return false;
    auto it = FindFirst(*Infos(), itemKey);
    if (it == Infos()->end()) return false;
    shouldKeepAfterDeath = it->shouldKeepAfterDeath;
    return true;
}

void NonRemovableItemsController::RemoveItem(const std::string& itemKey) {
    if (!Infos()) return;
    auto it = FindFirst(*Infos(), itemKey);
    if (it != Infos()->end()) Infos()->erase(it);
}

}  // namespace Inventory
