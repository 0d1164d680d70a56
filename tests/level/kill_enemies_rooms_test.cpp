// The kill-enemies rooms in a running level with their handler: entering,
// the last target killed, the completion's show under the lock, a death
// with a revive and with a refusal, a room restored in progress or
// completed, a room without targets, a room destroyed during its show; and
// the fixable objects' handler: the active list, the percent and keys, the
// saved lock indexes in the order opened, and a permanent repair that
// outlives the per-visit record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/level_runtime_fixture.hpp"
#include "level/model/base_save_data.hpp"
#include "level/model/fixable_object_remote_info.hpp"
#include "level/model/kill_enemies_room_saved_data.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/model/level_save_data.hpp"
#include "level/model/permanent_level_save_data.hpp"
#include "level/objects/fixable_objects_helper.hpp"
#include "level/objects/kill_enemies_rooms_helper.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/interactive/lockable_object_controller.hpp"
#include "level_objects/interactive/object_tweens.hpp"
#include "level_objects/interactive/permanent_fixable_object.hpp"
#include "level_objects/rooms/kill_enemies_room.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/tween_animation.hpp"
#include "units/player_entrance_checker.hpp"

namespace Testing {
namespace {

using LevelObjects::KillEnemiesRoom;

// Makes the base's protected Unlock callable from a test, so a lock can be opened as if by play,
// without forcing it.
class RoomLock : public LevelObjects::LockableObjectController {
public:
    void Open() { Unlock(false); }
};

class LevelObjectsHandlersTest : public LevelRuntimeTest {
protected:
    void SetUp() override {
        LevelRuntimeTest::SetUp();
        // Changes of the update lock go into the same log as the rooms' events, so a test can
        // compare the order of the two kinds in one list.
        lockSubscription = Core::UpdateManager::OnCanUpdateChange().Subscribe([this](bool canUpdate) {
            if (isWatchingLocks) log.push_back(canUpdate ? "unlocked" : "locked");
        });
    }
    void TearDown() override {
        // Dropped before the base takes the level down, so that lock changes made while it does so
        // are no longer logged.
        lockSubscription = {};
        LevelRuntimeTest::TearDown();
    }
    // Everything placed becomes a child of the level and is destroyed with it. The position is set
    // after the parent, so `at` is the place in the world.
    Engine::GameObject* Place(const std::string& name, glm::vec3 at = {}) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(level->transform());
        object->transform()->SetPosition(at);
        return object;
    }
    Level::LevelObjectsController* Objects() {
        // Made on first use and then kept. A test that replaces the level has to set `objects`
        // back to null, or this would return the controller destroyed with the old level.
        if (objects == nullptr) {
            objects = Place("Objects")->AddComponent<Level::LevelObjectsController>();
            // The level must know the controller before Start, so the rooms and objects of a test
            // are added first and the level is started afterwards.
            level->levelControllers.emplace_back(objects);
        }
        return objects;
    }
    // An arena over `targets` presets that wait for the camera (active),
    // with a door that slides shut and back.
    KillEnemiesRoom* MakeRoom(const std::string& key, int targets) {
        Engine::GameObject* object = Place(key);
        // Off while its fields are being filled and on again below, so the room does not become
        // active half wired.
        object->SetActive(false);
        auto* room = object->AddComponent<KillEnemiesRoom>();
        room->saveKey = key;
        room->nameForAnalytic = "arena";
        for (int i = 0; i < targets; ++i) {
            auto* preset = Place(key + "_preset_" + std::to_string(i))->AddComponent<Level::EnemyPreset>();
            preset->spawnType = Level::SpawnType::AutoOcclusion;
            preset->shouldSpawnOnNewLogicForce = true;
            // Keys are built from the room's, so the presets of two rooms in one level do not
            // share one.
            preset->saveKey = key + "_preset_" + std::to_string(i);
            room->enemyPresets.emplace_back(preset);
        }
        Engine::GameObject* entrance = Place(key + "_entrance");
        room->closePlayerEntranceChecker = entrance->AddComponent<Units::TriggerPlayerEntranceChecker>();
        Engine::GameObject* spawn = Place(key + "_spawn", {5, 0, 5});
        room->spawnPlayerPosition = spawn->transform();
        // Has to come before the two calls of Doors, which attach their movers to this member.
        // With two rooms it holds the door of the one made last, so DoorAt speaks of that one.
        door = Place(key + "_door");
        room->closeObjectTweens = Doors(object, glm::vec3(0, 0, 2));
        // Closing takes the door to z = 2 and opening brings it back to 0, where it starts. The
        // position alone therefore tells which of the two ran last.
        room->openObjectTweens = Doors(object, glm::vec3(0, 0, 0));
        object->SetActive(true);
        room->OnStarted.Add([this](KillEnemiesRoom&) { log.push_back("started"); });
        room->OnCompleted.Add([this](KillEnemiesRoom&) { log.push_back("completed"); });
        room->OnFailed.Add([this](KillEnemiesRoom&) { log.push_back("failed"); });
        // Listed with the controller, whose rooms helper works with this room once the level has
        // started.
        Objects()->killEnemiesRooms.emplace_back(room);
        return room;
    }
    // The animation sits on a child object but its target is the door, so the door moves and not
    // the mover. The half second is shorter than the second that the tests step before they look.
    LevelObjects::ObjectTweens* Doors(Engine::GameObject* owner, glm::vec3 to) {
        Engine::GameObject* mover = Engine::GameObject::Create("Mover");
        mover->transform()->SetParent(door->transform(), false);
        auto* move = mover->AddComponent<Engine::TweenAnimation>();
        move->animationType = Engine::TweenAnimationType::Move;
        move->endValue = to;
        move->duration = 0.5f;
        move->target = door->transform();
        auto* tweens = owner->AddComponent<LevelObjects::ObjectTweens>();
        tweens->tweenSettings.push_back({});
        tweens->tweenSettings.back().tweenAnimation = move;
        return tweens;
    }
    // Raises the preset's event directly, with no enemy behind it. That lets a test report the
    // same target twice, or a kill in a room nobody has entered.
    static void Kill(KillEnemiesRoom* room, std::size_t index) {
        Level::EnemyPreset* preset = room->enemyPresets[index].Get();
        preset->OnEnemyKilled.Raise(preset, nullptr, nullptr);
    }
    // Looked up by the room's own save key. The result can be null, so a test asserts it before
    // the first use or checks it on the way.
    std::shared_ptr<Level::KillEnemiesRoomSavedData> Record(KillEnemiesRoom* room) {
        return Saver().GetSaveData<Level::KillEnemiesRoomSavedData>(*room);
    }
    glm::vec3 DoorAt() const { return door->transform()->position(); }

    Level::LevelObjectsController* objects = nullptr;
    Engine::GameObject* door = nullptr;
    std::vector<std::string> log;
    // The level's own start and death windows lock too; a test watches the
    // locks of the rooms' shows only.
    bool isWatchingLocks = false;
    Engine::Subscription lockSubscription;
};

// ---- rooms

TEST_F(LevelObjectsHandlersTest, TheRoomStartsOnceAtTheEntranceAndCompletesAtTheLastTargetBeforeItsRecordSaysSo) {
    KillEnemiesRoom* room = MakeRoom("room_1", 2);
    Start();
    Level::KillEnemiesRoomsHelper* rooms = objects->GetKillEnemiesRoomsHelper();
    ASSERT_NE(rooms, nullptr);
    // Runs in the middle of the completion and reads the record at that moment: it must still say
    // "no", while the check after the kill finds it completed.
    rooms->OnRoomCompleted.Add([this, room](KillEnemiesRoom&) {
        const auto record = Record(room);
        log.push_back(std::string("handler completed, saved ") + (record && record->isCompleted ? "yes" : "no"));
    });
    // The rooms take up their targets in their first frame, so the count is checked only after one
    // has run.
    StepFrames(1);
    EXPECT_EQ(room->TargetEnemyPresets().size(), 2u);
    // From here on only, so the locks of the level's own start stay out of the log.
    isWatchingLocks = true;

    room->closePlayerEntranceChecker->OnEnter(&Character());
    // A second entry while the room is in progress must be ignored. The log compared below has a
    // single "started".
    room->closePlayerEntranceChecker->OnEnter(&Character());
    EXPECT_TRUE(room->IsInProgress());
    ASSERT_NE(Record(room), nullptr);
    EXPECT_TRUE(Record(room)->isInProgress);
    StepSeconds(1.0);
    EXPECT_EQ(DoorAt(), glm::vec3(0, 0, 2)) << "the doors closed behind the player";

    Kill(room, 0);
    // The same target again: if kills were merely counted, two reports would finish this room of
    // two with one target still standing.
    Kill(room, 0);
    EXPECT_TRUE(room->IsInProgress()) << "a target counts once";
    Kill(room, 1);
    EXPECT_TRUE(room->IsCompleted());
    EXPECT_FALSE(room->IsInProgress());
    // Without a camera for the show, the lock is taken and released within the call of Kill,
    // before the room reports its completion.
    EXPECT_EQ(log,
              (std::vector<std::string>{"started", "locked", "unlocked", "completed", "handler completed, saved no"}));
    EXPECT_TRUE(Record(room)->isCompleted);
    EXPECT_FALSE(Record(room)->isInProgress);
    StepSeconds(1.0);
    EXPECT_EQ(DoorAt(), glm::vec3(0, 0, 0)) << "the doors opened";
}

TEST_F(LevelObjectsHandlersTest, ADeathFailsTheRoomAndTheReviveDecisionSetsItsProgress) {
    for (bool isRevived : {true, false}) {
        SCOPED_TRACE(isRevived ? "revived" : "refused");
        log.clear();
        // Each pass plays on a level of its own, and the one left by SetUp or the pass before goes
        // first. The controller was its child, so the kept pointer is cleared as well and MakeRoom
        // creates a new one.
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
        level = MakeLevel();
        objects = nullptr;
        KillEnemiesRoom* room = MakeRoom("room_1", 1);
        Start();
        StepFrames(1);
        room->closePlayerEntranceChecker->OnEnter(&Character());
        // Only the event of the death is raised, which is what the room listens to. It takes the
        // room out of progress at once, before the player has decided about a revive.
        Character().OnUnitKilled.Raise(&Character(), nullptr);
        EXPECT_FALSE(room->IsInProgress());
        EXPECT_FALSE(Record(room)->isInProgress);
        // The decision reaches both the room and its record: true puts them back in progress,
        // false leaves them out of it.
        level->OnPlayerDeathReviveWindowPreHided().Raise(isRevived);
        EXPECT_EQ(room->IsInProgress(), isRevived);
        EXPECT_EQ(Record(room)->isInProgress, isRevived);
        // After a revive the room is in progress again, yet this death must not add another
        // "failed". After a refusal there is no progress to lose.
        Character().OnUnitKilled.Raise(&Character(), nullptr);
        EXPECT_EQ(log, (std::vector<std::string>{"started", "failed"})) << "a second death fails nothing";
        // Also holds in the refused pass, where the room is not in progress: killing the last
        // target completes it regardless.
        Kill(room, 0);
        EXPECT_TRUE(room->IsCompleted()) << "the targets still count";
    }
}

TEST_F(LevelObjectsHandlersTest, ARoomRestoredInProgressPutsThePlayerInsideWithItsDoorsClosedAtOnce) {
    Level::LevelSaveData record;
    // The key must equal the saveKey of the room made below, because that is how the room finds
    // its record.
    auto saved = std::make_shared<Level::KillEnemiesRoomSavedData>("room_1");
    saved->isInProgress = true;
    record.savedObjectsDataWithKeys.push_back({Level::SavedObjectType::KillEnemiesRoom, {saved}});
    // Stored before Start, which is when the level reads what was saved.
    Store(record);
    KillEnemiesRoom* room = MakeRoom("room_1", 1);
    Start();
    StepFrames(1);
    EXPECT_TRUE(room->IsInProgress());
    EXPECT_EQ(Character().Position(), glm::vec3(5, 0, 5));
    // Only one frame has run, far less than the half second of the door's tween, so the door must
    // have been put at its end directly.
    EXPECT_EQ(DoorAt(), glm::vec3(0, 0, 2)) << "closed without animation";
    // Nobody passed the entrance: the restored room announces its start by itself, and once.
    EXPECT_EQ(log, std::vector<std::string>{"started"});
}

TEST_F(LevelObjectsHandlersTest, ARestoredCompletedRoomIsNeverArmedAndARoomWithoutTargetsCompletesQuietly) {
    Level::LevelSaveData record;
    auto saved = std::make_shared<Level::KillEnemiesRoomSavedData>("room_done");
    saved->isCompleted = true;
    record.savedObjectsDataWithKeys.push_back({Level::SavedObjectType::KillEnemiesRoom, {saved}});
    Store(record);
    KillEnemiesRoom* done = MakeRoom("room_done", 1);
    KillEnemiesRoom* empty = MakeRoom("room_empty", 1);
    // A preset whose object is inactive is not a target, which leaves this room with nothing to
    // wait for.
    empty->enemyPresets.front()->gameObject()->SetActive(false);
    Start();
    StepFrames(1);
    EXPECT_TRUE(done->IsCompleted());
    // The entrance and the kill would start and complete a fresh room. This one was completed by
    // its record, so neither adds to the log.
    done->closePlayerEntranceChecker->OnEnter(&Character());
    Kill(done, 0);
    EXPECT_TRUE(empty->IsCompleted()) << "nothing to kill: done at its first frame";
    EXPECT_TRUE(Record(empty)->isCompleted);
    EXPECT_EQ(log, std::vector<std::string>{"completed"}) << "no show, no lock, and the done room stays silent";
    // Completed is final: entering afterwards does not put the room in progress.
    empty->closePlayerEntranceChecker->OnEnter(&Character());
    EXPECT_FALSE(empty->IsInProgress());
}

TEST_F(LevelObjectsHandlersTest, ARoomDestroyedDuringItsShowReleasesTheLock) {
    KillEnemiesRoom* room = MakeRoom("room_1", 1);
    Engine::GameObject* cameraObject = Place("RoomCamera");
    // A camera makes the show last, here with half a second before the camera returns, so there is
    // time to destroy the room while the lock is held.
    room->completeRoomCameraSettings.virtualCamera = cameraObject->AddComponent<Engine::CameraRig::VirtualCamera>();
    room->completeRoomCameraSettings.delayForReturnCamera = 0.5f;
    Start();
    StepFrames(1);
    isWatchingLocks = true;
    // Nobody has entered the room. Killing its only target completes it all the same and begins
    // the show.
    Kill(room, 0);
    EXPECT_TRUE(room->IsShowing());
    EXPECT_FALSE(Core::UpdateManager::Instance()->CanUpdate());
    StepFrames(2);
    Engine::Destroy(room->gameObject());
    StepFrames(60);
    EXPECT_TRUE(Core::UpdateManager::Instance()->CanUpdate());
    // With a camera the completion is reported while the lock is still held, and the release
    // follows later. Without one, as in the first room test, the release comes first. A room that
    // went without releasing would leave the level's updates stopped for good.
    EXPECT_EQ(log, (std::vector<std::string>{"locked", "completed", "unlocked"}));
}

// ---- fixable objects

TEST_F(LevelObjectsHandlersTest, TheFixableHandlerCountsItsActiveObjectsAndSavesLocksInTheOrderOpened) {
    // An object with neither needed items nor locks counts as fixed from the start, so the flag
    // decides which ones begin unrepaired.
    auto add = [this](const std::string& key, bool needsItems) {
        auto* object = Place(key)->AddComponent<LevelObjects::FixableObject>();
        object->saveKey = key;
        if (needsItems) object->neededItems.push_back(Inventory::ItemData{});
        Objects()->fixableObjects.emplace_back(object);
        return object;
    };
    add("light_1", false);
    LevelObjects::FixableObject* locked = add("light_2", false);
    std::vector<RoomLock*> locks;
    for (int i = 0; i < 3; ++i) {
        locks.push_back(Place("lock_" + std::to_string(i))->AddComponent<RoomLock>());
        // These three locks are what keeps light_2 from being fixed: it needs no items, and it
        // opens when the last of them does.
        locked->lockableObjects.emplace_back(locks.back());
    }
    add("light_3", true);
    add("light_4", true);
    add("light_off", true);
    // An entry that has just the id is enough to switch light_off off for this level.
    ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.levels_difficulty =
            R"({"infos":[{"levelLink":{"levelKey":"test_level"},"fixableObjectsRemoteInfos":[{"id":"light_off"}]}]})";
    });
    // Drops the manager, so that the next use builds it from the changed configuration and not
    // from what it had read before. It has to happen before Start, which sets up the objects.
    Level::LevelRemotesManager::Dispose();
    Start();
    Level::FixableObjectsHelper* fixables = objects->GetFixableObjectsHelper();
    ASSERT_NE(fixables, nullptr);
    EXPECT_EQ(fixables->ActiveFixableObjects().size(), 4u) << "the one switched off is not listed";
    EXPECT_EQ(fixables->FixedObjectsKeys(), std::vector<std::string>{"light_1"});
    // One of four: light_1 is fixed, light_2 waits for its locks, and light_3 and light_4 for
    // items. The object switched off is not part of the total, otherwise this would be 20.
    EXPECT_FLOAT_EQ(fixables->FixedObjectsCountPercent(), 25.0f);
    EXPECT_EQ(objects->FixedObjectsKeys(), std::vector<std::string>{"light_1"});

    locks[2]->Open();
    locks[0]->Open();
    auto record = Saver().GetSaveData<Level::FixableObjectSavedData>(*locked);
    ASSERT_NE(record, nullptr);
    // Indexes joined by a dot, not a decimal number: lock 2 was opened first, then lock 0. Sorting
    // them would give "0.2" and lose the order.
    EXPECT_EQ(record->unlockedConnectedLockedObjectsIndexes, "2.0");
    locks[1]->Open();
    EXPECT_TRUE(locked->IsOpened());
    EXPECT_EQ(fixables->FixedObjectsKeys(), (std::vector<std::string>{"light_1", "light_2"}));
    EXPECT_FLOAT_EQ(fixables->FixedObjectsCountPercent(), 50.0f);
    // The configuration outlasts this level, so the entry is taken out again and the manager
    // dropped with it.
    ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) { config.levels_difficulty = R"({"infos":[]})"; });
    Level::LevelRemotesManager::Dispose();
}

TEST_F(LevelObjectsHandlersTest, APermanentRepairOutlivesThePerVisitRecord) {
    for (bool isPermanent : {true, false}) {
        SCOPED_TRACE(isPermanent ? "permanent" : "per visit");
        // Both records are emptied for each pass. Otherwise the repair kept by the permanent pass
        // could still be there for the per-visit one.
        Persistence::SaveManager::LevelSavings().SetLevelSaveData("test_level", nullptr);
        Persistence::SaveManager::LevelSavings().SetPermanentLevelSaveData(
            "test_level", std::make_shared<Level::PermanentLevelSaveData>());
        // Used for both visits with the same key, so the second object looks for the record that
        // the first one left.
        auto place = [&] {
            Engine::GameObject* object = Place("generator");
            LevelObjects::FixableObject* fixable = isPermanent
                                                       ? object->AddComponent<LevelObjects::PermanentFixableObject>()
                                                       : object->AddComponent<LevelObjects::FixableObject>();
            fixable->saveKey = "generator";
            fixable->neededItems.push_back(Inventory::ItemData{});
            Objects()->fixableObjects.emplace_back(fixable);
            return fixable;
        };
        LevelObjects::FixableObject* first = place();
        Start();
        // Stands for the repair: the object needs one item, and this marks it as given.
        first->SetIsItemsGiven(true);
        Saver().Save(false);
        // The next visit starts without the per-visit part.
        auto stored = Stored();
        ASSERT_NE(stored, nullptr);
        // Clears only the objects of the visit's record. What a permanent object saved lies in the
        // separate permanent record and is not touched.
        stored->savedObjectsDataWithKeys.clear();
        Store(*stored);
        Engine::DestroyImmediate(level->gameObject());
        level = MakeLevel();
        objects = nullptr;
        LevelObjects::FixableObject* second = place();
        Start();
        // Both kinds were repaired and saved in the same way, and the visit's record is gone for
        // both. Only the permanent object can still know of the repair.
        EXPECT_EQ(second->IsItemsGiven(), isPermanent);
        Engine::DestroyImmediate(level->gameObject());
        // Leaves a live level behind, for the next pass or for the teardown after the last one.
        level = MakeLevel();
        objects = nullptr;
    }
}

}  // namespace
}  // namespace Testing
