// shop_01's door_1 on the sample content: the remote entry sets what it
// needs, the player brings the stacks, stands in its zone, taps the view's
// unlock button and the door opens live while the camera shows it; its
// record keeps the repair.
#include <gtest/gtest.h>

#include <string>

#include "core/update/update_manager.hpp"
#include "fixtures/nuvokit_events.hpp"
#include "fixtures/sample_level_test.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "units/main_character.hpp"
#include "windows/unlock_with_items_object_view.hpp"

namespace {

// Drives one repair from start to finish on the loaded sample level, then checks it from three
// sides: the door's state, the player's storage and the reported analytics event. Door() finds the
// object under test and Fixed() counts its reports.
class ShopDoorTest : public Testing::SampleLevelTest {
protected:
    // Searches the level's fixable objects by save key. Gives null when the level has no objects
    // controller or no entry matches, so the test asserts the result before using it.
    LevelObjects::FixableObject* Door() const {
        auto* objects = level->GetLevelController<Level::LevelObjectsController>();
        if (objects == nullptr) return nullptr;
        for (const auto& entry : objects->FixableObjects())
            if (entry && entry->SaveKey() == "door_1") return entry.Get();
        return nullptr;
    }
    // Counts the matching events instead of stopping at the first, so a repair reported twice
    // would show as 2.
    static int Fixed() {
        int count = 0;
        for (const nlohmann::json& event : Testing::ReadSdkEvents("trackEvent"))
            if (event["args"]["eventName"] == "fixable_object_fixed") ++count;
        return count;
    }
};

TEST_F(ShopDoorTest, ThePlayerBringsTheStacksAndRepairsTheDoor) {
    LevelObjects::FixableObject* door = Door();
    ASSERT_NE(door, nullptr);
    // The size is asserted first because the next checks index element 1.
    ASSERT_EQ(door->NeededItems().size(), 2u);
    EXPECT_EQ(door->NeededItems()[1].itemKey, "collectable_wood") << "the remote entry's items";
    EXPECT_EQ(door->NeededItems()[1].itemAmount, 2);
    EXPECT_FALSE(door->IsOpened());

    // Exactly the two wood the door asks for, so the storage must read 0 after the repair.
    Inventory::PlayerStorageController::TryAddItem("collectable_scrap", 2);
    Inventory::PlayerStorageController::TryAddItem("collectable_wood", 2);
    Engine::Collider* body = player->gameObject()->GetComponent<Engine::Collider>();
    ASSERT_NE(body, nullptr);
    // Both zones' enter events are raised by hand with the player's collider, so no physics
    // movement is needed.
    door->progressCollider->OnTriggerEnterEvent.Raise(body);
    door->fixCollider->OnTriggerEnterEvent.Raise(body);
    Windows::UnlockWithItemsObjectView* view = door->View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsUnlockButtonShown());
    view->OnUnlockButtonClicked.Raise();
    StepSeconds(3.0);
    EXPECT_TRUE(door->IsOpened());
    EXPECT_EQ(Inventory::PlayerStorageController::GetAmount("collectable_wood"), 0);
    EXPECT_EQ(Fixed(), 1);
    // Seven seconds have been stepped in all by the time updates must be allowed again.
    StepSeconds(4.0);
    EXPECT_TRUE(Core::UpdateManager::Instance()->CanUpdate()) << "the show has ended";

    auto record = level->GetLevelSaver()->GetSaveData<Level::FixableObjectSavedData>(*door);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isItemsGiven);
    EXPECT_TRUE(record->wasInteractedForOpen);
}

}  // namespace
