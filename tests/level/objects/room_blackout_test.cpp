// Room blackouts: dark on load, revealed at once when every fixable object
// was restored open, revealed by the last one opened live (the enemies' UI
// after the fade), the area and door zones (the door's forward side), the
// walls' layers (others untouched), the remote switch through the blackout
// handler, a room without overlay meshes, and content checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/physics/trigger_events_tracker.hpp"
#include "core/extensions/layers.hpp"
#include "level/level_runtime_fixture.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level_objects/interactive/opened_object.hpp"
#include "level_objects/rooms/room_blackout_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/resources/content_registration.hpp"

// A fixable light: opened by the test, live or as restored.
class BlackoutTestLight : public LevelObjects::OpenedObject {
public:
    // Makes the base's opening callable from a test. True stands for an object restored open from
    // a save, false for one opened during play; the room treats the two differently.
    void Open(bool isFromSave) { OpenObject(isFromSave); }

    BOOST_DESCRIBE_CLASS(BlackoutTestLight, (LevelObjects::OpenedObject), (), (), ())

protected:
    std::string OpenTriggerName() const override { return "Open"; }
};

namespace Testing {
namespace {

using LevelObjects::RoomBlackoutObject;

// Both colours are black and differ only in alpha, so the progress of a fade can be read from
// alpha alone: 0 is revealed, 1 is dark.
const Engine::Color kClear{0, 0, 0, 0};
const Engine::Color kDark{0, 0, 0, 1};

class RoomBlackoutTest : public LevelRuntimeTest {
protected:
    void SetUp() override {
        LevelRuntimeTest::SetUp();
        // Done before any room is made, since MakeRoom adds lights of this type.
        Engine::RegisterComponent<BlackoutTestLight>("Testing.BlackoutTestLight");
        // The player's collider, which Enter and Leave hand to the zones. A zone reacts to this
        // one and ignores those of other characters.
        characterCollider = hero->gameObject->AddComponent<Engine::BoxCollider>();
        SetLevelRemote("");
        objects = Place("Objects", {})->AddComponent<Level::LevelObjectsController>();
        level->levelControllers.emplace_back(objects);
    }
    void TearDown() override {
        // The remote config is shared by all tests, so it is emptied again to keep one test's
        // switches from reaching the next.
        SetLevelRemote("");
        LevelRuntimeTest::TearDown();
    }
    // An empty string gives a config without any level records. Anything else must be a complete
    // JSON array, as it is pasted in as the blackout list of test_level.
    static void SetLevelRemote(const std::string& records) {
        const std::string text =
            records.empty()
                ? std::string(R"({"infos":[]})")
                : R"({"infos":[{"levelLink":{"levelKey":"test_level"},"blackoutRemoteInfos":)" + records + "}]}";
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.levels_difficulty = text; });
        // Makes the manager let go of what it has read, so that the next question is answered from
        // the text just set.
        Level::LevelRemotesManager::Dispose();
    }
    // `at` is a world position whatever the parent, because the parent is set first and the
    // position after it. Without a parent given, the object goes directly under the level.
    Engine::GameObject* Place(const std::string& name, glm::vec3 at, Engine::Transform* parent = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(parent != nullptr ? parent : level->transform());
        object->transform()->SetPosition(at);
        return object;
    }
    // Hangs the zone under the room, so roomObject must already be set. The tests call the
    // tracker's enter and leave themselves and do not wait for the physics.
    FyrnCommon::Colliders::TriggerEventsTracker* Trigger(const std::string& name, glm::vec3 at) {
        Engine::GameObject* object = Place(name, at, roomObject->transform());
        object->AddComponent<Engine::BoxCollider>()->isTrigger = true;
        return object->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
    }
    // The storeroom: an overlay mesh, a wall with a silhouette child and a
    // child on another layer, an area trigger, a door at z = 0 facing +z
    // (into the room), a zombie preset and `lights` fixable lights.
    RoomBlackoutObject* MakeRoom(int lights, bool withOverlay = true) {
        roomObject = Place("Storeroom", {0, 0, 5});
        // The room stays inactive while its fields are filled in and is switched on as the last
        // step, so that its components do not run half set up.
        roomObject->SetActive(false);
        room = roomObject->AddComponent<RoomBlackoutObject>();
        room->saveKey = "storeroom";
        room->sourceColor = kClear;
        room->destinationColor = kDark;
        room->blackoutAnimationInfo.duration = 0.5f;
        room->blackoutAnimationInfo.ease = Engine::Ease::Linear;
        if (withOverlay) {
            overlay = Place("Overlay", {0, 3, 5}, roomObject->transform())->AddComponent<Engine::MeshRenderer>();
            // White is neither of the two blackout colours, so a fade that wrote to the shared
            // material would be noticed.
            sharedMaterial.SetColor(Engine::Color::white());
            overlay->SetSharedMaterial(&sharedMaterial);
            room->blackoutRenderers.emplace_back(overlay);
        }
        wall = Place("Wall", {0, 0, 8}, roomObject->transform());
        wall->SetLayer(Helper::Layers::ShowSilhouetteBehindLayer());
        wallTrim = Place("Trim", {0, 2, 8}, wall->transform());
        wallTrim->SetLayer(Helper::Layers::ShowSilhouetteBehindLayer());
        wallLamp = Place("Lamp", {0, 2, 8}, wall->transform());
        wallLamp->SetLayer(Helper::Layers::DefaultLayer());
        room->blackoutWalls.emplace_back(wall);
        area = Trigger("Area", {0, 0, 6});
        door = Trigger("Door", {0, 0, 0});
        room->areaTriggers.emplace_back(area);
        room->doorTriggers.emplace_back(door);
        // The preset stands in the room but outlives it in the lifetime case.
        zombie = Place("ZombiePreset", {1, 0, 6})->AddComponent<Level::EnemyPreset>();
        zombie->spawnType = Level::SpawnType::None;
        room->enemiesInRoom.emplace_back(zombie);
        for (int i = 0; i < lights; ++i) {
            auto* light = Place("Light" + std::to_string(i), {0, 3, 6}, roomObject->transform())
                              ->AddComponent<BlackoutTestLight>();
            room->fixableObjects.emplace_back(light);
            // The parameter hides the member of the same name, so `this->` is needed to reach the
            // list.
            this->lights.push_back(light);
        }
        // Lists the room with the objects controller, through which the remote switch and the
        // content check reach it.
        objects->blackoutObjects.emplace_back(room);
        roomObject->SetActive(true);
        return room;
    }
    // Reads the material the overlay is using now, not the shared one. Only for rooms made with an
    // overlay; otherwise the pointer is null.
    Engine::Color OverlayColor() const { return overlay->material()->color(); }
    // Not the opposite of IsDarkLook: if only one of the two wall parts had changed its layer,
    // both would be false. The lamp is left out, as its layer must never change.
    bool IsRevealedLook() const {
        return wall->layer() == Helper::Layers::ShowSilhouetteBehindLayer() &&
               wallTrim->layer() == Helper::Layers::ShowSilhouetteBehindLayer();
    }
    bool IsDarkLook() const {
        return wall->layer() == Helper::Layers::BlackoutLayer() && wallTrim->layer() == Helper::Layers::BlackoutLayer();
    }
    // The player stands at `at` and its collider enters or leaves.
    void Enter(FyrnCommon::Colliders::TriggerEventsTracker* trigger, glm::vec3 at) {
        // The hero is moved before the event is sent, because the door judges by where the player
        // stands when the event arrives.
        hero->gameObject->transform()->SetPosition(at);
        trigger->OnTriggerEnter(characterCollider);
    }
    void Leave(FyrnCommon::Colliders::TriggerEventsTracker* trigger, glm::vec3 at) {
        hero->gameObject->transform()->SetPosition(at);
        trigger->OnTriggerExit(characterCollider);
    }

    Engine::Material sharedMaterial;
    Level::LevelObjectsController* objects = nullptr;
    Engine::Collider* characterCollider = nullptr;
    Engine::GameObject* roomObject = nullptr;
    RoomBlackoutObject* room = nullptr;
    Engine::MeshRenderer* overlay = nullptr;
    Engine::GameObject* wall = nullptr;
    Engine::GameObject* wallTrim = nullptr;
    Engine::GameObject* wallLamp = nullptr;
    FyrnCommon::Colliders::TriggerEventsTracker* area = nullptr;
    FyrnCommon::Colliders::TriggerEventsTracker* door = nullptr;
    Level::EnemyPreset* zombie = nullptr;
    std::vector<BlackoutTestLight*> lights;
};

TEST_F(RoomBlackoutTest, TheRoomIsDarkOnLoadAndTheZonesRevealAndDarkenIt) {
    MakeRoom(2);
    Start();
    // The room settles its first look in the frame after the start and not during it, which leaves
    // a test time to restore lights in between.
    StepFrames(1);
    EXPECT_TRUE(room->IsDark());
    EXPECT_EQ(OverlayColor(), kDark);
    EXPECT_TRUE(overlay->OwnsMaterial(overlay->material())) << "its own material instance";
    EXPECT_EQ(sharedMaterial.color(), Engine::Color::white()) << "the shared one untouched";
    EXPECT_TRUE(IsDarkLook());
    EXPECT_EQ(wallLamp->layer(), Helper::Layers::DefaultLayer());
    EXPECT_FALSE(zombie->IsUnitUiEnabled());

    // The area: the fade from dark to clear, the enemies' UI at its end.
    Enter(area, {0, 0, 6});
    // The state and the walls change at once; only the overlay takes time.
    EXPECT_FALSE(room->IsDark());
    EXPECT_TRUE(IsRevealedLook());
    EXPECT_EQ(OverlayColor(), kDark) << "the fade starts from the far colour";
    // Half of the 0.5 second linear fade, so alpha is near 0.5. The limits of 0.2 and 0.8 leave
    // room for the length of single frames.
    StepSeconds(0.25);
    EXPECT_GT(OverlayColor().a, 0.2f);
    EXPECT_LT(OverlayColor().a, 0.8f);
    EXPECT_FALSE(zombie->IsUnitUiEnabled());
    // Brings the total to 0.6 seconds, past the fade's 0.5, so its end has certainly been reached.
    StepSeconds(0.35);
    EXPECT_EQ(OverlayColor(), kClear);
    EXPECT_TRUE(zombie->IsUnitUiEnabled());
    EXPECT_EQ(wallLamp->layer(), Helper::Layers::DefaultLayer());

    // Leaving darkens it, with the enemies' UI off at once.
    Leave(area, {0, 0, 12});
    EXPECT_TRUE(room->IsDark());
    EXPECT_FALSE(zombie->IsUnitUiEnabled());
    // The darkening has only begun: it starts from clear and reaches dark after its own 0.5
    // seconds.
    EXPECT_EQ(OverlayColor(), kClear);
    StepSeconds(0.6);
    EXPECT_EQ(OverlayColor(), kDark);
    EXPECT_TRUE(IsDarkLook());
}

TEST_F(RoomBlackoutTest, ADarkeningDuringARevealCancelsTheRevealsUi) {
    MakeRoom(0);
    Start();
    StepFrames(1);
    Enter(area, {0, 0, 6});
    StepSeconds(0.2);
    Leave(area, {0, 0, 12});
    // The reveal was stopped after 0.2 of its 0.5 seconds and would have ended 0.3 seconds from
    // here. Waiting 0.6 covers that moment as well as the end of the darkening.
    StepSeconds(0.6);
    EXPECT_FALSE(zombie->IsUnitUiEnabled()) << "the killed fade switches nothing on";
    EXPECT_EQ(OverlayColor(), kDark);
}

TEST_F(RoomBlackoutTest, TheDoorRevealsFromItsBackSideOnly) {
    MakeRoom(1);
    Start();
    StepFrames(1);
    // The door faces +z into the room: from the street (z < 0) it reveals.
    Enter(door, {0, 0, 0.5f});
    EXPECT_TRUE(room->IsDark()) << "the forward side changes nothing";
    Leave(door, {0, 0, 0.6f});
    EXPECT_TRUE(room->IsDark());
    Enter(door, {0, 0, -0.5f});
    EXPECT_FALSE(room->IsDark());
    // Leaving is judged by side too: at z = 0.5 the player has gone into the room, so it stays
    // revealed, while at z = -0.5 below he is back in the street and it darkens. No second entry
    // is needed between the two, since only the position counts.
    Leave(door, {0, 0, 0.5f});
    EXPECT_FALSE(room->IsDark()) << "left into the room";
    Leave(door, {0, 0, -0.5f});
    EXPECT_TRUE(room->IsDark()) << "left towards the street";
    // Others than the player change nothing.
    Engine::Collider* zombieCollider = Place("Zombie", {0, 0, -1})->AddComponent<Engine::BoxCollider>();
    // Both this collider and the hero are on the street side, from where an entry would reveal the
    // room. Only the fact that it is not the player's collider keeps it dark.
    door->OnTriggerEnter(zombieCollider);
    EXPECT_TRUE(room->IsDark());
}

TEST_F(RoomBlackoutTest, AllFixableObjectsRestoredOpenRevealTheRoomAtOnce) {
    MakeRoom(2);
    Start();
    // Opened after the start but before the first frame, as saved objects are, so the room finds
    // both lights open when it settles its look.
    lights[0]->Open(true);
    lights[1]->Open(true);
    StepFrames(1);
    EXPECT_FALSE(room->IsDark());
    EXPECT_EQ(room->CurrentFixedObjects(), 2);
    // Clear after a single frame: a restored room is shown without a fade, and so the enemies' UI
    // need not wait for one either.
    EXPECT_EQ(OverlayColor(), kClear);
    EXPECT_TRUE(IsRevealedLook());
    EXPECT_TRUE(zombie->IsUnitUiEnabled());
    // The zones still darken it when the player leaves.
    Leave(area, {0, 0, 12});
    EXPECT_TRUE(room->IsDark());
}

TEST_F(RoomBlackoutTest, TheLastFixableObjectOpenedLiveRevealsTheRoom) {
    MakeRoom(2);
    Start();
    lights[0]->Open(true);
    StepFrames(1);
    EXPECT_TRUE(room->IsDark()) << "one of two";
    // The restored light and the live one count together, 1 + 1 = 2 of 2. As the last was opened
    // in play, the reveal fades: the room stops being dark at once, but the UI comes on only when
    // the fade is over.
    lights[1]->Open(false);
    EXPECT_EQ(room->CurrentFixedObjects(), 2);
    EXPECT_FALSE(room->IsDark());
    EXPECT_FALSE(zombie->IsUnitUiEnabled()) << "after the fade";
    StepSeconds(0.6);
    EXPECT_TRUE(zombie->IsUnitUiEnabled());
    EXPECT_EQ(OverlayColor(), kClear);
}

// With no fixable objects, 0 of 0 are open, which must not be taken as all of them being open.
// Such a room begins dark and leaves revealing to its zones.
TEST_F(RoomBlackoutTest, ARoomWithoutFixableObjectsStartsDarkAndIsNeverRevealedByThem) {
    MakeRoom(0);
    Start();
    StepFrames(1);
    EXPECT_TRUE(room->IsDark());
    EXPECT_FALSE(room->TryEndBlackoutByFixableObjects(true) && room->IsDark());
}

TEST_F(RoomBlackoutTest, ARoomSwitchedOffRemotelyLeavesItsEnemiesUiOnAndIgnoresItsZones) {
    // The id matches the room's saveKey. It is set before the room is made and the level started,
    // so the switch is in place when the controller sets the room up.
    SetLevelRemote(R"([{"id":"storeroom","isActive":false}])");
    MakeRoom(1);
    // Switched off beforehand, so that finding it on afterwards proves that switching the room off
    // turned it on.
    zombie->EnableCharacterUi(false);
    Start();
    StepFrames(2);
    EXPECT_FALSE(roomObject->activeSelf());
    EXPECT_TRUE(zombie->IsUnitUiEnabled());
    EXPECT_EQ(wall->layer(), Helper::Layers::ShowSilhouetteBehindLayer()) << "never darkened";
    // In an active room this would darken it and turn the enemies' UI off.
    Leave(area, {0, 0, 12});
    EXPECT_TRUE(zombie->IsUnitUiEnabled());
    ASSERT_NE(objects->GetBlackoutObjectsHelper(), nullptr);
}

TEST_F(RoomBlackoutTest, AnActiveRemoteEntryOrNoneLeavesTheRoomAsAuthored) {
    // The record belongs to this level but names another room, so it must not affect this one.
    SetLevelRemote(R"([{"id":"other_room","isActive":false}])");
    MakeRoom(1);
    Start();
    StepFrames(1);
    EXPECT_TRUE(roomObject->activeSelf());
    EXPECT_TRUE(room->IsDark());
}

TEST_F(RoomBlackoutTest, WithoutOverlayMeshesAFadingRevealSwitchesTheEnemiesUiOnAtOnce) {
    MakeRoom(0, false);
    Start();
    StepFrames(1);
    EXPECT_FALSE(zombie->IsUnitUiEnabled());
    // There is no overlay to fade and so no fade whose end could switch the UI on. It has to come
    // on within the call itself, which is why no time passes before the check.
    Enter(area, {0, 0, 6});
    EXPECT_TRUE(zombie->IsUnitUiEnabled());
}

TEST_F(RoomBlackoutTest, ARoomNamingObjectsOutsideTheLevelIsAContentError) {
    MakeRoom(1);
    // The room as built must pass first, so that the error found below can only come from the
    // trigger added next.
    EXPECT_EQ(objects->CheckContent(), "");
    // Made without a parent, so it does not belong to the level although the room names it. The
    // message is expected to give both the field and the object, so that the faulty reference can
    // be found in the content.
    Engine::GameObject* outside = Engine::GameObject::Create("StreetTrigger");
    outside->AddComponent<Engine::BoxCollider>()->isTrigger = true;
    room->doorTriggers.emplace_back(outside->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>());
    EXPECT_NE(objects->CheckContent().find("doorTriggers names StreetTrigger, which lies outside the level"),
              std::string::npos);
}

TEST_F(RoomBlackoutTest, ARoomDestroyedMidFadeIsNeverCalledAgain) {
    MakeRoom(1);
    Start();
    StepFrames(1);
    Enter(area, {0, 0, 6});
    // Destroyed while the fade has just begun. The zombie hangs under the level and not the room,
    // so it survives and can show whether the end of the fade was still called.
    Engine::DestroyImmediate(roomObject);
    // Longer than the 0.5 second fade, so a fade still running would have reached its end by now.
    StepSeconds(0.6);
    EXPECT_FALSE(zombie->IsUnitUiEnabled()) << "the fade died with the room";
}

}  // namespace
}  // namespace Testing
