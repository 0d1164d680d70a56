// The death pointer: which death the map marks (the location's current
// level or its sub-level, never a level the location has moved past), the
// pointer window's aims each frame, and in a running level the lost
// backpack's arrows on the teleport points into the sub-level where the
// player died, removed with the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inventory/model/player_death_info.hpp"
#include "level/level_runtime_fixture.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/objects/sub_levels_level_controller.hpp"
#include "level_objects/teleports/teleport_point.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "progression/markers_manager.hpp"
#include "windows/death_windows.hpp"
#include "world_map/model/i_death_pointer_map.hpp"
#include "world_map/ui/death_pointer_controller.hpp"

namespace Testing {
namespace {

using WorldMap::DeathPointerController;
using WorldMap::LocationType;

// The map's side: a holder with a marker point for each listed location;
// it writes down the locations it marked.
class FakeMap : public WorldMap::IDeathPointerMap {
public:
    bool TryEnableDeathView(LocationType location, Engine::Transform*& markerPoint) override {
        for (auto& [type, point] : holders)
            if (type == location) {
                marked.push_back(location);
                markerPoint = point.Get();
                return true;
            }
        return false;
    }
    std::vector<std::pair<LocationType, Engine::Ref<Engine::Transform>>> holders;
    std::vector<LocationType> marked;
};

void SetDeathLevel(const std::string& levelKey) {
    Core::PlayerDeathInfo record;
    record.deathLevelKey = levelKey;
    Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(record);
}

int ArrowCalls() {
    int count = 0;
    for (const std::string& call : Progression::MarkersManager::Calls())
        if (call.rfind("arrows lost_backpack", 0) == 0) ++count;
    return count;
}

class DeathPointerTest : public LevelRuntimeTest {
protected:
    void SetUp() override {
        LevelRuntimeTest::SetUp();
        // The shop's current level is shop_01; hospital_01 comes after it.
        SetLocation(false, false, {"shop_01", "hospital_01"});
        shopMarker = Engine::GameObject::Create("ShopMarker")->transform();
        map.holders.emplace_back(LocationType::Shop, Engine::Ref<Engine::Transform>(shopMarker));
    }
    DeathPointerController& Pointer() { return *DeathPointerController::Instance(); }
    Windows::DeathPointerWindow* OpenPointerWindow() {
        return windows->ShowWindowWithInfo<Windows::DeathPointerWindow>(
            std::make_shared<Windows::BasePointerWindowInfo>(nullptr));
    }

    // shop_01 with two doors into its cellar and one to the hospital.
    std::vector<LevelObjects::TeleportPoint*> MakeShopWithCellarDoors() {
        level->levelKey = "shop_01";
        auto* objects = Place("Objects")->AddComponent<Level::LevelObjectsController>();
        auto* subLevels = Place("SubLevels")->AddComponent<Level::SubLevelsLevelController>();
        level->levelControllers.emplace_back(objects);
        level->levelControllers.emplace_back(subLevels);
        std::vector<LevelObjects::TeleportPoint*> cellarDoors;
        for (const auto& [key, target] : std::vector<std::pair<std::string, std::string>>{
                 {"door_a", "shop_01_cellar"}, {"door_h", "hospital_01"}, {"door_b", "shop_01_cellar"}}) {
            auto* point = Place(key)->AddComponent<LevelObjects::TeleportPoint>();
            point->saveKey = key;
            objects->teleportPoints.emplace_back(point);
            Level::SubLevelTeleportPointsInfo entry;
            entry.targetLevelLink.levelKey = target;
            entry.teleportPoint = point;
            subLevels->subLevelTeleportPointsInfos.push_back(entry);
            if (target == "shop_01_cellar") cellarDoors.push_back(point);
        }
        return cellarDoors;
    }
    Engine::GameObject* Place(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(level->transform());
        return object;
    }

    FakeMap map;
    Engine::Transform* shopMarker = nullptr;
};

// ---- the map

TEST_F(DeathPointerTest, TheMapMarksADeathInTheLocationsCurrentLevelOrItsSubLevel) {
    struct Case {
        const char* deathLevel;
        bool isMarked;
    };
    const Case cases[] = {
        {"", false},               // no lost backpack
        {"shop_01", true},         // the location's current level
        {"shop_01_cellar", true},  // a sub-level of it
        {"hospital_01", false},    // a level the location has not reached
        {"no_such_level", false},  // in no location
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deathLevel);
        map.marked.clear();
        SetDeathLevel(c.deathLevel);
        Pointer().TryShowPointer(map);
        EXPECT_EQ(Pointer().IsShowPointer(), c.isMarked);
        EXPECT_EQ(map.marked, c.isMarked ? std::vector<LocationType>{LocationType::Shop} : std::vector<LocationType>{});
        EXPECT_EQ(Pointer().Targets(),
                  c.isMarked ? std::vector<Engine::Transform*>{shopMarker} : std::vector<Engine::Transform*>{});
        EXPECT_FALSE(Pointer().IsLostBackpackOnSubLevel());
    }
}

TEST_F(DeathPointerTest, ADeathLocationWithoutAHolderOnTheMapShowsNoPointer) {
    map.holders.clear();
    SetDeathLevel("shop_01");
    Pointer().TryShowPointer(map);
    EXPECT_FALSE(Pointer().IsShowPointer());
    EXPECT_TRUE(Pointer().Targets().empty());
}

TEST_F(DeathPointerTest, ThePointerWindowAimsAtTheTargetsEachFrameAndAtNoneWhenTheyGo) {
    Windows::DeathPointerWindow* window = OpenPointerWindow();
    ASSERT_NE(window, nullptr);
    SetDeathLevel("shop_01_cellar");
    Pointer().TryShowPointer(map);
    StepFrames(1);
    EXPECT_EQ(window->Aims(), std::vector<Engine::Transform*>{shopMarker});

    // The backpack was emptied: the next request finds no record, and the
    // next frame clears the aims.
    SetDeathLevel("");
    Pointer().TryShowPointer(map);
    StepFrames(1);
    EXPECT_TRUE(window->Aims().empty());

    // A destroyed target is skipped.
    SetDeathLevel("shop_01");
    Pointer().TryShowPointer(map);
    StepFrames(1);
    EXPECT_EQ(window->Aims().size(), 1u);
    Engine::DestroyImmediate(shopMarker->gameObject());
    StepFrames(1);
    EXPECT_TRUE(window->Aims().empty());
    EXPECT_TRUE(Pointer().Targets().empty());
}

TEST_F(DeathPointerTest, APointerOpenedBeforeItsWindowFindsTheWindowLater) {
    SetDeathLevel("shop_01");
    Pointer().TryShowPointer(map);
    StepFrames(1);
    Windows::DeathPointerWindow* window = OpenPointerWindow();
    ASSERT_NE(window, nullptr);
    StepFrames(1);
    EXPECT_EQ(window->Aims(), std::vector<Engine::Transform*>{shopMarker});
}

// The window goes (with its scene's windows) before the pointer: the next
// frames aim at nothing and a window opened again is found.
TEST_F(DeathPointerTest, ThePointerOutlivesItsWindowAndFindsTheNextOne) {
    Windows::DeathPointerWindow* window = OpenPointerWindow();
    ASSERT_NE(window, nullptr);
    SetDeathLevel("shop_01");
    Pointer().TryShowPointer(map);
    StepFrames(1);
    Engine::DestroyImmediate(window->gameObject());
    StepFrames(2);
    Windows::DeathPointerWindow* again = OpenPointerWindow();
    ASSERT_NE(again, nullptr);
    StepFrames(1);
    EXPECT_EQ(again->Aims(), std::vector<Engine::Transform*>{shopMarker});
}

// ---- a level

TEST_F(DeathPointerTest, TheParentLevelPutsArrowsOnEveryDoorIntoTheSubLevelOfTheDeath) {
    const std::vector<LevelObjects::TeleportPoint*> doors = MakeShopWithCellarDoors();
    SetDeathLevel("shop_01_cellar");
    Start();
    Windows::DeathPointerWindow* window = OpenWindow<Windows::DeathPointerWindow>();
    ASSERT_NE(window, nullptr) << "the level opens the window first";
    ASSERT_TRUE(DeathPointerController::IsInstanceExist()) << "the level asks for the pointer";
    EXPECT_TRUE(Pointer().IsLostBackpackOnSubLevel());
    EXPECT_FALSE(Pointer().IsShowPointer());
    EXPECT_EQ(Pointer().Targets(), (std::vector<Engine::Transform*>{doors[0]->transform(), doors[1]->transform()}));
    EXPECT_TRUE(Progression::MarkersManager::IsRegistered("lost_backpack"));
    EXPECT_EQ(ArrowCalls(), 2);
    const std::vector<std::string>& calls = Progression::MarkersManager::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "register lost_backpack 50 always on"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "arrows lost_backpack direction on static on"), calls.end());
    StepFrames(2);
    EXPECT_TRUE(window->Aims().empty()) << "the arrows stand in for the window";

    // The scene goes, and its pointer with it.
    Engine::DestroyImmediate(Pointer().gameObject());
    EXPECT_FALSE(Progression::MarkersManager::IsRegistered("lost_backpack"));
}

TEST_F(DeathPointerTest, ALevelMarksNothingWithoutADeathInOneOfItsSubLevels) {
    struct Case {
        const char* deathLevel;
        const char* why;
        int backpackArrows;  // the lost backpack's own, where it lies
    };
    const Case cases[] = {
        {"", "no record", 0},
        {"shop_01", "the backpack lies in the loaded level itself", 1},
        {"hospital_01", "a door leads there, but it is no sub-level", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        MakeShopWithCellarDoors();
        SetDeathLevel(c.deathLevel);
        Start();
        ASSERT_TRUE(DeathPointerController::IsInstanceExist());
        EXPECT_FALSE(Pointer().IsLostBackpackOnSubLevel());
        EXPECT_TRUE(Pointer().Targets().empty());
        EXPECT_EQ(ArrowCalls(), c.backpackArrows);
        TearDown();
    }
}

TEST_F(DeathPointerTest, ASubLevelDeathWithoutDoorsIntoItMarksNothing) {
    // A parent level that has no sub-levels controller.
    level->levelKey = "shop_01";
    SetDeathLevel("shop_01_cellar");
    Start();
    EXPECT_FALSE(Pointer().IsLostBackpackOnSubLevel());
    EXPECT_FALSE(Progression::MarkersManager::IsRegistered("lost_backpack"));
    Pointer().TryShowPointer(static_cast<Level::Level*>(nullptr));
    EXPECT_TRUE(Pointer().Targets().empty());
}

TEST_F(DeathPointerTest, ANewRequestInTheParentLevelRegistersTheArrowsOnce) {
    MakeShopWithCellarDoors();
    SetDeathLevel("shop_01_cellar");
    Start();
    SetDeathLevel("");
    Pointer().TryShowPointer(level.Get());
    EXPECT_FALSE(Pointer().IsLostBackpackOnSubLevel());
    EXPECT_FALSE(Progression::MarkersManager::IsRegistered("lost_backpack"))
        << "a request that finds no death takes the arrows off";
}

}  // namespace
}  // namespace Testing
