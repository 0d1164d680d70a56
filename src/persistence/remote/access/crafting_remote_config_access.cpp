// The remote-configuration accessor of the craft recipe overrides,
// a record that parses its own text.
#include "crafting/craft_item_remote_settings_list.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

// Not cached: every read parses again into a record of its own.
auto AbTestController::CraftedItemsRemoteSettings() -> Shared<Crafting::CraftItemRemoteSettingsList> {
    return remote_detail::ParseOwn<Crafting::CraftItemRemoteSettingsList>(
        remote_detail::Config().crafted_items_remote_settings);
}

}  // namespace Persistence
