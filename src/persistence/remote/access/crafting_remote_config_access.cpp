// AbTestController's accessors of the remote records of crafting and resource converting.
#include "crafting/model/craft_item_remote_settings_list.hpp"
#include "crafting/model/resource_convert_settings.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

using namespace remote_detail;

// Not cached: every read parses again into a record of its own.
auto AbTestController::CraftedItemsRemoteSettings() -> Shared<Crafting::CraftItemRemoteSettingsList> {
    return ParseOwn<Crafting::CraftItemRemoteSettingsList>(Config().crafted_items_remote_settings);
}

auto AbTestController::ResourceConvertSettings() -> Shared<Crafting::ResourceConvertSettings> {
    return Cached(Caches().resourceConvertSettings, Config().resource_convert_settings, kPackage);
}

}  // namespace Persistence
