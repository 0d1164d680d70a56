// Using first-aid kits: the order of what a finished use reports, a failed
// use that gives the piece back, a second use and a removal while the first
// heal is still running, a kit healing through the healing controller, and
// when a kit can be used at all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inventory/items/backpack_first_aid_item.hpp"
#include "inventory/storage/first_aid_kit_use_controller.hpp"
#include "inventory/storage/usable_items_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "platform/object/game_object.hpp"
#include "player_storage_fixture.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Inventory::FirstAidKitUseController;
using Inventory::UsableItemsController;

// A bandage whose heal finishes when the test says so: the healing
// controller heals at once, while a use may report frames later.
class PendingKit : public Character::Inventory::BackpackFirstAidItem {
public:
    // Carries the key that the storage texts call "kit". The tests never put this object into the
    // pockets: a use takes a piece from the stack with the same key, so the object in hand and the
    // piece in the slot may differ.
    PendingKit() : BackpackFirstAidItem("medicine_bandage", 1, "") {}
    // Keeps the callback and returns without reporting, which leaves the use open until Finish is
    // called.
    void Use(UseCallback callback) override { pending.push_back(std::move(callback)); }
    // Ends the oldest open use. The callback is moved out and its entry erased before it runs, so
    // a callback that starts another use can add to the vector without disturbing this one. At
    // least one use must be pending, since front() of an empty vector is undefined.
    void Finish(bool isSucceeded) {
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(isSucceeded);
    }
    std::vector<UseCallback> pending;
};

// Records the reports of a use in one shared list: the tried event, the removal event and the
// caller's callback all append to log_. A single comparison of that list therefore checks their
// order relative to each other as well as their contents.
class UsableItemsTest : public Testing::PlayerStorageTest {
protected:
    void SetUp() override {
        PlayerStorageTest::SetUp();
        tried_ = UsableItemsController::OnItemTriedToUse().Subscribe([this](const ItemPtr& item, bool ok) {
            log_.push_back(std::string("tried ") + (item ? NameOf(item->Key()) : "none") + (ok ? " ok" : " failed"));
        });
        removed_ = Storage::OnRemoveFromBackpacks().Subscribe(
            [this](const std::string& key, int amount, Inventory::RemoveType) {
                log_.push_back("removed " + NameOf(key) + " " + std::to_string(amount));
            });
    }
    // The handlers capture this and write to log_, so both subscriptions are replaced with empty
    // ones before the base class takes the storages down.
    void TearDown() override {
        tried_ = {};
        removed_ = {};
        PlayerStorageTest::TearDown();
    }
    void Use(const ItemPtr& item) {
        UsableItemsController::TryUseItemAndRemoveFromBackpack(
            item, "hud", [this](bool ok) { log_.push_back(std::string("callback") + (ok ? " ok" : " failed")); });
    }
    // Counts over all events tracked so far, not since the last call. That is why the count stays
    // at 1 after a failed use that follows a successful one.
    static int AppliedAnalytics() {
        int count = 0;
        for (const auto& event : Testing::TrackedEvents())
            if (event["eventName"].get<std::string>() == "booster") ++count;
        return count;
    }

    std::shared_ptr<PendingKit> kit_ = std::make_shared<PendingKit>();
    std::vector<std::string> log_;

private:
    Engine::Subscription tried_;
    Engine::Subscription removed_;
};

TEST_F(UsableItemsTest, AFinishedHealReportsThenRemovesOnePieceAndAFailedOneGivesItBack) {
    FillStorages("kit:3 wood:2");

    Use(kit_);
    ASSERT_EQ(kit_->pending.size(), 1u);
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "kit:2 wood:2") << "the piece is held out during the heal";
    EXPECT_TRUE(log_.empty());
    kit_->Finish(true);
    // The slot went from 3 to 2 when the use began and does not change again here. The removal
    // event is still held back until the heal succeeds, and it comes after both reports.
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit ok", "callback ok", "removed kit 1"}));
    EXPECT_EQ(AppliedAnalytics(), 1);
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "kit:2 wood:2");

    log_.clear();
    Use(kit_);
    kit_->Finish(false);
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit failed", "callback failed"}));
    EXPECT_EQ(AppliedAnalytics(), 1) << "a failed use sends no analytics";
    // The count went from 2 to 1 when this use started and is back at 2. No removal was announced,
    // so there is none to take back.
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "kit:2 wood:2");
}

TEST_F(UsableItemsTest, TheLastPieceCannotBeUsedTwiceWhileItsHealRuns) {
    FillStorages("wood:2 kit:1");

    Use(kit_);
    // The underscore is the slot the last piece came from, kept open while the heal runs so that
    // the piece can return to it.
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "wood:2 _");
    // The only piece is held by the first use, so this one reports failure at once and never
    // reaches the kit's Use.
    Use(kit_);
    EXPECT_EQ(kit_->pending.size(), 1u) << "no second heal starts";
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit failed", "callback failed"}));

    log_.clear();
    kit_->Finish(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit ok", "callback ok", "removed kit 1"}));
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "wood:2") << "the emptied slot closes up";
}

TEST_F(UsableItemsTest, ARemovalDuringTheHealTakesOnlyWhatIsLeft) {
    FillStorages("kit:2");
    Use(kit_);
    // Five are asked for and two were there, but one is held by the running heal. One piece is
    // removed now and the held one is announced when the heal finishes, which makes two in all.
    Storage::TryRemoveItem("medicine_bandage", 5, "drop");
    EXPECT_EQ(log_, (std::vector<std::string>{"removed kit 1"}));
    log_.clear();

    kit_->Finish(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit ok", "callback ok", "removed kit 1"}));
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "");

    // A failed heal after the slot was emptied and refilled gives the piece
    // back to the containers.
    FillStorages("kit:1");
    Use(kit_);
    // Replaces the contents while the only kit is held out, so its old slot now belongs to the
    // wood. The returned piece has to find another place and lands behind it.
    Fill(*Storage::PocketBackpack(), "wood:1");
    kit_->Finish(false);
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "wood:1 kit:1");
}

TEST_F(UsableItemsTest, AnItemThatIsNotUsableFailsAtOnce) {
    FillStorages("wood:2");
    // Calls TryUseItem directly, not the variant that also removes a piece. The tried event still
    // fires before the callback.
    UsableItemsController::TryUseItem(PocketItem(0), [this](bool ok) { log_.push_back(ok ? "ok" : "failed"); });
    EXPECT_EQ(log_, (std::vector<std::string>{"tried wood failed", "failed"}));
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "wood:2");
}

TEST_F(UsableItemsTest, AKitOfThePocketsHealsThroughTheHealingControllerAtOnce) {
    // No player character is in the scene: the saved player health takes the
    // heal.
    FillStorages("kit:2");
    // Uses the item from the pocket itself rather than kit_. Its callback runs before the call
    // returns, so the log is complete on the next line.
    Use(PocketItem(0));
    EXPECT_EQ(log_, (std::vector<std::string>{"tried kit ok", "callback ok", "removed kit 1"}));
    EXPECT_EQ(Describe(*Storage::PocketBackpack()), "kit:1");
}

TEST_F(UsableItemsTest, AKitCanBeUsedOnlyByALivingHurtPlayer) {
    using Engine::GameObject;
    // From here on each step supplies just one of the missing parts, so every refusal has a single
    // new cause: manager, level, character, then health component.
    EXPECT_FALSE(FirstAidKitUseController::CanUseAidKit()) << "no level manager";
    auto* manager = GameObject::Create("LevelManager")->AddComponent<Level::BaseLevelManager>();
    EXPECT_FALSE(FirstAidKitUseController::CanUseAidKit()) << "no current level";
    GameObject* levelObject = GameObject::Create("Level");
    levelObject->SetActive(false);
    auto* level = levelObject->AddComponent<Level::Level>();
    manager->SetCurrentLevel(level);
    EXPECT_FALSE(FirstAidKitUseController::CanUseAidKit()) << "no player character";
    level->currentCharacter = Testing::UnitBuilder<Units::MainCharacter>("Bare", false).Finish();
    EXPECT_FALSE(FirstAidKitUseController::CanUseAidKit()) << "no health component";

    Testing::UnitBuilder<Units::MainCharacter> builder("Player", false);
    auto* health = builder.Add<Units::HealthUnitComponent>();
    Units::MainCharacter* player = builder.Finish();
    level->currentCharacter = player;
    struct Case {
        const char* what;
        bool isAlive;
        float health;
        bool canUse;
    };
    const Case cases[] = {
        {"dead", false, 50, false},
        {"full health", true, 100, false},
        {"hurt", true, 99, true},
    };
    for (const Case& c : cases) {
        player->IsAlive = c.isAlive;
        // The maximum is set in each pass before the current value, so 100 counts as full. With 99
        // a single missing point is enough to allow a kit.
        health->SetMaxHealth(100);
        health->SetCurrentHealth(c.health);
        EXPECT_EQ(FirstAidKitUseController::CanUseAidKit(), c.canUse) << c.what;
    }
}

}  // namespace
