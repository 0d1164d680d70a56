// Using first-aid kits: the order of what a finished use reports, a failed
// use that gives the piece back, a second use and a removal while the first
// heal is still running, and when a kit can be used at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "inventory/model/i_healing_service.hpp"
#include "inventory/storage/first_aid_kit_use_controller.hpp"
#include "inventory/storage/usable_items_controller.hpp"
#include "player_storage_fixture.hpp"

namespace {

using Inventory::FirstAidKitUseController;
using Inventory::UsableItemsController;

// Heals that finish when the test says so.
class PendingHealing : public Inventory::IHealingService {
public:
    float GetHealAmount(const std::string&) override { return 10; }
    void TryUseHealItemToPlayer(const std::string&, std::function<void(bool)> callback) override {
        pending.push_back(std::move(callback));
    }
    void Finish(bool isSucceeded) {
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(isSucceeded);
    }
    std::vector<std::function<void(bool)>> pending;
};

class UsableItemsTest : public Testing::PlayerStorageTest {
protected:
    void SetUp() override {
        PlayerStorageTest::SetUp();
        Inventory::IHealingService::SetInstance(&healing_);
        tried_ = UsableItemsController::OnItemTriedToUse().Subscribe([this](const ItemPtr& item, bool ok) {
            log_.push_back(std::string("tried ") + (item ? NameOf(item->Key()) : "none") + (ok ? " ok" : " failed"));
        });
        removed_ = Storage::OnRemoveFromBackpacks().Subscribe(
            [this](const std::string& key, int amount, Inventory::RemoveType) {
                log_.push_back("removed " + NameOf(key) + " " + std::to_string(amount));
            });
    }
    void TearDown() override {
        tried_ = {};
        removed_ = {};
        Inventory::IHealingService::SetInstance(nullptr);
        PlayerStorageTest::TearDown();
    }
    void Use(const ItemPtr& item) {
        UsableItemsController::TryUseItemAndRemoveFromBackpack(
            item, "hud", [this](bool ok) { log_.push_back(std::string("callback") + (ok ? " ok" : " failed")); });
    }
    static int AppliedAnalytics() {
        int count = 0;
        for (const auto& event : Testing::TrackedEvents())
            if (event["eventName"].get<std::string>() == "booster") ++count;
        return count;
    }

    PendingHealing healing_;
    std::vector<std::string> log_;

private:
    Engine::Subscription tried_;
    Engine::Subscription removed_;
};

TEST_F(UsableItemsTest, AFinishedHealReportsThenRemovesOnePieceAndAFailedOneGivesItBack) {
    FillStorages("kit:3 wood:2");
    const ItemPtr kit = PocketItem(0);

    Use(kit);
    ASSERT_EQ(healing_.pending.size(), 1u);
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "kit:2 wood:2") << "the piece is held out during the heal";
    EXPECT_TRUE(log_.empty());
    healing_.Finish(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit ok", "callback ok", "removed kit 1"}));
    EXPECT_EQ(AppliedAnalytics(), 1);
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "kit:2 wood:2");

    log_.clear();
    Use(kit);
    healing_.Finish(false);
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit failed", "callback failed"}));
    EXPECT_EQ(AppliedAnalytics(), 1) << "a failed use sends no analytics";
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "kit:2 wood:2");
}

TEST_F(UsableItemsTest, TheLastPieceCannotBeUsedTwiceWhileItsHealRuns) {
    FillStorages("wood:2 kit:1");
    const ItemPtr kit = PocketItem(1);

    Use(kit);
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "wood:2 _");
    Use(kit);
    EXPECT_EQ(healing_.pending.size(), 1u) << "no second heal starts";
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit failed", "callback failed"}));

    log_.clear();
    healing_.Finish(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit ok", "callback ok", "removed kit 1"}));
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "wood:2") << "the emptied slot closes up";
}

TEST_F(UsableItemsTest, ARemovalDuringTheHealTakesOnlyWhatIsLeft) {
    FillStorages("kit:2");
    Use(PocketItem(0));
    Storage::TryRemoveItem("medicine_bandage", 5, "drop");
    EXPECT_EQ(log_, (std::vector<std::string>{"removed kit 1"}));
    log_.clear();

    healing_.Finish(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit ok", "callback ok", "removed kit 1"}));
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "");

    // A failed heal after the slot was emptied and refilled gives the piece
    // back to the containers.
    FillStorages("kit:1");
    Use(PocketItem(0));
    Fill(*Storage::PocketBackpack(), "wood:1");
    healing_.Finish(false);
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "wood:1 kit:1");
}

TEST_F(UsableItemsTest, AnItemThatIsNotUsableFailsAtOnce) {
    FillStorages("wood:2");
    UsableItemsController::TryUseItem(PocketItem(0), [this](bool ok) { log_.push_back(ok ? "ok" : "failed"); });
    EXPECT_EQ(log_, (std::vector<std::string>{"tried wood failed", "failed"}));
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "wood:2");
}

TEST_F(UsableItemsTest, AKitCanBeUsedOnlyByALivingHurtPlayer) {
    using Health = FirstAidKitUseController::PlayerHealth;
    EXPECT_FALSE(FirstAidKitUseController::CanUseAidKit()) << "no source";
    struct Case {
        std::optional<Health> health;
        bool canUse;
    };
    const Case cases[] = {
        {std::nullopt, false},         // no level, character or health component
        {Health{false, 0.5f}, false},  // dead
        {Health{true, 1.0f}, false},   // full health
        {Health{true, 0.99f}, true},
    };
    for (const Case& c : cases) {
        FirstAidKitUseController::SetPlayerHealthSource([&] { return c.health; });
        EXPECT_EQ(FirstAidKitUseController::CanUseAidKit(), c.canUse);
    }
}

}  // namespace
