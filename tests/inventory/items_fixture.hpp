#pragma once
// ItemsTest: a fresh platform with the sample content, the nine sample
// stores registered with the item factory as start-up registers them, and
// helpers that set the remote records in the SDK's remote configuration.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/item_services.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "inventory/model/backpack_interactions_remote_settings.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/items_factory.hpp"
#include "inventory/model/non_removable_backpack_items_remote_info.hpp"
#include "offers/model/vip_remote_config.hpp"
#include "persistence/json/fyrn_json.hpp"

namespace Testing {

class ItemsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
    }

    // The remote records as the remote configuration would send them
    // ("stacks_remote_info" in the package form, as AbTestController reads it).
    void SetStacksRemoteInfo(const std::string& json) {
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.stacks_remote_info = json; });
    }
    // The capacities of the base storage ("player_base_storage_info") and
    // of the VIP storage (the VIP record's vipStorage; none: a VIP record
    // without it). AbTestController keeps the first VIP record it reads for
    // the process.
    void SetStorageSizes(int baseStorageSlots, std::optional<int> vipStorageSlots) {
        Vip::Configs::VipRemoteConfig vip;
        if (vipStorageSlots) vip.vipStorage = Inventory::BackpackInfo(*vipStorageSlots, false);
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) {
            config.player_base_storage_info =
                Persistence::FyrnJson::ToJson(Inventory::BackpackInfo(baseStorageSlots, false), false);
            config.vip_remote_info = Persistence::FyrnJson::ToJson(vip, true);
        });
    }
    void SetNonRemovableItems(std::vector<Inventory::NonRemovableBackpackItemInfo> infos) {
        Inventory::NonRemovableBackpackItemsRemoteInfo record;
        record.itemInfos = std::move(infos);
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) {
            config.non_removable_backpack_items_remote_info = Persistence::FyrnJson::ToJson(record, true);
        });
    }

    // "backpack_interactions_remote_settings" and
    // "mission_number_for_can_delete_from_backpack".
    void SetBackpackInteractions(const Inventory::BackpackInteractionsRemoteSettings& settings) {
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) {
            config.backpack_interactions_remote_settings = Persistence::FyrnJson::ToJson(settings, true);
        });
    }
    void SetMissionNumberForCanDelete(int number) {
        ChangeRemoteConfig(
            [&](NuvoKit::NuvoKitGameConfig& config) { config.mission_number_for_can_delete_from_backpack = number; });
    }

    template <class T>
    static std::shared_ptr<T> Create(const std::string& key, int amount = 1, const std::string& additionalData = "",
                                     bool isToBackpack = false) {
        return std::dynamic_pointer_cast<T>(
            Inventory::ItemsFactory::CreateBackPackItem(key, amount, additionalData, isToBackpack));
    }
};

}  // namespace Testing
