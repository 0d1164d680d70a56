// AbTestController's accessors of the remote records of inventory and items.
#include "inventory/model/backpack_interactions_remote_settings.hpp"
#include "inventory/model/non_removable_backpack_items_remote_info.hpp"
#include "inventory/model/reward_aid_kit_remote_info.hpp"
#include "inventory/model/stacks_remote_info.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

using namespace remote_detail;

// Parsed at every call, since no slot of State is involved; fetch it once before a loop.
auto AbTestController::PlayerBaseStorageInfo() -> Shared<Inventory::BackpackInfo> {
    return Parse<Inventory::BackpackInfo>(Config().player_base_storage_info, kPackage);
}

auto AbTestController::BackpackInteractionsRemoteSettings() -> Shared<Inventory::BackpackInteractionsRemoteSettings> {
    return Cached(Caches().backpackInteractionsRemoteSettings, Config().backpack_interactions_remote_settings, kEngine);
}

auto AbTestController::StacksRemoteInfo() -> Shared<Inventory::StacksRemoteInfo> {
    return Parse<Inventory::StacksRemoteInfo>(Config().stacks_remote_info, kPackage);
}

// Like StacksRemoteInfo, this keeps nothing in State, so two calls cost two parses.
auto AbTestController::RewardAidKitRemoteInfo() -> Shared<Inventory::RewardAidKitRemoteInfo> {
    return Parse<Inventory::RewardAidKitRemoteInfo>(Config().reward_aid_kit_remote_info, kPackage);
}

auto AbTestController::NonRemovableBackpackItemsRemoteInfo() -> Shared<Inventory::NonRemovableBackpackItemsRemoteInfo> {
    return Cached(Caches().nonRemovableBackpackItemsRemoteInfo, Config().non_removable_backpack_items_remote_info,
                  kEngine);
}

// State keeps the whole parsed record, but the caller gets a copy of its vector. Changing that
// copy leaves the cache alone, and every call pays for copying all the items.
std::vector<Inventory::ItemValue> AbTestController::ItemsValuesList() {
    State& s = Caches();
    // The test is on the slot and not on the list inside it, so a configuration without items is
    // also parsed only once.
    if (!s.itemsValuesList)
        s.itemsValuesList = FyrnJson::GetFromJson(Config().items_values_list, Inventory::ItemsValuesList{}, kEngine);
    return s.itemsValuesList->itemsValues;
}

}  // namespace Persistence
