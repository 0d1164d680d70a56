// The spawn queue: equal and staggered delays, killed entries, the units'
// setup, the save and a resume from it in the engine's JSON form, handlers
// that end the spawner; and the id generator.
#include "level/object_spawner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/model/horde_attack_save_info.hpp"
#include "core/ids/objects_id_generator.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level/model/enemies_config.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "platform/util/random.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"

namespace Testing {
namespace {

using Level::ObjectSpawner;
using Level::UnitSpawnInfo;

constexpr float kStep = 0.25f;

class ObjectSpawnerTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The result is dropped: the call is made so that the update manager is there before a
        // spawner starts and waits for frames.
        Core::UpdateManager::Instance();
    }

    // An entry of the sample zombie, found by its unit key.
    static UnitSpawnInfo Entry(float delay, float x = 0.0f) {
        // The position's x serves as a label in these tests, since it tells apart units that
        // otherwise come from equal entries.
        UnitSpawnInfo info;
        info.enemyTypeLinkIndex.unitKey = "zombie";
        info.delay = delay;
        info.position = glm::vec3(x, 0, 0);
        info.rotation = glm::quat(1, 0, 0, 0);
        info.damageMultiplier = 1.5f;
        info.healthMultiplier = 2.0f;
        return info;
    }

    // Subscribes to both events of the spawner.
    void Watch(ObjectSpawner& spawner) {
        // The handlers are bound to the fixture, which outlives the spawners local to a test.
        // Watching several spawners adds to the same list and counter, so later expectations
        // include the earlier ones.
        spawner.OnSpawn.Add(this, &ObjectSpawnerTest::Spawned);
        spawner.OnSpawnEnd.Add(this, &ObjectSpawnerTest::Ended);
    }
    void Spawned(Units::BaseObject* unit) { spawned.push_back(unit); }
    void Ended(ObjectSpawner*) { ++ends; }

    // Plain pointers that do not own the units. Once a unit is destroyed its entry here dangles
    // and must not be read.
    std::vector<Units::BaseObject*> spawned;
    int ends = 0;
};

TEST_F(ObjectSpawnerTest, EntriesSpawnInQueueOrderWhenTheirDelaysRunOut) {
    // Delays count from the start and not from the previous entry. With steps of 0.25 s the first
    // entry spawns on frame 1, the two of 0.5 s on frame 2 and the last on frame 4, which also
    // ends the queue.
    std::vector<UnitSpawnInfo> queue = {Entry(0.0f, 1), Entry(0.5f, 2), Entry(0.5f, 3), Entry(1.0f, 4)};
    // The spawner works on the caller's vector and removes entries from it, so the vector must
    // outlive the spawner.
    ObjectSpawner spawner(queue);
    Watch(spawner);
    spawner.StartSpawn();
    StepFrames(1, kStep);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(queue.size(), 3u) << "the caller's list is the queue";
    StepFrames(1, kStep);
    ASSERT_EQ(spawned.size(), 3u) << "two together once 0.5 s have passed";
    EXPECT_FLOAT_EQ(spawned[1]->transform()->position().x, 2.0f);
    EXPECT_FLOAT_EQ(spawned[2]->transform()->position().x, 3.0f);
    EXPECT_EQ(ends, 0);
    StepFrames(2, kStep);
    EXPECT_EQ(spawned.size(), 4u);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(spawner.IsRunning());
    StepFrames(4, kStep);
    EXPECT_EQ(ends, 1) << "left the update loop";
}

TEST_F(ObjectSpawnerTest, ASpawnedUnitIsSetUpFromItsEntry) {
    UnitSpawnInfo entry = Entry(0.0f, 5);
    entry.enemySkinIndex.index = 1;
    entry.healthFactor = 0.5f;
    std::vector<UnitSpawnInfo> queue = {entry};
    ObjectSpawner spawner(queue);
    Watch(spawner);
    spawner.StartSpawn();
    StepFrames(1, kStep);
    ASSERT_EQ(spawned.size(), 1u);
    auto* enemy = dynamic_cast<Units::Enemy*>(spawned[0]);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->KeyForAnalytic(), "zombie_fat") << "the skin of index 1";
    EXPECT_FLOAT_EQ(enemy->DamageMultiplier, 1.5f);
    EXPECT_TRUE(enemy->IsInitialized);
    auto* health = enemy->GetUnitComponent<Units::HealthUnitComponent>();
    // The multiplier and the factor are separate: 2.0 scales the unit's default health, while 0.5
    // is the share of it that is left at the spawn.
    EXPECT_FLOAT_EQ(health->DefaultHealthCountCoefficient, 2.0f);
    EXPECT_FLOAT_EQ(health->CurrentHealthFactor(), 0.5f);
    EXPECT_EQ(spawner.SpawnedObjects().size(), 1u);
}

TEST_F(ObjectSpawnerTest, EmptyAndKilledAndTemplateLessEntriesSpawnNothing) {
    std::vector<UnitSpawnInfo> none;
    ObjectSpawner empty(none);
    Watch(empty);
    empty.StartSpawn();
    StepFrames(1, kStep);
    EXPECT_EQ(ends, 1) << "an empty queue ends on the first frame";

    UnitSpawnInfo killed = Entry(0.25f);
    // A killed entry is still taken out of the queue, but without a unit and without a log line.
    // The one message expected below belongs to the unknown key.
    killed.isKilled = true;
    UnitSpawnInfo unknown = Entry(0.0f);
    unknown.enemyTypeLinkIndex.unitKey = "dragon";
    std::vector<UnitSpawnInfo> queue = {killed, unknown};
    ObjectSpawner spawner(queue);
    Watch(spawner);
    spawner.StartSpawn();
    StepFrames(2, kStep);
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(queue.empty());
    // The counter still holds the end of the empty spawner, so 2 means that this one ended once,
    // even though it spawned nothing.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(CountLogsContaining("no enemy template"), 1);
}

TEST_F(ObjectSpawnerTest, TheSaveListsWaitingEntriesThenSpawnedOnesAndResumes) {
    std::vector<UnitSpawnInfo> queue = {Entry(0.0f, 1), Entry(0.0f, 2), Entry(5.0f, 3)};
    auto spawner = std::make_unique<ObjectSpawner>(queue);
    Watch(*spawner);
    spawner->StartSpawn();
    // Two frames take 0.5 s off the waiting entry, which leaves 5.0 - 0.5 = 4.5 in the save.
    StepFrames(2, kStep);
    ASSERT_EQ(spawned.size(), 2u);
    spawned[0]->Kill("test", nullptr, Units::DamageableInfo{});
    // The position and health are changed after the spawn to show that the save reads living units
    // as they are now, not the entries they came from.
    spawned[1]->transform()->SetPosition(glm::vec3(7, 0, 1));
    spawned[1]->GetUnitComponent<Units::HealthUnitComponent>()->SetHealthFactor(0.25f);

    Base::HordeAttackSaveInfo save;
    save.unitSpawnInfos = spawner->GetSaveInfo();
    ASSERT_EQ(save.unitSpawnInfos.size(), 3u);
    EXPECT_FLOAT_EQ(save.unitSpawnInfos[0].delay, 4.5f) << "the waiting entry first";
    EXPECT_TRUE(save.unitSpawnInfos[1].isKilled);
    EXPECT_FALSE(save.unitSpawnInfos[2].isKilled);
    EXPECT_FLOAT_EQ(save.unitSpawnInfos[2].delay, 0.0f);
    EXPECT_EQ(save.unitSpawnInfos[2].position, glm::vec3(7, 0, 1));
    EXPECT_FLOAT_EQ(save.unitSpawnInfos[2].healthFactor, 0.25f);
    std::string text = Engine::ToJson(save, Engine::JsonForm::Engine);
    spawner.reset();

    Base::HordeAttackSaveInfo loaded;
    Engine::FromJson(text, loaded, Engine::JsonForm::Engine);
    // The old pointers belong to the first spawner's units, so they are cleared before the resumed
    // one reports its own.
    spawned.clear();
    ObjectSpawner resumed(loaded.unitSpawnInfos);
    Watch(resumed);
    resumed.StartSpawn();
    StepFrames(1, kStep);
    ASSERT_EQ(spawned.size(), 1u) << "the living one at once, the dead one skipped";
    EXPECT_EQ(spawned[0]->transform()->position(), glm::vec3(7, 0, 1));
    EXPECT_FLOAT_EQ(spawned[0]->GetUnitComponent<Units::HealthUnitComponent>()->CurrentHealthFactor(), 0.25f);
    // With the frame before, this makes 19 frames or 4.75 s, just past the remaining 4.5 s. A
    // delay started over at 5 s would not have run out yet.
    StepFrames(18, kStep);
    EXPECT_EQ(spawned.size(), 2u) << "the waiting one keeps its remaining delay";
    EXPECT_FLOAT_EQ(spawned[1]->transform()->position().x, 3.0f);
}

TEST_F(ObjectSpawnerTest, HandlersMayDestroyTheSpawnerAndUnitsMayDieFirst) {
    std::vector<UnitSpawnInfo> queue = {Entry(0.0f), Entry(0.0f)};
    auto spawner = std::make_unique<ObjectSpawner>(queue);
    int spawns = 0;
    // The handler destroys both the unit and the spawner that is raising the event, so the spawner
    // must touch neither its members nor the unit once the handler returns. The second entry is
    // due at once too, yet the count stays at 1.
    Engine::Subscription token = spawner->OnSpawn.Subscribe([&](Units::BaseObject* unit) {
        ++spawns;
        Engine::DestroyImmediate(unit->gameObject());
        spawner.reset();
    });
    spawner->StartSpawn();
    StepFrames(3, kStep);
    EXPECT_EQ(spawns, 1);

    std::vector<UnitSpawnInfo> second = {Entry(0.0f)};
    ObjectSpawner other(second);
    Watch(other);
    other.StartSpawn();
    StepFrames(1, kStep);
    ASSERT_EQ(spawned.size(), 1u);
    // Destroyed without Kill, so the unit can no longer be asked for its state and the save falls
    // back on the stored record, which is not marked as killed.
    Engine::DestroyImmediate(spawned[0]->gameObject());
    std::vector<UnitSpawnInfo> save = other.GetSaveInfo();
    ASSERT_EQ(save.size(), 1u) << "a destroyed unit keeps its last known record";
    EXPECT_FALSE(save[0].isKilled);
}

using ObjectsIdGeneratorTest = PlatformTest;

TEST_F(ObjectsIdGeneratorTest, IdsAreNewDecimalTextsAndKnownOnesAreWrong) {
    Core::ObjectsIdGenerator generator;
    EXPECT_TRUE(generator.IsIdWrong(""));
    EXPECT_TRUE(generator.Ids().empty()) << "an empty text is not recorded";
    // The question has a side effect: an unknown text is recorded as it is asked about, so the
    // same text is wrong the second time.
    EXPECT_FALSE(generator.IsIdWrong("level_box"));
    EXPECT_TRUE(generator.IsIdWrong("level_box"));
    generator.AddId("17");
    EXPECT_TRUE(generator.IsIdWrong("17"));

    std::set<std::string> seen;
    bool negative = false;
    for (int i = 0; i < 2000; ++i) {
        std::string id = generator.GetUniqId();
        EXPECT_TRUE(seen.insert(id).second) << id;
        std::size_t used = 0;
        // All characters must be consumed, and turning the value back into text must give the same
        // id. Together these rule out trailing characters, leading zeros and a plus sign.
        long long value = std::stoll(id, &used);
        EXPECT_EQ(used, id.size()) << id;
        EXPECT_EQ(std::to_string(value), id) << "plain decimal";
        // The accepted range is that of a signed 32-bit integer without its highest value: the
        // lower bound is included, the upper one is not.
        EXPECT_GE(value, -2147483648LL);
        EXPECT_LT(value, 2147483647LL);
        negative = negative || value < 0;
        // A fresh id is already wrong on the first question, which shows that GetUniqId records
        // what it hands out.
        EXPECT_TRUE(generator.IsIdWrong(id));
    }
    // About half of the range is below zero, so 2000 draws without a negative value are
    // practically impossible unless the sign is lost.
    EXPECT_TRUE(negative);
}

TEST_F(ObjectsIdGeneratorTest, AnIdAlreadyKnownIsDrawnAgain) {
    Engine::Random::InitState(3);
    std::string first = Core::ObjectsIdGenerator().GetUniqId();
    Core::ObjectsIdGenerator generator;
    generator.AddId(first);
    // The same seed makes the first draw repeat the id already added, so the generator has to
    // reject it and draw again. Its list then holds the added id and the new one.
    Engine::Random::InitState(3);
    std::string second = generator.GetUniqId();
    EXPECT_NE(second, first);
    EXPECT_EQ(generator.Ids().size(), 2u);
}

}  // namespace
}  // namespace Testing
