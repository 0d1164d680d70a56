// The objects controller's check-point handler in a running level: a pass
// is written to the level's record and moves the respawn point, a passed
// point is restored switched off, and after a refused revive the reload
// starts the player at the check point.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/level_runtime_fixture.hpp"
#include "level/model/enabled_object_saved_data.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/interactive/check_point.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "units/respawn_unit_component.hpp"

namespace Testing {
namespace {

using LevelObjects::CheckPoint;

class LevelObjectHandlersTest : public LevelRuntimeTest {
protected:
    void SetUp() override {
        LevelRuntimeTest::SetUp();
        hero->Add<Units::RespawnUnitComponent>();
        characterCollider = hero->gameObject->AddComponent<Engine::BoxCollider>();
        AddObjectsController();
    }
    void AddObjectsController() {
        objects = Place("Objects", {})->AddComponent<Level::LevelObjectsController>();
        level->levelControllers.emplace_back(objects);
    }
    Engine::GameObject* Place(const std::string& name, glm::vec3 at) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(level->transform());
        object->transform()->SetPosition(at);
        return object;
    }
    // A check point with its trigger and its spawn point at `spawn`.
    CheckPoint* AddCheckPoint(const std::string& key, glm::vec3 spawn) {
        Engine::GameObject* object = Place(key, spawn + glm::vec3(0, 0, -2));
        auto* trigger = object->AddComponent<Engine::BoxCollider>();
        trigger->isTrigger = true;
        Engine::GameObject* point = Engine::GameObject::Create("Spawn");
        point->transform()->SetParent(object->transform());
        point->transform()->SetPosition(spawn);
        auto* checkPoint = object->AddComponent<CheckPoint>();
        checkPoint->saveKey = key;
        checkPoint->spawnPoint = point->transform();
        checkPoint->FillColliders();
        objects->checkPoints.emplace_back(checkPoint);
        return checkPoint;
    }
    std::shared_ptr<Level::EnabledObjectSavedData> CheckPointRecord(const CheckPoint& checkPoint) {
        return Saver().GetLevelSaveData()->GetData<Level::EnabledObjectSavedData>(checkPoint, false);
    }

    Level::LevelObjectsController* objects = nullptr;
    Engine::Collider* characterCollider = nullptr;
};

TEST_F(LevelObjectHandlersTest, APassIsSavedAndMovesTheRespawnPoint) {
    CheckPoint* first = AddCheckPoint("cp_1", {10, 0, 10});
    CheckPoint* second = AddCheckPoint("cp_2", {20, 0, 10});
    Start();
    ASSERT_NE(objects->GetCheckPointObjectsHelper(), nullptr);
    EXPECT_EQ(objects->CheckPointSpawnPosition("cp_2"), glm::vec3(20, 0, 10));
    EXPECT_EQ(objects->CheckPointSpawnPosition("cp_9"), std::nullopt);

    first->OnTriggerEnter(characterCollider);
    ASSERT_NE(Stored(), nullptr) << "the pass saves the level";
    EXPECT_EQ(Stored()->checkPointSaveKey, "cp_1");
    auto record = CheckPointRecord(*first);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->isEnabled);
    EXPECT_EQ(CheckPointRecord(*second), nullptr) << "an unpassed point has no record";

    second->OnTriggerEnter(characterCollider);
    EXPECT_EQ(Stored()->checkPointSaveKey, "cp_2");
}

// A pass, a death with the map locked and a refused revive, then the game
// scene again: a new level of the same key and a new player, with or
// without a respawn component. The reload starts the player at the check
// point either way.
class CheckPointReloadTest : public LevelObjectHandlersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CheckPointReloadTest, AfterARefusedReviveTheReloadStartsThePlayerAtThePassedCheckPoint) {
    const bool respawns = GetParam();
    UnlockMap(false);
    Engine::DestroyImmediate(windows->gameObject());
    CheckPoint* checkPoint = AddCheckPoint("cp_1", {10, 0, 10});
    Start();
    EXPECT_EQ(Character().Position(), glm::vec3(3, 0, 4)) << "the start point";
    checkPoint->OnTriggerEnter(characterCollider);
    Character().OnUnitKilled.Raise(&Character(), nullptr);
    ASSERT_EQ(events.lines, std::vector<std::string>{"reload"});

    Engine::DestroyImmediate(level->gameObject());
    hero = std::make_unique<UnitBuilder<Units::MainCharacter>>("Hero", false);
    hero->Add<Units::DamageableUnitComponent>()->shouldPlayHitAnimation = false;
    hero->Add<Units::DeathUnitComponent>();
    if (respawns) hero->Add<Units::RespawnUnitComponent>();
    characterCollider = hero->gameObject->AddComponent<Engine::BoxCollider>();
    level = MakeLevel();
    AddObjectsController();
    CheckPoint* again = AddCheckPoint("cp_1", {10, 0, 10});
    int passes = 0;
    auto passed = again->OnCheckPointPassed.Subscribe([&](CheckPoint*) { ++passes; });
    Start();
    EXPECT_EQ(Character().Position(), glm::vec3(10, 0, 10));
    if (respawns) {
        EXPECT_EQ(Character().GetUnitComponent<Units::RespawnUnitComponent>()->RespawnPosition, glm::vec3(10, 0, 10));
    }
    EXPECT_FALSE(again->colliders.front()->enabled()) << "restored as passed";
    again->OnTriggerEnter(characterCollider);
    EXPECT_EQ(passes, 0);
}

INSTANTIATE_TEST_SUITE_P(RespawnComponent, CheckPointReloadTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithRespawnComponent" : "WithoutRespawnComponent";
                         });

}  // namespace
}  // namespace Testing
