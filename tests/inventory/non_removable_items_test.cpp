// The non-removable items list: before Initialize, releases, a key listed
// twice.
#include <gtest/gtest.h>

#include <string>

#include "inventory/items/non_removable_items_controller.hpp"
#include "items_fixture.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace {

using Inventory::NonRemovableItemsController;

// Drives the static NonRemovableItemsController with an installed list and with releases written
// to the saved storage data. A test installs the list with SetNonRemovableItems before it calls
// Initialize, which takes in both the list and the saved releases; before that call and after
// Dispose, a lookup finds nothing. IsListed asks the controller, and Release takes a key out of
// the current run and later ones.
class NonRemovableItemsTest : public Testing::ItemsTest {
protected:
    static bool IsListed(const std::string& key, bool& shouldKeepAfterDeath) {
        // Starts at true so that a false afterwards proves the controller wrote the flag, as it
        // does for a key it does not list.
        shouldKeepAfterDeath = true;
        return NonRemovableItemsController::IsNonRemovableItem(key, shouldKeepAfterDeath);
    }
    // The mission action that deactivates a non-removable item.
    static void Release(const std::string& key) {
        // The saved entry is what keeps the key out at the next Initialize; RemoveItem takes it
        // off the list already loaded.
        Persistence::SaveManager::StorageSavings().AddFormerlyNonRemovableItem(key);
        NonRemovableItemsController::RemoveItem(key);
    }
};

TEST_F(NonRemovableItemsTest, BeforeInitializeAndAfterDisposeNoKeyIsListed) {
    SetNonRemovableItems({{"collectable_vaccine", true}});
    bool keep = true;
    EXPECT_FALSE(IsListed("collectable_vaccine", keep));
    EXPECT_FALSE(keep);
    NonRemovableItemsController::RemoveItem("collectable_vaccine");  // nothing to remove yet
    NonRemovableItemsController::Initialize();
    EXPECT_TRUE(IsListed("collectable_vaccine", keep));
    EXPECT_TRUE(keep);
    NonRemovableItemsController::Dispose();
    EXPECT_FALSE(IsListed("collectable_vaccine", keep));
}

TEST_F(NonRemovableItemsTest, AReleasedKeyStaysReleasedInLaterRuns) {
    SetNonRemovableItems({{"collectable_vaccine", true}, {"collectable_scrap", false}});
    NonRemovableItemsController::Initialize();
    bool keep = false;
    EXPECT_TRUE(IsListed("collectable_scrap", keep));
    EXPECT_FALSE(keep);
    Release("collectable_vaccine");
    EXPECT_FALSE(IsListed("collectable_vaccine", keep));
    EXPECT_FALSE(keep);
    // The next run reads the saved release.
    NonRemovableItemsController::Initialize();
    EXPECT_FALSE(IsListed("collectable_vaccine", keep));
    EXPECT_TRUE(IsListed("collectable_scrap", keep));
    EXPECT_FALSE(IsListed("collectable_wood", keep));
    EXPECT_FALSE(keep);
}

TEST_F(NonRemovableItemsTest, AKeyListedTwiceAnswersWithItsFirstEntryAndOneReleaseRemovesOnlyThatEntry) {
    SetNonRemovableItems({{"collectable_vaccine", false}, {"collectable_vaccine", true}});
    NonRemovableItemsController::Initialize();
    bool keep = true;
    EXPECT_TRUE(IsListed("collectable_vaccine", keep));
    EXPECT_FALSE(keep);
    Release("collectable_vaccine");
    EXPECT_TRUE(IsListed("collectable_vaccine", keep));
    EXPECT_TRUE(keep);
    // The saved release holds the bare key, so the reload drops both entries, even the second one
    // that was still listed a moment ago.
    NonRemovableItemsController::Initialize();
    EXPECT_FALSE(IsListed("collectable_vaccine", keep));
}

// No list is installed here, and Initialize has to treat that as an empty list without logging.
TEST_F(NonRemovableItemsTest, WithoutARemoteRecordNothingIsListed) {
    NonRemovableItemsController::Initialize();
    bool keep = true;
    EXPECT_FALSE(IsListed("collectable_vaccine", keep));
    EXPECT_TRUE(Logs().empty());
}

}  // namespace
