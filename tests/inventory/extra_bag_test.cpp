// The extra bag: owned for good once equipped, rebuilt at every start with
// the remote size; a bag that shrank sends its surplus to the inbox once,
// also when the game stops before its next save; and where the backpack
// windows offer it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inventory/storage/player_additional_backpacks_manager.hpp"
#include "missions/model/vocabulary/story_cursor.hpp"
#include "offers/in_box_manager.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "player_storage_fixture.hpp"

namespace {

using Inventory::PlayerAdditionalBackpacksManager;
using Settings = PlayerAdditionalBackpacksManager::ExtraBagSettings;

class ExtraBagTest : public Testing::PlayerStorageTest {
protected:
    static Settings WithSlots(int slots) {
        Settings settings;
        settings.addedSlots = slots;
        return settings;
    }
    // The bag's saved row, as an earlier run with a bigger bag left it.
    static void SaveBag(const std::string& row, int slots) {
        Persistence::SaveManager::StorageSavings().SetIsExtraBagAvailable(true);
        Inventory::PlayerSaveBackpack bag(PlayerAdditionalBackpacksManager::EXTRA_BAG_KEY,
                                          Inventory::BackpackInfo(slots, false), Inventory::BackpackType::ExtraBag,
                                          Inventory::StorageType::Player);
        Fill(bag, row);
        bag.Save();
    }
    static std::string Inbox() {
        std::string text;
        for (const Inventory::ItemData& entry : Persistence::SaveManager::StorageSavings().InboxSavedData().items)
            text += (text.empty() ? "" : " ") + NameOf(entry.itemKey) + ":" + std::to_string(entry.itemAmount);
        return text;
    }
    static Inventory::PlayerStorageController::Backpack ExtraBag() {
        for (const auto& backpack : Storage::GetBackpacks())
            if (backpack->BackpackType() == Inventory::BackpackType::ExtraBag) return backpack;
        return nullptr;
    }

    Offers::InBoxManager inBox_;
};

TEST_F(ExtraBagTest, ABagThatShrankKeepsItsFirstItemsAndSendsTheRestToTheInboxTheLastFirst) {
    SaveBag("wood:1 scrap:1 kit:1 vest book hat glasses chest", 8);
    TakeEvents();

    PlayerAdditionalBackpacksManager manager(inBox_, WithSlots(6));

    ASSERT_NE(ExtraBag(), nullptr);
    EXPECT_TRUE(manager.IsBagEquipped());
    EXPECT_EQ(Describe(*ExtraBag()), "wood:1 scrap:1 kit:1 vest:1 book:1 hat:1");
    EXPECT_EQ(Inbox(), "glasses:1 chest:1") << "the newest entry first: the very last item went first";
    std::vector<std::string> moved;
    for (const std::string& line : ResourceAnalytics())
        if (line.find("extra_bag_changed_size") != std::string::npos)
            moved.push_back(line.substr(0, line.find(" total")));
    EXPECT_EQ(moved, (std::vector<std::string>{"resource_movement outcome chest 1 extra_bag_changed_size",
                                               "resource_movement outcome glasses 1 extra_bag_changed_size"}));
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"count"});
}

TEST_F(ExtraBagTest, AStopAfterTheShrinkAndBeforeTheNextSaveSendsNothingToTheInboxTwice) {
    Testing::TempDir dir;
    Engine::DevicePrefs::Open(dir / "prefs.sqlite");
    SaveBag("wood:1 scrap:1 kit:1", 3);
    { PlayerAdditionalBackpacksManager manager(inBox_, WithSlots(2)); }
    // A flush of the store (the periodic one) and then the process stops:
    // no save of the player storage ran.
    Persistence::CustomPrefs::Save();
    Engine::DevicePrefs::Close();
    Engine::DevicePrefs::Open(dir / "prefs.sqlite");
    Storage::Initialize();

    PlayerAdditionalBackpacksManager again(inBox_, WithSlots(2));

    ASSERT_NE(ExtraBag(), nullptr);
    EXPECT_EQ(Describe(*ExtraBag()), "wood:1 scrap:1");
    EXPECT_EQ(Inbox(), "kit:1");
    Engine::DevicePrefs::Close();
}

TEST_F(ExtraBagTest, EquipBagConnectsOneBagOwnedForGood) {
    PlayerAdditionalBackpacksManager manager(inBox_, WithSlots(4));
    EXPECT_FALSE(manager.IsBagEquipped());
    EXPECT_EQ(ExtraBag(), nullptr) << "a bag not owned is not rebuilt";

    manager.EquipBag();
    manager.EquipBag();

    EXPECT_EQ(Storage::GetBackpacks().size(), 2u);
    EXPECT_EQ(ExtraBag()->MaxSlotsCount(), 4);
    EXPECT_TRUE(Persistence::SaveManager::StorageSavings().IsExtraBagAvailable());
    EXPECT_EQ(manager.AddedSlotsInExtraBag(), 4);
}

TEST_F(ExtraBagTest, TheBackpackWindowsShowTheOfferOnlyWhenEnabledForTheirKindAndTheStoryIsFarEnough) {
    struct Case {
        bool enabled;
        bool inLootWindow;
        bool isLootWindow;
        int afterChapter;
        int afterMission;
        bool shown;
    };
    // The story stands at chapter 2, mission 3.
    Missions::StoryCursor::Set(1, 2, 7);
    const Case cases[] = {
        {false, true, false, 1, 1, false},  // the offer is off
        {true, false, false, 1, 1, true},   // the backpack window
        {true, false, true, 1, 1, false},   // a loot window while not shown there
        {true, true, true, 1, 1, true},     // a loot window while shown there
        {true, true, false, 2, 3, true},    // the current mission
        {true, true, false, 2, 4, false},   // a later mission
        {true, true, true, 3, 1, false},    // a later chapter
    };
    for (const Case& c : cases) {
        Settings settings;
        settings.isBundleEnabled = c.enabled;
        settings.shouldShowInLootWindowIfAvailable = c.inLootWindow;
        settings.showInBackpackAfterMissionNumber = {c.afterChapter, c.afterMission};
        PlayerAdditionalBackpacksManager manager(inBox_, settings);
        EXPECT_EQ(manager.ShouldShowInBackpackWindow(c.isLootWindow), c.shown)
            << c.enabled << c.inLootWindow << c.isLootWindow << " " << c.afterChapter << "." << c.afterMission;
    }
}

}  // namespace
