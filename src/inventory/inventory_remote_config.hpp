#pragma once
// InventoryRemoteConfig: the remote records the inventory reads
// ("stacks_remote_info", "non_removable_backpack_items_remote_info"). The
// remote configuration lives above the subsystems, so start-up installs its
// readers here (app/); until then, and for a reader that gives none, each
// record answers its defaults (empty tables and lists, no pockets record).
// Each call asks the reader again; the callers keep what they need for the
// run.
#include <functional>
#include <memory>

#include "inventory/non_removable_backpack_items_remote_info.hpp"
#include "inventory/stacks_remote_info.hpp"

namespace Inventory {

class InventoryRemoteConfig {
public:
    struct Sources {
        std::function<std::shared_ptr<Inventory::StacksRemoteInfo>()> stacksRemoteInfo;
        std::function<std::shared_ptr<Inventory::NonRemovableBackpackItemsRemoteInfo>()>
            nonRemovableBackpackItemsRemoteInfo;
    };

    // Empty functions restore the defaults.
    static void SetSources(Sources sources);

    static std::shared_ptr<const Inventory::StacksRemoteInfo> StacksRemoteInfo();
    static std::shared_ptr<const Inventory::NonRemovableBackpackItemsRemoteInfo> NonRemovableBackpackItemsRemoteInfo();
};

}  // namespace Inventory
