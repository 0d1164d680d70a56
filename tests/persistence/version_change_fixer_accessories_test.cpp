// The save fixes of an update over the player's real storages: the
// accessories leave the pockets, the extra bag, the base storage and the VIP
// storage (each container that changed is saved) and are replaced by the
// remote spells configuration's items, which wait for the inbox when they do
// not fit; and the vaccine of its update, unless a storage holds one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/remote_config.hpp"
#include "inventory/containers/player_save_backpack.hpp"
#include "inventory/containers_fixture.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "missions/model/vocabulary/story_cursor.hpp"
#include "persistence/migration/i_version_fix_inbox.hpp"
#include "persistence/migration/version_change_fixer.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace {

using Inventory::PlayerStorageController;
using Inventory::StorageType;
using Persistence::VersionChangeFixer;

class FakeInbox : public Persistence::IVersionFixInbox {
public:
    void AddItem(const std::string& itemKey, int amount, const std::string& placement) override {
        items.push_back(itemKey + " x" + std::to_string(amount) + " " + placement);
    }
    std::vector<std::string> items;
};

class VersionChangeFixerAccessoriesTest : public Testing::ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        SetStorageSizes(5, 5);
        PlayerStorageController::Initialize();
    }
    // The remote spells configuration, on, replacing the sunglasses by a
    // spell book (or, with `replaced`, something else only).
    static void ReplaceAccessories(const std::string& replaced = "clothes_sunglasses") {
        Testing::ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) {
            config.spells_configs = R"({"isEnabled":true,"saveUpgradeEntities":[{"sourceItem":")" + replaced +
                                    R"(","targetItem":"spell_book_fire_1"}]})";
        });
    }
    // A save of build 1.5.0 started by build 1.6.1: the update's fixes run.
    static void Update() {
        Engine::DevicePrefs::SetString("build_version", "150");
        VersionChangeFixer::Initialize("1.6.1.0.42");
        VersionChangeFixer::TryFix();
    }
    static int Books() { return PlayerStorageController::GetAmount(KeyOf("book"), StorageType::All); }
    static int Glasses() { return PlayerStorageController::GetAmount(KeyOf("glasses"), StorageType::All); }
};

TEST_F(VersionChangeFixerAccessoriesTest, EveryAccessoryPieceLeavesTheContainersWhichAreSavedAndIsReplaced) {
    auto extra = std::make_shared<Inventory::PlayerSaveBackpack>(
        "extra_bag", Inventory::BackpackInfo(2, false), Inventory::BackpackType::ExtraBag, StorageType::Player);
    PlayerStorageController::ConnectContainer(extra, false);
    Fill(*PlayerStorageController::PocketBackpack(), "glasses wood:3 glasses");
    Fill(*extra, "glasses:2");
    Fill(*PlayerStorageController::StorageBackpack(), "hat");
    Fill(*PlayerStorageController::VipStorageBackpack(), "glasses");
    ReplaceAccessories();
    Update();
    EXPECT_EQ(Glasses(), 0);
    EXPECT_EQ(Books() + static_cast<int>(VersionChangeFixer::SpellAndBooksReplacementsInbox().size()), 5)
        << "one replacement per piece, given or waiting";
    EXPECT_EQ(PlayerStorageController::GetAmount(KeyOf("wood"), StorageType::All), 3);
    EXPECT_EQ(PlayerStorageController::GetAmount(KeyOf("hat"), StorageType::All), 1) << "no accessory: kept";
    using Persistence::CustomPrefs;
    using Persistence::StorageSavings;
    EXPECT_NE(CustomPrefs::GetString(StorageSavings::BackpackItemsKey("backpack_pockets")).find("collectable_wood"),
              std::string::npos);
    EXPECT_TRUE(CustomPrefs::HasKey(StorageSavings::BackpackItemsKey("extra_bag")));
    EXPECT_FALSE(CustomPrefs::HasKey(StorageSavings::BackpackItemsKey("player_base_storage_backpack")))
        << "unchanged: not written";
}

TEST_F(VersionChangeFixerAccessoriesTest, WhatDoesNotFitWaitsForTheInbox) {
    Fill(*PlayerStorageController::PocketBackpack(), "vest vest vest vest");
    Fill(*PlayerStorageController::StorageBackpack(), "glasses glasses");
    ReplaceAccessories();
    Update();
    EXPECT_EQ(Glasses(), 0);
    EXPECT_EQ(Books(), 0) << "the pockets are full";
    EXPECT_EQ(VersionChangeFixer::SpellAndBooksReplacementsInbox(),
              (std::vector<std::string>{"spell_book_fire_1", "spell_book_fire_1"}));
    FakeInbox inbox;
    VersionChangeFixer::AddSpellAndBooksToInbox(inbox);
    EXPECT_EQ(inbox.items, (std::vector<std::string>{"spell_book_fire_1 x1 spell_and_books_replacements",
                                                     "spell_book_fire_1 x1 spell_and_books_replacements"}));
    EXPECT_TRUE(VersionChangeFixer::SpellAndBooksReplacementsInbox().empty());
}

TEST_F(VersionChangeFixerAccessoriesTest, AnAccessoryWithoutAReplacementGoesWithoutCompensation) {
    Fill(*PlayerStorageController::PocketBackpack(), "glasses");
    ReplaceAccessories("clothes_something_else");
    Update();
    EXPECT_EQ(Glasses(), 0);
    EXPECT_EQ(Books(), 0);
    EXPECT_TRUE(VersionChangeFixer::SpellAndBooksReplacementsInbox().empty());
}

TEST_F(VersionChangeFixerAccessoriesTest, WithoutTheSpellsOrWithoutAnUpdateTheAccessoriesStay) {
    Fill(*PlayerStorageController::PocketBackpack(), "glasses");
    Update();  // the spells configuration is off
    EXPECT_EQ(Glasses(), 1);

    ReplaceAccessories();
    VersionChangeFixer::Initialize("1.6.1.0.42");  // the version is stored: no update
    VersionChangeFixer::TryFix();
    EXPECT_EQ(Glasses(), 1);
}

// The vaccine of the 1.6.1 update at its story position goes to the inbox,
// unless a storage of the player (the VIP storage included) holds one.
TEST_F(VersionChangeFixerAccessoriesTest, TheVaccineIsGivenUnlessAStorageHoldsOne) {
    for (const bool isHeld : {false, true}) {
        SCOPED_TRACE(isHeld ? "held" : "missing");
        TearDown();
        SetUp();
        if (isHeld) Fill(*PlayerStorageController::VipStorageBackpack(), "collectable_vaccine");
        Missions::StoryCursor::Set(VersionChangeFixer::VACCINE_CHAPTER_INDEX, VersionChangeFixer::VACCINE_MISSION_INDEX,
                                   0);
        Update();
        const std::string inbox = Persistence::CustomPrefs::GetString("inbox_data");
        EXPECT_EQ(inbox.find("collectable_vaccine") != std::string::npos, !isHeld) << inbox;
    }
}

}  // namespace
