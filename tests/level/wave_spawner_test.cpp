// The wave spawner and its level controller: the spawn reasons, the working
// copy's indexes, the getters' areas, a wave resumed from its saved records,
// and the controller's saved wave (records, health, places, deaths, the
// wave's end, one write a frame, an ignored second start, records found by
// index, an unreadable save).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/remote_transform_point.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level/controllers/spawner_level_controller.hpp"
#include "level/model/i_position_getter.hpp"
#include "level/model/i_spawn_reason.hpp"
#include "level/model/unit_spawn_info.hpp"
#include "level/presets/objects_spawner.hpp"
#include "level/presets/spawn_reasons.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/util/random.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Level::HordeSpawnSaveInfo;
using Level::ObjectsSpawner;
using Level::SpawnerLevelController;
using Level::SpawnReasonsList;
using Level::WaveInfo;
using LevelCore::Controllers::ObjectsSpawner::PositionGetters::RandomPointSpherePositionGetter;
using LevelCore::Controllers::ObjectsSpawner::PositionGetters::RandomSquarePositionGetter;
using LevelCore::Controllers::ObjectsSpawner::PositionGetters::SquarePositionGetterInfo;
using Range = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue;

// A reason the test sets.
class FlagReason : public Level::ISpawnReason {
public:
    explicit FlagReason(bool valid = false) : valid(valid) {}
    bool IsSpawnReasonValid() const override { return valid; }
    // Counts the calls, so a test can tell that the controller initialized the reason exactly
    // once.
    void Initialize() override { ++initialized; }
    // Stores the value before raising, so a listener that asks IsSpawnReasonValid again sees the
    // new state. It raises even when the value did not change.
    void Set(bool value) {
        valid = value;
        OnValidChange.Raise(value);
    }
    bool valid;
    int initialized = 0;
};

SpawnReasonsList List(std::vector<std::shared_ptr<Level::ISpawnReason>> reasons) { return {std::move(reasons)}; }

// Lists are alternatives, while the reasons within one list must all hold. An empty list therefore
// counts as met, no lists at all never do, and a null reason counts as unmet. With {unmet} and
// {met, unmet} each list has a reason missing, so the result is false although one reason holds.
TEST(SpawnReasonsTest, IsCanSpawnNeedsOneListWhoseReasonsAreAllMet) {
    auto met = std::make_shared<FlagReason>(true);
    auto unmet = std::make_shared<FlagReason>(false);
    struct Case {
        const char* name;
        std::vector<SpawnReasonsList> lists;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"no lists", {}, false},
        {"an empty list", {List({})}, true},
        {"an empty list beside an unmet one", {List({unmet}), List({})}, true},
        {"one list, one reason unmet", {List({met, unmet})}, false},
        {"one list, all met", {List({met, met})}, true},
        {"two lists, the second met", {List({unmet}), List({met})}, true},
        {"two lists, none met", {List({unmet}), List({met, unmet})}, false},
        {"a missing reason", {List({nullptr})}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Level::IsCanSpawn(c.lists), c.expected) << c.name;
}

// Builds a spawner in code and logs what it reports. Spawned fills four parallel vectors, so
// position k in units, places, indexes and loaded describes the k-th report. That is the order of
// spawning, which differs from the order of the indexes once a wave is resumed.
class WaveSpawnerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Core::UpdateManager::Instance();
        // Cleared here because some tests call SetUp again for each of their cases on the same
        // fixture object.
        units.clear();
        places.clear();
        indexes.clear();
        loaded.clear();
        ends = 0;
        Level::UnitSpawnInfo entry;
        entry.enemyTypeLinkIndex.unitKey = "zombie";
        // Every entry of the tests spawns this one template, found by its key.
        zombie = entry.Template();
        ASSERT_NE(zombie, nullptr);
        point = Point("wave_a", {10, 0, 0});
    }

    // The name is set while the object is inactive, so the point becomes active already carrying
    // the name by which the getters' links refer to it.
    Engine::Transform* Point(const std::string& name, const glm::vec3& position) {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition(position);
        object->AddComponent<Base::RemoteTransformPoint>()->pointName = name;
        object->SetActive(true);
        return object->transform();
    }

    // After the working copy splits it, every unit of an entry waits `delay`
    // after the one before.
    Level::SpawnObjectInfo Entry(int count, float delay = 0, float between = 0) const {
        Level::SpawnObjectInfo info;
        // Lower and upper bound are equal, so the delay is exact and the tests can count seconds.
        info.delay = Range(delay, delay);
        info.objectTemplate = zombie;
        info.spawnCount = count;
        info.delayBetweenEveryObjectSpawn = Range(between, between);
        return info;
    }
    static WaveInfo Wave(float delay, std::vector<Level::SpawnObjectInfo> entries) {
        return WaveInfo{Range(delay, delay), std::move(entries)};
    }

    // A spawner at the origin drawing around wave_a within 1 unit.
    ObjectsSpawner* MakeSpawner(std::vector<WaveInfo> waves) {
        // The getter and the waves are in place before the object is activated. The spawner waits
        // for StartSpawn, so the two subscriptions made after activation still come before the
        // first report.
        auto* object = Engine::GameObject::Create("Spawner");
        object->SetActive(false);
        auto* made = object->AddComponent<ObjectsSpawner>();
        auto getter = std::make_shared<RandomPointSpherePositionGetter>();
        getter->links.push_back({"wave_a", {}});
        getter->spawnRange = Range(0, 1);
        made->positionGetter = getter;
        made->spawnerInfos = std::move(waves);
        object->SetActive(true);
        made->OnSpawn.Add(this, &WaveSpawnerTest::Spawned);
        made->OnSpawnEnd.Add(this, &WaveSpawnerTest::Ended);
        return made;
    }
    // The position is copied at the moment of the report, since the unit may move or be destroyed
    // before a test looks.
    void Spawned(Units::BaseObject* unit, int index, bool isLoaded) {
        units.push_back(unit);
        places.push_back(unit->transform()->position());
        indexes.push_back(index);
        loaded.push_back(isLoaded);
    }
    void Ended() { ++ends; }

    // A saved unit as the save would hold it. The index is the unit's number across the whole
    // spawner, not a position in the list of records.
    static HordeSpawnSaveInfo Record(int index, bool killed, float health, const glm::vec3& position) {
        HordeSpawnSaveInfo record;
        record.enemyIndex = index;
        record.isKilled = killed;
        record.health = health;
        record.transformInfo.position = position;
        record.transformInfo.rotation = glm::quat(1, 0, 0, 0);
        record.transformInfo.localScale = glm::vec3(1);
        return record;
    }

    Units::Enemy* zombie = nullptr;
    Engine::Transform* point = nullptr;
    std::vector<Units::BaseObject*> units;
    std::vector<glm::vec3> places;
    std::vector<int> indexes;
    std::vector<bool> loaded;
    int ends = 0;
};

TEST_F(WaveSpawnerTest, IndexesNumberEveryUnitAcrossEntriesAndWaves) {
    ObjectsSpawner* spawner = MakeSpawner({Wave(1, {Entry(3, 0.5f), Entry(3, 0.5f)}), Wave(2, {Entry(2, 0.5f)})});
    spawner->StartSpawn({});
    EXPECT_TRUE(spawner->IsSpawning());
    EXPECT_EQ(spawner->GetSpawnCount(), 8);
    ASSERT_EQ(spawner->CurrentSpawnerInfos().size(), 2u);
    EXPECT_EQ(spawner->CurrentSpawnerInfos()[0].spawnerInfos.size(), 6u) << "one entry per unit";
    // The wave's delay of 1 s, six units 0.5 s apart and 0.1 s to spare: the sixth unit is due at
    // 4.0 s and the clock stands at 4.1 s.
    StepSeconds(1.0 + 6 * 0.5 + 0.1);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "the first wave, one unit each 0.5 s";
    // Counted from 0, so the spawner has already moved on to the second wave, which is still
    // waiting out its delay.
    EXPECT_EQ(spawner->CurrentWave(), 1);
    // The second wave's delay runs from the first wave's end at 4.0 s, so its units come at 6.5
    // and 7.0 s; the clock now stands at 7.2 s.
    StepSeconds(2.0 + 2 * 0.5 + 0.1);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(spawner->IsSpawning());
    // Measured in the ground plane around wave_a at x = 10, with a little room for float rounding.
    for (const glm::vec3& at : places)
        EXPECT_LE(glm::length(glm::vec2(at.x - 10, at.z)), 1.0001f) << "within the getter's disc";
    EXPECT_TRUE(std::none_of(loaded.begin(), loaded.end(), [](bool b) { return b; }));
}

TEST_F(WaveSpawnerTest, ASavedWaveRestoresTheLivingAtOnceSkipsTheKilledAndSpawnsTheRestOnSchedule) {
    ObjectsSpawner* spawner = MakeSpawner({Wave(1, {Entry(3, 0.5f), Entry(3, 0.5f)}), Wave(2, {Entry(2, 0.5f)})});
    // The records are out of order, and indexes 0, 2, 3, 5, 6 and 7 have none, so the spawner must
    // tell the living, the killed and the not yet spawned apart by index.
    spawner->StartSpawn({Record(4, true, 0, {}), Record(1, false, 30, {-3, 0, 7})});
    // No time has been stepped, so this unit can only come from the restore inside StartSpawn.
    ASSERT_EQ(indexes, std::vector<int>{1}) << "restored before any delay";
    EXPECT_TRUE(loaded[0]);
    // The place comes from the record; the getter would have put it near x = 10.
    EXPECT_EQ(places[0], glm::vec3(-3, 0, 7));
    StepSeconds(20);
    EXPECT_EQ(indexes, (std::vector<int>{1, 0, 2, 3, 5, 6, 7})) << "4 never; the others on schedule";
    EXPECT_EQ(ends, 1);
}

// Units 0 and 1 both have a record, one killed and one living, so nothing of the first wave is
// left to schedule. The second wave's unit keeps its index 2 although its wave is now the only one
// in the working copy.
TEST_F(WaveSpawnerTest, AWaveTheSaveCoversIsDroppedAndTheNextStartsAfterItsDelay) {
    ObjectsSpawner* spawner = MakeSpawner({Wave(1, {Entry(2)}), Wave(3, {Entry(1)})});
    spawner->StartSpawn({Record(0, true, 0, {}), Record(1, false, 10, {1, 0, 1})});
    EXPECT_EQ(spawner->CurrentSpawnerInfos().size(), 1u);
    EXPECT_EQ(indexes, std::vector<int>{1});
    // Two steps bracket the 3 s delay: nothing at 2.9 s, the unit by 3.1 s.
    StepSeconds(2.9);
    EXPECT_EQ(indexes.size(), 1u) << "the second wave waits its own 3 s";
    StepSeconds(0.2);
    EXPECT_EQ(indexes, (std::vector<int>{1, 2}));
    EXPECT_EQ(ends, 1);
}

TEST_F(WaveSpawnerTest, AnEmptyListEndsAtOnce) {
    ObjectsSpawner* spawner = MakeSpawner({});
    // The end is reported from within StartSpawn, without a frame in between.
    spawner->StartSpawn({});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(spawner->IsSpawning());
}

TEST_F(WaveSpawnerTest, AGetterWithoutPointsSpawnsAtTheSpawnerWithOneErrorLine) {
    ObjectsSpawner* spawner = MakeSpawner({Wave(0, {Entry(3)})});
    spawner->transform()->SetPosition({4, 0, 5});
    // Emptied after the spawner was activated and before it starts, so the getter has nothing to
    // draw from when the first unit asks.
    std::static_pointer_cast<RandomPointSpherePositionGetter>(spawner->positionGetter)->links.clear();
    spawner->StartSpawn({});
    // With all delays at zero the three units come within StartSpawn. They share a single error
    // line instead of logging one each.
    ASSERT_EQ(units.size(), 3u);
    for (const glm::vec3& at : places) EXPECT_EQ(at, glm::vec3(4, 0, 5));
    EXPECT_EQ(CountLogsContaining("no point to give"), 1);
}

TEST_F(WaveSpawnerTest, ADestroyedSpawnerSpawnsNothingMore) {
    ObjectsSpawner* spawner = MakeSpawner({Wave(0, {Entry(3, 1)})});
    spawner->StartSpawn({});
    // Units are due at 1, 2 and 3 s. The spawner goes after the first, and the 5 s stepped later
    // cover both of the others.
    StepSeconds(1.1);
    ASSERT_EQ(units.size(), 1u);
    Engine::DestroyImmediate(spawner->gameObject());
    StepSeconds(5);
    EXPECT_EQ(units.size(), 1u);
}

// The spawner is destroyed by a listener while it is still raising OnSpawn, so it must not touch
// itself or go on with its wave once the call returns. Both passes expect exactly one unit and no
// end report.
TEST_F(WaveSpawnerTest, AReportThatDestroysTheSpawnerEndsItsWaveWhereverItComes) {
    // In the restore, at once; then in a scheduled spawn.
    for (const bool restored : {true, false}) {
        // Each pass gets a fresh world and empty logs, and tears them down itself at its end.
        SetUp();
        ObjectsSpawner* spawner = MakeSpawner({Wave(0, {Entry(3, 1)})});
        auto subscription = spawner->OnSpawn.Subscribe(
            [spawner](Units::BaseObject*, int, bool) { Engine::DestroyImmediate(spawner->gameObject()); });
        // Two living records, so that one still waits to be restored when the first report
        // destroys the spawner.
        if (restored)
            spawner->StartSpawn({Record(2, false, 5, {}), Record(1, false, 5, {})});
        else
            spawner->StartSpawn({});
        // Long enough for all three scheduled units, due at 1, 2 and 3 s.
        StepSeconds(4);
        EXPECT_EQ(units.size(), 1u) << (restored ? "restored" : "scheduled");
        EXPECT_EQ(ends, 0);
        TearDown();
    }
}

TEST_F(WaveSpawnerTest, BothGettersStayInTheirAreasOverSeededDraws) {
    Engine::Transform* turned = Point("square", {2, 1, 3});
    // The quarter turn exchanges the world's x and z, so an area laid out along world axes instead
    // of the point's own would fail the bounds below.
    turned->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    RandomSquarePositionGetter square;
    // A size of (4, 6) is expected to give local x from 0 to 2 and local z from 0 to 3: half the
    // size, on the positive side of the point.
    square.infos.push_back(SquarePositionGetterInfo{{"square", {}}, glm::vec2(4, 6)});
    RandomPointSpherePositionGetter sphere;
    sphere.links = {{"wave_a", {}}, {"square", {}}};
    sphere.spawnRange = Range(2, 3);
    // A fixed seed makes the 500 draws the same in every run, so a failure can be repeated.
    Engine::Random::InitState(7);
    square.Initialize();
    sphere.Initialize();
    bool sawBothPoints[2] = {false, false};
    for (int draw = 0; draw < 500; ++draw) {
        glm::vec3 position;
        glm::quat rotation;
        ASSERT_TRUE(square.TryGetPosition(position, rotation));
        // Taken back into the point's own space, where the bounds are plain numbers whatever its
        // turn and place.
        const glm::vec3 local = turned->InverseTransformPoint(position);
        EXPECT_GE(local.x, -1e-4f);
        EXPECT_LE(local.x, 2.0001f);
        EXPECT_GE(local.z, -1e-4f);
        EXPECT_LE(local.z, 3.0001f);
        EXPECT_NEAR(local.y, 0, 1e-4f);
        // The getter gives no rotation, even though the point itself is turned.
        EXPECT_EQ(rotation, glm::quat(1, 0, 0, 0));

        // Makes the getter choose its point anew. CurrentIndex then names the link used by the
        // next draw: 0 is wave_a, 1 is square.
        sphere.RegenerateSeed();
        ASSERT_TRUE(sphere.TryGetPosition(position, rotation));
        const glm::vec3 centre = sphere.CurrentIndex() == 0 ? glm::vec3(10, 0, 0) : glm::vec3(2, 1, 3);
        sawBothPoints[sphere.CurrentIndex()] = true;
        // Only the outer radius of the range 2 to 3 is checked here.
        EXPECT_LE(glm::length(glm::vec2(position.x - centre.x, position.z - centre.z)), 3.0001f);
        EXPECT_FLOAT_EQ(position.y, centre.y) << "on the point's plane";
    }
    // Over 500 draws both links must have been chosen, so a getter stuck on one point fails.
    EXPECT_TRUE(sawBothPoints[0] && sawBothPoints[1]);
    auto copy = sphere.Clone();
    glm::vec3 position;
    glm::quat rotation;
    EXPECT_TRUE(copy->TryGetPosition(position, rotation)) << "a clone chooses its own point";
}

// ---- the controller

class SpawnerLevelControllerTest : public WaveSpawnerTest {
protected:
    // The spawner is made first because the controller refers to it. WaveOver is subscribed before
    // the controller is activated, since a list without reasons starts the wave at once and a
    // fully killed save can end it just as early.
    SpawnerLevelController* MakeController(std::vector<WaveInfo> waves, std::vector<SpawnReasonsList> reasons) {
        spawner = MakeSpawner(std::move(waves));
        auto* object = Engine::GameObject::Create("Controller");
        object->SetActive(false);
        auto* made = object->AddComponent<SpawnerLevelController>();
        made->spawner = spawner;
        made->spawnReasons = std::move(reasons);
        made->OnLastObjectInWaveDie.Add(this, &SpawnerLevelControllerTest::WaveOver);
        object->SetActive(true);
        return made;
    }
    void WaveOver() { ++wavesOver; }
    // Reads the records back through the save manager, so the tests see what was stored and not
    // the controller's own copy.
    static std::vector<HordeSpawnSaveInfo> Stored() {
        return Persistence::SaveManager::LevelSavings().HordeSpawnSaveInfo();
    }
    // The raw text under the same key, for comparing what was written character by character.
    static std::string StoredText() {
        return Persistence::CustomPrefs::GetString(Persistence::LevelSavings::HORDE_SPAWN_SAVE_INFO, "");
    }
    static void Kill(Units::BaseObject* unit) { unit->Kill("test", nullptr, Units::DamageableInfo{}); }
    static Units::HealthUnitComponent* Health(Units::BaseObject* unit) {
        return unit->GetUnitComponent<Units::HealthUnitComponent>();
    }

    ObjectsSpawner* spawner = nullptr;
    int wavesOver = 0;
};

// Both reasons share one list, so the flag alone is not enough. The wave has to start on the
// delay's own change, which shows that the controller checks the list again whichever reason
// reports.
TEST_F(SpawnerLevelControllerTest, ReasonsStartTheWaveWhenOneListIsMetWhicheverComesLast) {
    auto delay = std::make_shared<Level::SpawnAfterDelayReason>();
    delay->delay = 3;
    auto flag = std::make_shared<FlagReason>();
    SpawnerLevelController* controller = MakeController({Wave(0, {Entry(1)})}, {List({delay, flag})});
    StepFrames(1);
    EXPECT_EQ(flag->initialized, 1);
    flag->Set(true);
    EXPECT_FALSE(controller->IsSpawning());
    EXPECT_TRUE(units.empty()) << "the delay is not over";
    StepSeconds(3.1);
    EXPECT_EQ(units.size(), 1u) << "both met, the delay last";
}

// The first list holds a flag that nobody sets, so the start can only come from the second list.
// The delay of 2 s is bracketed by 1.9 s, with no unit, and 2.2 s, with one.
TEST_F(SpawnerLevelControllerTest, AnEmptyListStartsAtOnceAndADelayListAfterItsSeconds) {
    struct Case {
        const char* name;
        bool withEmptyList;
        double seconds;
        std::size_t expected;
    };
    for (const Case c : {Case{"empty list", true, 0.02, 1u}, Case{"delay 2 beside an unmet trigger", false, 1.9, 0u},
                         Case{"delay 2 beside an unmet trigger, later", false, 2.2, 1u}}) {
        // A fresh world for each case, so that units and elapsed time do not carry over.
        SetUp();
        auto delay = std::make_shared<Level::SpawnAfterDelayReason>();
        delay->delay = 2;
        std::vector<SpawnReasonsList> reasons = {List({std::make_shared<FlagReason>()})};
        reasons.push_back(c.withEmptyList ? List({}) : List({delay}));
        MakeController({Wave(0, {Entry(1)})}, reasons);
        StepSeconds(c.seconds);
        EXPECT_EQ(units.size(), c.expected) << c.name;
        TearDown();
    }
}

TEST_F(SpawnerLevelControllerTest, TheTriggerReasonWaitsForTheMainCharacter) {
    auto* trackerObject = Engine::GameObject::Create("Trigger");
    auto* tracker = trackerObject->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
    auto trigger = std::make_shared<Level::SpawnOnTriggerReason>();
    trigger->tracker = tracker;
    // Called by the test because no controller is there to do it. The tracker's events are then
    // raised by hand, without any physics step.
    trigger->Initialize();
    int changes = 0;
    Engine::Subscription subscription = trigger->OnValidChange.Subscribe([&](bool) { ++changes; });
    UnitBuilder<Units::Enemy> other("Other");
    other.Finish();
    tracker->OnEnter.Raise(nullptr, other.unit->collider.Get());
    EXPECT_FALSE(trigger->IsSpawnReasonValid());
    UnitBuilder<Units::MainCharacter> hero("Hero");
    hero.Finish();
    // A detector sphere of the character (a trigger on its body) reaches
    // farther than the character itself: it does not count.
    auto* detector = Engine::GameObject::Create("Detector");
    detector->transform()->SetParent(hero.unit->transform(), false);
    auto* sphere = detector->AddComponent<Engine::SphereCollider>();
    sphere->isTrigger = true;
    tracker->OnEnter.Raise(nullptr, sphere);
    EXPECT_FALSE(trigger->IsSpawnReasonValid());
    tracker->OnEnter.Raise(nullptr, hero.unit->collider.Get());
    // The second entry of the same character must not raise another change.
    tracker->OnEnter.Raise(nullptr, hero.unit->collider.Get());
    EXPECT_TRUE(trigger->IsSpawnReasonValid());
    EXPECT_EQ(changes, 1) << "it stops listening once met";
}

TEST_F(SpawnerLevelControllerTest, RecordsFollowSpawnsHealthPlacesAndDeathsAndTheWaveEndsAfterTheSpawner) {
    SpawnerLevelController* controller = MakeController({Wave(0, {Entry(3, 1)})}, {List({})});
    // Units come at 1, 2 and 3 s. Only those already spawned have a record, so one is expected
    // here.
    StepSeconds(1.02);
    ASSERT_EQ(units.size(), 1u);
    std::vector<HordeSpawnSaveInfo> stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].enemyIndex, 0);
    EXPECT_FLOAT_EQ(stored[0].health, Health(units[0])->CurrentHealth());

    StepSeconds(1.05);
    ASSERT_EQ(units.size(), 2u);
    Health(units[1])->SetCurrentHealth(7);
    units[0]->transform()->SetPosition({12, 0, 1});
    // Longer than the 0.2 s between saves of places, so at least one such save falls after the
    // move. The clock reaches 2.32 s, still before the third unit.
    StepSeconds(0.25);
    stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].enemyIndex, 1);
    EXPECT_FLOAT_EQ(stored[1].health, 7);
    EXPECT_FLOAT_EQ(stored[0].transformInfo.position.x, 12) << "places saved every 0.2 s";

    // All units spawned so far die, yet the wave may only end once the spawner has finished too.
    // Otherwise the last unit would appear after its wave was reported over and its records were
    // cleared.
    Kill(units[0]);
    Kill(units[1]);
    StepFrames(1);
    stored = Stored();
    EXPECT_TRUE(stored[0].isKilled && stored[1].isKilled);
    EXPECT_EQ(wavesOver, 0) << "an entry still waits: the wave goes on and its list stays";
    EXPECT_TRUE(controller->IsSpawning());

    // Carries the clock past 3 s: the last unit spawns and the spawner is done, while the wave
    // still waits for that unit to die.
    StepSeconds(1.0);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_FALSE(controller->IsSpawning());
    Kill(units[2]);
    // Reported within the kill itself, with no frame stepped, and the saved records are emptied
    // along with it.
    EXPECT_EQ(wavesOver, 1);
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(controller->SpawnedEnemies().empty());
}

TEST_F(SpawnerLevelControllerTest, AResumedWaveBringsBackTheLivingWithTheirHealth) {
    // The records lie out of index order: each is found by its index.
    Persistence::SaveManager::LevelSavings().SetHordeSpawnSaveInfo(
        {Record(2, false, 11, {1, 0, 2}), Record(0, true, 0, {}), Record(1, false, 22, {3, 0, 4})});
    MakeController({Wave(0, {Entry(4, 1)})}, {List({})});
    StepSeconds(1.05);
    // The living come first, in the order of their records (2, then 1). Unit 0 was killed and
    // stays away, and unit 3, which has no record, follows after its own delay of 1 s.
    ASSERT_EQ(indexes, (std::vector<int>{2, 1, 3}));
    EXPECT_FLOAT_EQ(Health(units[0])->CurrentHealth(), 11);
    EXPECT_FLOAT_EQ(Health(units[1])->CurrentHealth(), 22);
    EXPECT_EQ(places[1], glm::vec3(3, 0, 4));
    // units[0] is the unit of index 2, whose record lies at position 0. Using the index as a
    // position would change the record of unit 1 instead.
    Health(units[0])->SetCurrentHealth(5);
    StepFrames(1);
    const std::vector<HordeSpawnSaveInfo> stored = Stored();
    // The three loaded records keep their order, the killed one included, and the new unit's
    // record is appended.
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].enemyIndex, 2);
    EXPECT_FLOAT_EQ(stored[0].health, 5) << "the record of index 2, not the one at position 2";
    EXPECT_FLOAT_EQ(stored[2].health, 22);
    EXPECT_EQ(stored[3].enemyIndex, 3);
}

TEST_F(SpawnerLevelControllerTest, ASecondValidListWhileSpawningDoesNotRestartTheWave) {
    auto later = std::make_shared<FlagReason>();
    // The empty list starts the wave at once, with units due at 5 and 10 s. The second list
    // becomes valid between them, when a restart would number units from 0 again and replace the
    // records.
    MakeController({Wave(0, {Entry(2, 5)})}, {List({}), List({later})});
    StepSeconds(5.05);
    ASSERT_EQ(units.size(), 1u);
    later->Set(true);
    // Ends at 11.05 s, past the second unit. A restarted wave would have spawned its own first
    // unit by then.
    StepSeconds(6);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1})) << "no doubled units";
    const std::vector<HordeSpawnSaveInfo> stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].enemyIndex, 0);
    EXPECT_EQ(stored[1].enemyIndex, 1);
}

TEST_F(SpawnerLevelControllerTest, ManyHitsInOneFrameGiveOneWriteOfTheSameText) {
    SpawnerLevelController* controller = MakeController({Wave(0, {Entry(2)})}, {List({})});
    StepFrames(1);
    ASSERT_EQ(units.size(), 2u);
    // One more frame, so that the write caused by the spawns is done before the count is taken.
    StepFrames(1);
    const int before = controller->WriteCount();
    // Hits alternate between the two units. The last one on unit 1 is hit 19, which leaves 50 - 19
    // = 31, the value checked at the end; unit 0 ends at 32.
    for (int hit = 0; hit < 20; ++hit) Health(units[hit % 2])->SetCurrentHealth(50.0f - static_cast<float>(hit));
    StepFrames(1);
    EXPECT_EQ(controller->WriteCount(), before + 1);
    std::string expected;
    // The stored text must be exactly what the controller's current wave serializes to, so the
    // single write carries the last hit and not the first.
    Persistence::FyrnJson::ToJson(controller->SavedWave(), false, expected);
    EXPECT_EQ(StoredText(), expected);
    EXPECT_FLOAT_EQ(Stored()[1].health, 31);
}

TEST_F(SpawnerLevelControllerTest, AnUnreadableSaveReadsAsNoneAndTheWaveStartsFresh) {
    // Stored before the controller exists, so it is what the controller finds when it starts the
    // wave.
    Persistence::CustomPrefs::SetString(Persistence::LevelSavings::HORDE_SPAWN_SAVE_INFO, "{broken");
    MakeController({Wave(0, {Entry(2)})}, {List({})});
    StepFrames(1);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1}));
    EXPECT_TRUE(std::none_of(loaded.begin(), loaded.end(), [](bool b) { return b; }));
    EXPECT_EQ(CountLogsContaining("HordeSpawnSaveInfo"), 1) << "one error line";
    // The unreadable text has been replaced by the records of the fresh wave.
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(SpawnerLevelControllerTest, AControllerOrReasonGoneIsNeverCalledAgain) {
    SpawnerLevelController* controller = MakeController({Wave(0, {Entry(3, 1)})}, {List({})});
    StepSeconds(1.05);
    ASSERT_EQ(units.size(), 1u);
    // Only the controller goes; the spawner sits on its own object and keeps its schedule. The
    // health change and the death that follow must find no listener left from the controller.
    Engine::DestroyImmediate(controller->gameObject());
    Health(units[0])->SetCurrentHealth(3);
    Kill(units[0]);
    StepSeconds(3);
    EXPECT_EQ(units.size(), 3u) << "the spawner goes on without it";
    EXPECT_EQ(wavesOver, 0);

    int changes = 0;
    {
        // The reasons are initialized and thus already waiting, one for time and one for the
        // tracker, when their last references here are dropped. The subscriptions a and b live on
        // to the end of the block, so a late call would still be counted.
        auto delay = std::make_shared<Level::SpawnAfterDelayReason>();
        delay->delay = 1;
        delay->Initialize();
        auto* tracker =
            Engine::GameObject::Create("Trigger")->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
        auto trigger = std::make_shared<Level::SpawnOnTriggerReason>();
        trigger->tracker = tracker;
        trigger->Initialize();
        UnitBuilder<Units::MainCharacter> hero("Hero");
        hero.Finish();
        auto a = delay->OnValidChange.Subscribe([&](bool) { ++changes; });
        auto b = trigger->OnValidChange.Subscribe([&](bool) { ++changes; });
        delay.reset();
        trigger.reset();
        // Past the delay of 1 s, when the dropped reason would have become valid.
        StepSeconds(2);
        tracker->OnEnter.Raise(nullptr, hero.unit->collider.Get());
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(SpawnerLevelControllerTest, AResumedWaveWithEveryUnitKilledEndsAtOnce) {
    // Every index of the wave has a killed record, so there is nothing to restore and nothing to
    // spawn. With no death to wait for, the wave's end must come from the start itself, exactly
    // once, and clear the records.
    Persistence::SaveManager::LevelSavings().SetHordeSpawnSaveInfo({Record(0, true, 0, {}), Record(1, true, 0, {})});
    MakeController({Wave(0, {Entry(2)})}, {List({})});
    StepFrames(1);
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(wavesOver, 1);
    EXPECT_TRUE(Stored().empty());
}

}  // namespace
}  // namespace Testing
