#pragma once
// ItemsTest: a fresh platform with the sample content, the nine sample
// stores registered with the item factory as start-up registers them, and
// helpers that stand in for the remote configuration.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/item_services.hpp"
#include "fixtures/platform_test.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/inventory_remote_config.hpp"
#include "inventory/model/items_factory.hpp"
#include "persistence/json/fyrn_json.hpp"

namespace Testing {

class ItemsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Inventory::ItemsFactory::InitializeStores(Game::AllItemsStores());
    }

    // The remote records as the remote configuration would send them (the
    // package reader, as AbTestController reads them).
    void SetStacksRemoteInfo(const std::string& json) {
        stacks_ = std::make_shared<Inventory::StacksRemoteInfo>(
            Persistence::FyrnJson::GetFromJson(json, Inventory::StacksRemoteInfo{}, false));
        Install();
    }
    // The capacities of the base storage ("player_base_storage_info") and
    // of the VIP storage (the VIP record's vipStorage; none: no record).
    void SetStorageSizes(int baseStorageSlots, std::optional<int> vipStorageSlots) {
        baseStorage_ = std::make_shared<Inventory::BackpackInfo>(baseStorageSlots, false);
        vipStorage_ = vipStorageSlots
                          ? std::optional<Inventory::BackpackInfo>(Inventory::BackpackInfo(*vipStorageSlots, false))
                          : std::nullopt;
        Install();
    }
    void SetNonRemovableItems(std::vector<Inventory::NonRemovableBackpackItemInfo> infos) {
        nonRemovable_ = std::make_shared<Inventory::NonRemovableBackpackItemsRemoteInfo>();
        nonRemovable_->itemInfos = std::move(infos);
        Install();
    }

    // "backpack_interactions_remote_settings" and
    // "mission_number_for_can_delete_from_backpack".
    void SetBackpackInteractions(Inventory::BackpackInteractionsRemoteSettings settings) {
        interactions_ = std::make_shared<Inventory::BackpackInteractionsRemoteSettings>(settings);
        Install();
    }
    void SetMissionNumberForCanDelete(int number) {
        missionForDelete_ = number;
        Install();
    }

    template <class T>
    static std::shared_ptr<T> Create(const std::string& key, int amount = 1, const std::string& additionalData = "",
                                     bool isToBackpack = false) {
        return std::dynamic_pointer_cast<T>(
            Inventory::ItemsFactory::CreateBackPackItem(key, amount, additionalData, isToBackpack));
    }

private:
    void Install() {
        Inventory::InventoryRemoteConfig::SetSources({[s = stacks_] { return s; }, [n = nonRemovable_] { return n; },
                                                      [b = baseStorage_] { return b; }, [v = vipStorage_] { return v; },
                                                      [i = interactions_] { return i; },
                                                      [m = missionForDelete_] { return m; }});
    }

    std::shared_ptr<Inventory::StacksRemoteInfo> stacks_;
    std::shared_ptr<Inventory::NonRemovableBackpackItemsRemoteInfo> nonRemovable_;
    std::shared_ptr<Inventory::BackpackInfo> baseStorage_;
    std::optional<Inventory::BackpackInfo> vipStorage_;
    std::shared_ptr<Inventory::BackpackInteractionsRemoteSettings> interactions_;
    int missionForDelete_ = 0;
};

}  // namespace Testing
