// shop_01's scripted events driven as a mission drives them: a fixture
// mission, filled by its connector with the level's events, starts them
// with InvokeEvent. The back room's door slides open, the mission zombie
// walks to its point on the navigation mesh, a crate is spawned, and the
// mark completes when the player steps on it. On the player base, a
// building added after the start gets its remote change.
#include <gtest/gtest.h>

#include <cstdio>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "base/player_base_upgradable_object_unit_component.hpp"
#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/sample_level_test.hpp"
#include "level/events/object_events.hpp"
#include "level/events/trigger_point_event.hpp"
#include "level/events/unit_events.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/objects/level_base_links_controller.hpp"
#include "missions/model/i_mission.hpp"
#include "missions/model/i_mission_connector.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/enemy.hpp"
#include "units/level_object.hpp"
#include "units/unit_test_support.hpp"

namespace {

// A mission that starts its events as missions do (InvokeEvent each) and
// follows the completion of its callback events.
class EventsMission : public Missions::IMission {
public:
    // Held by Ref, so an event destroyed between filling and starting is passed over by Start.
    std::vector<Engine::Ref<Level::GameEvent>> startEvents;
    int completedCallbacks = 0;

    // A clone starts with no events and a count of zero: the list comes from a connector and is
    // not copied.
    std::shared_ptr<Missions::IMission> Clone() const override { return std::make_shared<EventsMission>(); }
    void Start() {
        for (const auto& event : startEvents) {
            Level::GameEvent* alive = event.Get();
            if (alive == nullptr) continue;
            // Subscribes before the invoke, so a completion raised during InvokeEvent itself would
            // still be counted. Events of other kinds have no completion and are only invoked.
            if (auto* callback = dynamic_cast<Level::CallbackEvent*>(alive))
                tokens_.push_back(callback->OnCompleted().Subscribe([this] { ++completedCallbacks; }));
            alive->InvokeEvent();
        }
    }

private:
    // The subscribers capture a raw pointer to this mission, so their tokens are kept in it and go
    // when it goes. The mission must not be moved after Start.
    std::vector<Engine::Subscription> tokens_;
};

// Fills the mission with every scripted event of the level, in hierarchy
// order.
class LevelEventsConnector : public Missions::IMissionConnector {
public:
    // The level object is only pointed to, not owned, and has to be alive whenever FillMission is
    // called.
    explicit LevelEventsConnector(Engine::GameObject* levelObject) : levelObject_(levelObject) {}
    std::string KeyPrefix() const override { return "Level Events"; }
    void FillMission(Missions::IMission& mission) override {
        auto* events = dynamic_cast<EventsMission*>(&mission);
        // A mission of another type is left untouched instead of being treated as an error.
        if (events == nullptr) return;
        for (Level::GameEvent* event : levelObject_->GetComponentsInChildren<Level::GameEvent>(true))
            events->startEvents.emplace_back(event);
    }

private:
    Engine::GameObject* levelObject_;
};

// Returns the first transform with that name and null when there is none, so the names looked up
// here have to be unique within the level to be reliable.
Engine::Transform* Find(Engine::GameObject* root, const std::string& name) {
    for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true))
        if (t->gameObject()->name() == name) return t;
    return nullptr;
}

class ShopMissionEventsTest : public Testing::SampleLevelTest {};

TEST_F(ShopMissionEventsTest, AFixtureMissionStartsTheShopsEvents) {
    Engine::GameObject* root = level->gameObject();
    EventsMission mission;
    LevelEventsConnector(root).FillMission(mission);
    // One event each for the door, the walk, the crate and the mark. An event added to the level
    // changes this number.
    ASSERT_EQ(mission.startEvents.size(), 4u);

    Engine::Transform* door = Find(root, "DoorPanel");
    Engine::Transform* point = Find(root, "MissionZombiePoint");
    Engine::Transform* zombie = Find(root, "MissionZombie");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(point, nullptr);
    ASSERT_NE(zombie, nullptr);
    auto* mover = zombie->gameObject()->GetComponent<Behaviour::MoveByNavMeshComponent>();
    ASSERT_NE(mover, nullptr);
    // The door's place and the zombie's distance are taken before Start, because both change as
    // soon as the events run.
    const glm::vec3 doorStart = door->localPosition();
    const float zombieDistance = glm::length(zombie->position() - point->position());

    mission.Start();
    auto* mark = Find(root, "MissionMark")->gameObject()->GetComponent<Level::TriggerPointEvent>();
    ASSERT_NE(mark, nullptr);
    // A short step first, to catch the walk while it is under way. After the long step the mover
    // may have arrived and stopped.
    StepSeconds(0.1);
    EXPECT_TRUE(mark->IsArmed());
    EXPECT_TRUE(mover->IsMoveActive());
    EXPECT_FALSE(mover->IsSearchForEnemy());
    StepSeconds(4.0);

    EXPECT_LT(glm::length(door->localPosition() - (doorStart + glm::vec3(2, 0, 0))), 1e-3f);
    const float walked = glm::length(zombie->position() - point->position());
    std::printf("door at %.2f %.2f %.2f; zombie %.2f m from its point (was %.2f)\n", door->position().x,
                door->position().y, door->position().z, walked, zombieDistance);
    // The zombie need only come near its point, not stand on it. The next check rules out one that
    // began within a metre and never came closer.
    EXPECT_LT(walked, 1.0f);
    EXPECT_LT(walked, zombieDistance);
    Engine::Transform* spawnPoint = Find(root, "MissionSpawnPoint");
    int crates = 0;
    // A spawned crate is recognised by three things together: it has no parent, its name has the
    // clone suffix, and it lies at the spawn point.
    for (Engine::Transform* t : Engine::FindObjectsByType<Engine::Transform>(true))
        if (t->parent() == nullptr && t->gameObject()->name().find("(Clone)") != std::string::npos &&
            glm::length(t->position() - spawnPoint->position()) < 1e-3f)
            ++crates;
    EXPECT_EQ(crates, 1);

    // The player steps on the mark.
    EXPECT_EQ(mission.completedCallbacks, 0);
    // The player is moved through its rigidbody and frames are stepped, so here the entry comes
    // from the physics and not from a direct call to OnTriggerEnter.
    player->rigidbody->SetPosition(Find(root, "MissionMark")->position());
    StepFrames(3);
    EXPECT_EQ(mission.completedCallbacks, 1);
    EXPECT_FALSE(mark->IsArmed());
    EXPECT_FALSE(mark->isActive);
}

class BaseBuildingAddedTest : public Testing::PlatformTest {};

TEST_F(BaseBuildingAddedTest, ABuildingAddedAfterTheStartGetsItsRemoteChange) {
    // The remote change has to be in the config before the level is loaded and initialized. Its
    // part key is the one given to the building below.
    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.remote_change_level_objects = R"({"baseBuildingChangeInfos":[
            {"buildingPart":{"buildingType":20,"partKey":"gym_bench"},"localPosition":{"x":-6,"y":0,"z":9},
             "shouldRewriteRotation":true,"localRotation":{"x":0,"y":270,"z":0}}]})";
    });
    Level::Level* base = Level::AllLevelsSettings::LoadLevel("player_base");
    ASSERT_NE(base, nullptr);
    // The building does not exist yet, so nothing done at the start can have placed it. The checks
    // below must come from AddBuilding.
    base->Initialize(nullptr);
    auto* links = base->GetLevelController<Level::LevelBaseLinksController>();
    ASSERT_NE(links, nullptr);

    Testing::UnitBuilder<Units::LevelObject> gym("GymBench", false);
    auto* part = gym.Add<Base::PlayerBaseUpgradableObjectUnitComponent>();
    part->buildingType = Base::BuildingType::Gym;
    part->partLinkKey = "gym_bench";
    // The parent is set before the building is added, because the remote entry gives a position
    // local to the base.
    gym.gameObject->transform()->SetParent(base->transform());
    gym.gameObject->SetActive(true);
    links->AddBuilding(gym.unit);
    const Engine::Transform* t = gym.unit->transform();
    std::printf("added %s at %.2f %.2f %.2f, turned %.2f\n", gym.gameObject->name().c_str(), t->position().x,
                t->position().y, t->position().z, t->eulerAngles().y);
    EXPECT_LT(glm::length(t->localPosition() - glm::vec3(-6, 0, 9)), 1e-4f);
    // A yaw of 270 degrees turns +Z to -X, so this shows that the entry's rotation was applied
    // along with its position.
    EXPECT_LT(glm::length(t->forward() - glm::vec3(-1, 0, 0)), 1e-4f);
    EXPECT_EQ(links->GetFirstBuilding(Base::BuildingType::Gym), gym.unit);
    // The building is a child of the base and goes with it.
    Engine::DestroyImmediate(base->gameObject());
}

}  // namespace
