#pragma once
// InventoryRemoteConfig: the remote records the inventory reads
// ("stacks_remote_info", "non_removable_backpack_items_remote_info",
// "player_base_storage_info", the VIP record's vipStorage,
// "backpack_interactions_remote_settings" and
// "mission_number_for_can_delete_from_backpack"). The
// remote configuration lives above the subsystems, so start-up installs its
// readers here (app/); until then, and for a reader that gives none, each
// record answers its defaults (empty tables and lists, no pockets record,
// a base storage of 0 slots, no VIP storage, the newer slot interactions
// off, deleting from mission 0 on).
// Each call asks the reader again; the callers keep what they need for the
// run.
#include <functional>
#include <memory>
#include <optional>

#include "inventory/model/backpack_interactions_remote_settings.hpp"
#include "inventory/model/non_removable_backpack_items_remote_info.hpp"
#include "inventory/model/stacks_remote_info.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"

namespace Inventory {

class InventoryRemoteConfig {
public:
    struct Sources {
        std::function<std::shared_ptr<Inventory::StacksRemoteInfo>()> stacksRemoteInfo;
        std::function<std::shared_ptr<Inventory::NonRemovableBackpackItemsRemoteInfo>()>
            nonRemovableBackpackItemsRemoteInfo;
        std::function<std::shared_ptr<BackpackInfo>()> playerBaseStorageInfo;
        std::function<std::optional<BackpackInfo>()> vipStorageInfo;
        std::function<std::shared_ptr<Inventory::BackpackInteractionsRemoteSettings>()>
            backpackInteractionsRemoteSettings;
        std::function<int()> missionNumberForCanDeleteFromBackpack;
    };

    // Empty functions restore the defaults.
    static void SetSources(Sources sources);

    static std::shared_ptr<const Inventory::StacksRemoteInfo> StacksRemoteInfo();
    static std::shared_ptr<const Inventory::NonRemovableBackpackItemsRemoteInfo> NonRemovableBackpackItemsRemoteInfo();
    static BackpackInfo PlayerBaseStorageInfo();
    // The VIP record's storage capacity; none when the record has none.
    static std::optional<BackpackInfo> VipStorageInfo();
    static std::shared_ptr<const Inventory::BackpackInteractionsRemoteSettings> BackpackInteractionsRemoteSettings();
    static int MissionNumberForCanDeleteFromBackpack();
};

}  // namespace Inventory
