// The horde's queue from its waves and gaps, a resumed queue, the end of
// the horde after its last wave, a restart, and the AI setter on both spawn
// sources.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/model/siege_horde_remote_info.hpp"
#include "base/remote_transform_point.hpp"
#include "behaviour/ai/ai_behaviour_states_unit_component.hpp"
#include "behaviour/model/ai_states.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "level/controllers/horde_ai_behaviour_setter.hpp"
#include "level/controllers/horde_attack_level_controller.hpp"
#include "level/controllers/spawner_level_controller.hpp"
#include "level/level.hpp"
#include "level/model/i_position_getter.hpp"
#include "level/presets/objects_spawner.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/enemy.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

using Level::HordeAttackLevelController;
using Range = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue;

// A fixture horde: waves of zombies around the "gate" point.
Base::HordeInfo Horde(std::vector<std::pair<float, std::vector<std::pair<int, float>>>> waves) {
    // Each outer pair is a wave, its delay and its groups; each inner pair is a group, its enemy
    // count and the gap between them. So {30, {{1, 0}, {2, 1}}} is a wave with a delay of 30, one
    // enemy with no gap after it, then two enemies one second apart.
    Base::HordeInfo horde;
    auto getter =
        std::make_shared<LevelCore::Controllers::ObjectsSpawner::PositionGetters::RandomPointSpherePositionGetter>();
    // The name has to equal the pointName given to the gate object in the fixture's SetUp, which
    // is the only link between the two.
    getter->links.push_back({"gate", {}});
    getter->spawnRange = Range(0, 1);
    horde.hordeSpawnInfoList.positionGetter = getter;
    for (const auto& [delay, infos] : waves) {
        Base::WaveHordeSpawnInfo& wave = horde.hordeSpawnInfoList.waveInfos.emplace_back();
        // The lowest and highest values are the same, here and for the gap below, so the random
        // delay has one possible result and the tests can expect exact times.
        wave.startWaveRandomDelay = Range(delay, delay);
        for (const auto& [count, between] : infos) {
            Base::HordeSpawnInfo& info = wave.hordeSpawnInfo.emplace_back();
            info.enemyTypeLinkIndex.unitKey = "zombie";
            info.spawnCount = count;
            info.delayToSpawnBetweenEnemies = Range(between, between);
            // The two multipliers differ from each other and from 1, so a swapped or forgotten one
            // shows up in the queue test.
            info.healthMultiplier = 2;
            info.damageMultiplier = 3;
        }
    }
    return horde;
}

// Hands the controller a fixed horde. The returned pointer leads into this object, so a test keeps
// the handler alive for as long as the controller may read from it.
class HordeHandler : public Level::IHordeHandler {
public:
    explicit HordeHandler(Base::HordeInfo info) : info(std::move(info)) {}
    const Base::HordeInfo* GetHordeInfo() const override { return &info; }
    Base::HordeInfo info;
};

// Runs a real controller against one gate and records what it reports: units collects every
// spawned unit, ends counts how often the horde ended.
class HordeAttackTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Core::UpdateManager::Instance();
        auto* gate = Engine::GameObject::Create("Gate");
        // The gate is inactive while it gets its position and name, so both are already set at the
        // moment it becomes active.
        gate->SetActive(false);
        // Away from the origin, so that a spawn position that ignored the gate would be about 20
        // units off and fail the distance check.
        gate->transform()->SetPosition({20, 0, 0});
        gate->AddComponent<Base::RemoteTransformPoint>()->pointName = "gate";
        gate->SetActive(true);
        controller = Engine::GameObject::Create("Horde")->AddComponent<HordeAttackLevelController>();
        // Nothing empties this list: it keeps killed units and those of an earlier horde, so the
        // sizes in the tests are totals since SetUp.
        spawned = controller->OnSpawn.Subscribe([this](Units::BaseObject* unit) { units.push_back(unit); });
        allKilled = controller->OnAllKilled.Subscribe([this] { ++ends; });
    }
    static void Kill(Units::BaseObject* unit) { unit->Kill("test", nullptr, Units::DamageableInfo{}); }
    // Reduces the queue to its delays, so that one comparison checks the number, order and time of
    // the entries.
    static std::vector<float> Delays(const std::vector<Level::UnitSpawnInfo>& queue) {
        std::vector<float> delays;
        for (const Level::UnitSpawnInfo& entry : queue) delays.push_back(entry.delay);
        return delays;
    }

    HordeAttackLevelController* controller = nullptr;
    std::vector<Units::BaseObject*> units;
    int ends = 0;
    // The subscriptions are declared after the members their callbacks change, so they are
    // destroyed before them.
    Engine::Subscription spawned;
    Engine::Subscription allKilled;
};

// The first wave gives 5, 7 and 9. A gap also follows a group's last enemy, so the second wave
// starts at 9 + 2 + 30 = 41. Its single enemy has a gap of 0, so the next group starts at 41 as
// well and ends at 42.
TEST_F(HordeAttackTest, TheQueueAddsWaveDelaysAndGapsFromTheStart) {
    HordeHandler handler(Horde({{5, {{3, 2}}}, {30, {{1, 0}, {2, 1}}}}));
    controller->StartHorde(&handler);
    EXPECT_EQ(Delays(controller->Queue()), (std::vector<float>{5, 7, 9, 41, 41, 42}));
    const Level::UnitSpawnInfo& first = controller->Queue()[0];
    EXPECT_EQ(first.enemyTypeLinkIndex.unitKey, "zombie");
    EXPECT_FLOAT_EQ(first.healthMultiplier, 2);
    EXPECT_FLOAT_EQ(first.damageMultiplier, 3);
    // Measured on the ground plane, from x and z only. The spawn range reaches 1, and the small
    // extra allows for rounding.
    EXPECT_LE(glm::length(glm::vec2(first.position.x - 20, first.position.z)), 1.0001f) << "around the gate";
    EXPECT_TRUE(controller->IsSpawning());
}

TEST_F(HordeAttackTest, AllKilledComesOnlyAfterTheLastWavesLastEnemy) {
    HordeHandler handler(Horde({{1, {{2, 1}}}, {30, {{1, 0}}}}));
    controller->StartHorde(&handler);
    // The queue is 1, 2 and then 2 + 1 + 30 = 33 seconds. This step reaches 2.1, which covers the
    // first wave only; the later step of 31 reaches 33.1, just past the last entry.
    StepSeconds(2.1);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(controller->SpawnedEnemies().size(), 2u);
    Kill(units[0]);
    Kill(units[1]);
    // No enemy is alive here, yet the horde must go on. An empty list of enemies alone is not the
    // end; the queue has to be finished too.
    EXPECT_EQ(ends, 0) << "the second wave is still to come";
    EXPECT_TRUE(controller->SpawnedEnemies().empty());
    StepSeconds(31);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_FALSE(controller->IsSpawning());
    // The opposite half of the rule: the queue is finished, but one enemy still lives.
    EXPECT_EQ(ends, 0);
    Kill(units[2]);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(controller->GetSaveInfo().has_value()) << "the spawner is forgotten";
}

TEST_F(HordeAttackTest, AResumedQueueWhoseEntriesAreAllKilledEndsAtTheSpawnEnd) {
    HordeHandler handler(Horde({{1, {{2, 1}}}}));
    // A saved queue in which both enemies are already dead. No death can follow to trigger the
    // end, so the controller has to check for it when the spawning finishes.
    Base::HordeAttackSaveInfo save;
    for (int i = 0; i < 2; ++i) {
        Level::UnitSpawnInfo& entry = save.unitSpawnInfos.emplace_back();
        entry.enemyTypeLinkIndex.unitKey = "zombie";
        entry.isKilled = true;
    }
    controller->StartHorde(&handler, &save);
    EXPECT_EQ(controller->Queue().size(), 2u) << "the saved queue, not the waves";
    StepFrames(2);
    // Entries marked as killed are passed over without making a unit, and the end is still raised
    // exactly once.
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(ends, 1);
}

TEST_F(HordeAttackTest, ARestartStopsTheOldQueueAndForgetsItsEnemies) {
    // Enemies are due at 0, 1 and 2 seconds, so two frames bring just the first one and the
    // restart happens with two still waiting.
    HordeHandler handler(Horde({{0, {{3, 1}}}}));
    controller->StartHorde(&handler);
    StepFrames(2);
    ASSERT_EQ(units.size(), 1u);
    Units::BaseObject* old = units[0];
    controller->StartHorde(&handler);
    EXPECT_TRUE(controller->SpawnedEnemies().empty());
    StepFrames(2);
    // One unit from each horde, as the list is not emptied between them.
    EXPECT_EQ(units.size(), 2u) << "the new queue starts from its own beginning";
    // If the old enemy were still tracked, its death would change the count of the new horde.
    Kill(old);
    EXPECT_EQ(controller->SpawnedEnemies().size(), 1u) << "the old enemy is not tracked";
    EXPECT_EQ(ends, 0);
    controller->StopHorde();
    EXPECT_FALSE(controller->IsSpawning());
    // Long enough for the entries at 1 and 2 seconds, so the unchanged total shows that stopping
    // dropped them.
    StepSeconds(3);
    EXPECT_EQ(units.size(), 2u) << "stopped";
    Kill(units[1]);
    EXPECT_EQ(ends, 1) << "a stopped horde still ends when its enemies are dead";
}

// ---- the AI setter

class MarkState : public Behaviour::BaseState {
public:
    // The state does nothing when run; the tests only count such states and compare their
    // addresses.
    void Enter() override {}
    void Stop() override {}
    // Makes a new object on each call, so a clone can be told from its source by its address.
    std::shared_ptr<BaseState> Clone() const override { return std::make_shared<MarkState>(*this); }
};

class HordeAiSetterTest : public HordeAttackTest {
protected:
    // Off is written as an empty object, not as false, so this also checks that a missing setting
    // means the old hordes.
    void SetNewHordes(bool isEnabled) {
        ChangeRemoteConfig([isEnabled](NuvoKit::NuvoKitGameConfig& config) {
            config.siege_horde_remoteInfo = isEnabled ? R"({"isNewHordesEnabled":true})" : "{}";
        });
    }
    // A level with the horde controller, a wave controller and the setter.
    Level::HordeAiBehaviourSetter* MakeSetter() {
        // Builds everything the setter works with and leaves level and wavesSpawner filled for the
        // test; before this call both are null.
        level = MakeCurrentLevel();
        auto* spawnerObject = Engine::GameObject::Create("Waves");
        wavesSpawner = spawnerObject->AddComponent<Level::ObjectsSpawner>();
        auto* waves = spawnerObject->AddComponent<Level::SpawnerLevelController>();
        waves->spawner = wavesSpawner;
        auto* setter = Engine::GameObject::Create("Setter")->AddComponent<Level::HordeAiBehaviourSetter>();
        Behaviour::StatesList list;
        list.states.push_back(std::make_shared<MarkState>());
        // One list with one state, so a unit the setter has handled holds exactly one state.
        setter->states = {list};
        // Nothing else here ties the setter to the two spawn sources, so the level must list them
        // before Initialize receives it.
        level->levelControllers = {Engine::Ref<Level::BaseLevelController>(controller),
                                   Engine::Ref<Level::BaseLevelController>(waves),
                                   Engine::Ref<Level::BaseLevelController>(setter)};
        setter->Initialize(level, nullptr);
        return setter;
    }
    // A unit with an AI routine of no states.
    static Units::Enemy* AiUnit(const std::string& name) {
        // The routine starts empty, so any state counted later was put there by the setter.
        UnitBuilder<Units::Enemy> builder(name, false);
        builder.Add<Behaviour::AiBehaviourStatesUnitComponent>()->shouldStartStatesOnUnitNear = false;
        return builder.Spawn();
    }
    // Reads the component without a null check, so it is only for units made by AiUnit, not for
    // the plain one.
    static std::size_t StatesOf(Units::BaseObject* unit) {
        return unit->GetUnitComponent<Behaviour::AiBehaviourStatesUnitComponent>()->States().size();
    }

    Level::Level* level = nullptr;
    Level::ObjectsSpawner* wavesSpawner = nullptr;
};

TEST_F(HordeAiSetterTest, TheRemoteSwitchChoosesWhichSpawnsGetTheHordeStates) {
    for (const bool isNew : {true, false}) {
        SetUp();
        // The switch is set before the setter is made, so it is already in place when Initialize
        // runs.
        SetNewHordes(isNew);
        MakeSetter();
        Units::Enemy* fromHorde = AiUnit("FromHorde");
        Units::Enemy* fromWaves = AiUnit("FromWaves");
        // The events are raised by hand, with no horde or wave running, so the only thing that
        // differs between the units is the source that reported them.
        controller->OnSpawn.Raise(fromHorde);
        wavesSpawner->OnSpawn.Raise(fromWaves, 0, false);
        // The two checks mirror each other: with the switch on the counts are 1 and 0, with it off
        // 0 and 1. The setter thus listens to one source at a time, never to both.
        EXPECT_EQ(StatesOf(fromHorde), isNew ? 1u : 0u) << (isNew ? "new hordes" : "old hordes");
        EXPECT_EQ(StatesOf(fromWaves), isNew ? 0u : 1u) << (isNew ? "new hordes" : "old hordes");
        // Reported by both sources, so that in either mode the one the setter listens to delivers
        // a unit without the AI component.
        Units::Enemy* plain = UnitBuilder<Units::Enemy>("Plain", false).Spawn();
        controller->OnSpawn.Raise(plain);
        wavesSpawner->OnSpawn.Raise(plain, 1, false);  // no AI component: left alone
        TearDown();
    }
}

TEST_F(HordeAiSetterTest, EachUnitGetsItsOwnClonesOfTheStates) {
    SetNewHordes(true);
    Level::HordeAiBehaviourSetter* setter = MakeSetter();
    Units::Enemy* a = AiUnit("A");
    Units::Enemy* b = AiUnit("B");
    setter->SetStates(a);
    setter->SetStates(b);
    const auto& statesA = a->GetUnitComponent<Behaviour::AiBehaviourStatesUnitComponent>()->States();
    const auto& statesB = b->GetUnitComponent<Behaviour::AiBehaviourStatesUnitComponent>()->States();
    ASSERT_EQ(statesA.size(), 1u);
    ASSERT_EQ(statesB.size(), 1u);
    // The pointers are compared, not the contents. Units sharing one state object would run into
    // each other's progress, and sharing the setter's own object would alter the template for
    // later units.
    EXPECT_NE(statesA[0], statesB[0]);
    EXPECT_NE(statesA[0], setter->states[0].states[0]);
    // Destroyed at once rather than later, so the setter is already gone when the next line raises
    // the event.
    Engine::DestroyImmediate(setter->gameObject());
    controller->OnSpawn.Raise(AiUnit("Late"));  // the setter is gone: nothing calls it
}

}  // namespace
}  // namespace Testing
