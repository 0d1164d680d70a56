#pragma once
// PlayerStorageTest: the storage facade over the containers fixture's
// items: pockets of 4 slots, a base storage of 5 and a VIP storage of 5,
// filled from slot rows; every event of the facade written down in order;
// the analytics sent through the SDK stand-in, with the totals read from
// the storage itself.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "containers_fixture.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/serialization/reflection.hpp"

namespace Testing {

class PlayerStorageTest : public ContainersTest {
protected:
    using Storage = Inventory::PlayerStorageController;

    void SetUp() override {
        ContainersTest::SetUp();
        StartTestSdk(data_.path());
        // The SDK's start fetched the remote defaults: the fixture's records
        // again.
        SetStacksRemoteInfo(kStacks);
        SetStorageSizes(5, 5);
        Storage::Initialize();
        Listen();
    }
    void TearDown() override {
        subscriptions_.clear();
        StopTestSdk();
        ContainersTest::TearDown();
    }

    // The three places filled slot by slot (amounts as they are).
    static void FillStorages(const std::string& pockets, const std::string& base = "", const std::string& vip = "") {
        Fill(*Storage::PocketBackpack(), pockets);
        Fill(*Storage::StorageBackpack(), base);
        Fill(*Storage::VipStorageBackpack(), vip);
    }
    // "pockets | base | vip".
    static std::string Places() {
        return Describe(*Storage::PocketBackpack()) + " | " + Describe(*Storage::StorageBackpack()) + " | " +
               Describe(*Storage::VipStorageBackpack());
    }
    ItemPtr PocketItem(int index) const { return Storage::PocketBackpack()->AllSaveItems().at(index).BackpackItem(); }

    // The events raised since the last call, one line each.
    std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }
    // The resource analytics sent since the SDK started, one line each:
    // "<event> <income|outcome> <item> <amount> <placement> total=<n>".
    static std::vector<std::string> ResourceAnalytics() {
        std::vector<std::string> lines;
        for (const nlohmann::json& event : TrackedEvents()) {
            const std::string name = event["eventName"].get<std::string>();
            if (!name.starts_with("resource_")) continue;
            const nlohmann::json info = nlohmann::json::parse(event["param1Str"].get<std::string>());
            lines.push_back(name + " " + info["movement"].get<std::string>() + " " +
                            NameOf(info["resource"].get<std::string>()) + " " +
                            std::to_string(info["amount"].get<int>()) + " " + info["placement"].get<std::string>() +
                            " total=" + std::to_string(info["amountTotal"].get<int>()));
        }
        return lines;
    }

private:
    void Listen() {
        subscriptions_.push_back(
            Storage::OnBackpacksItemsChanged().Subscribe([this] { events_.push_back("changed"); }));
        subscriptions_.push_back(Storage::OnBackpacksCountChanged().Subscribe([this] { events_.push_back("count"); }));
        subscriptions_.push_back(Storage::OnAddToBackpacks().Subscribe([this](const ItemPtr& item, int amount) {
            events_.push_back("add " + NameOf(item->Key()) + " " + std::to_string(amount));
        }));
        subscriptions_.push_back(Storage::OnAddToBaseStorage().Subscribe(
            [this](const Items& items) { events_.push_back("storage add [" + Describe(items) + "]"); }));
        subscriptions_.push_back(
            Storage::OnBaseStorageIncome().Subscribe([this](Inventory::StorageType mask, const ItemPtr& item, int n) {
                events_.push_back("storage income " + std::string(Engine::EnumName(mask)) + " " + NameOf(item->Key()) +
                                  " " + std::to_string(n));
            }));
        subscriptions_.push_back(Storage::OnRemoveFromBackpacks().Subscribe(
            [this](const std::string& key, int amount, Inventory::RemoveType why) {
                events_.push_back("remove " + NameOf(key) + " " + std::to_string(amount) + " " +
                                  std::string(Engine::EnumName(why)));
            }));
    }

    TempDir data_;
    std::vector<std::string> events_;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Testing
