// The rival bots on a floor with a navigation mesh, stepped at 1/64 s: the
// spawn after the delays and the camera's view, the bots' model, the shared
// free points and their reservations, and the traversal states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "behaviour/ai/bot_nearest_unit_activator.hpp"
#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "behaviour/ai/nav_mesh_path_calculator.hpp"
#include "behaviour/bots/bot_traversal_unit_component.hpp"
#include "behaviour/bots/bots_manager.hpp"
#include "behaviour/bots/bots_nickname_controller.hpp"
#include "behaviour/bots/bots_spawn_controller.hpp"
#include "behaviour/bots/bots_traversal_controller.hpp"
#include "behaviour/find_nearest_unit_component.hpp"
#include "behaviour/model/bot_traversal_overriding_data.hpp"
#include "behaviour/unit_ui/nickname_unit_component.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "platform/navigation/nav_mesh.hpp"
#include "platform/navigation/nav_mesh_build_settings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "platform/util/random.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"

namespace Testing {
namespace {

using Behaviour::BotState;
using Behaviour::BotTraversalUnitComponent;

// A 64th of a second is exact in binary floating point, so summed steps land exactly on times such
// as 0.25, 0.5 or 2.0, and 64 frames make one second without drift.
constexpr float kStep = 1.0f / 64.0f;

// Gives each test a fresh platform with a walkable floor, a running bots manager and an empty
// level in `level`. A test first hangs presets, crates and escape points on that level, then calls
// CreateLevel to announce it, then steps frames. The delays of the presets count from CreateLevel.
class BotsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A fixed seed makes random draws repeat from run to run.
        Engine::Random::InitState(5);
        Engine::Time::SetFixedDeltaTime(kStep);
        Core::UpdateManager::Instance();
        // A floor of 60 by 60 around the origin.
        auto* floor = Engine::GameObject::Create("Floor");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which the
        // presets and points are placed. It reaches from -30 to 30 on x and z, which is why a
        // point at z = 200 can serve as unreachable.
        floor->transform()->SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<Engine::BoxCollider>()->size = glm::vec3(60.0f, 1.0f, 60.0f);
        auto* settings = Engine::GameObject::Create("Nav")->AddComponent<Engine::NavMeshBuildSettings>();
        settings->cellSize = 0.25f;
        settings->agentRadius = 0.4f;
        // The floor's collider has to exist before the build. If the build fails, SetUp ends
        // before the manager is made.
        ASSERT_TRUE(Engine::NavMesh::Build(*settings));
        Behaviour::NavMeshPathCalculator::Instance();
        config.NicknameGeneratorSettings.firstNickNameSubstringsList = {"Striker", "Goalie", "Sweeper", "Keeper"};
        config.NicknameGeneratorSettings.nickNameRareSubstringsList = {"_", "Sir"};
        config.NicknameGeneratorSettings.popularPlayerNickNameAdjectives = {"Fearless", "Relentless"};
        config.NicknameGeneratorSettings.popularPlayerNickNameVerbs = {"Hunter", "Slayer"};
        manager = std::make_unique<Behaviour::BotsManager>(&config);
        manager->Initialize();
        level = MakeLevel("LevelA");
    }
    void TearDown() override {
        // The manager goes before the platform, so that its destructor still runs with the engine
        // in place.
        manager.reset();
        PlatformTest::TearDown();
    }

    // Plain pointers to two components of one level object. They own nothing and dangle once that
    // object is destroyed.
    struct LevelParts {
        Level::Level* level = nullptr;
        Level::LevelObjectsController* objects = nullptr;
    };
    // Only builds the level. It becomes the current one when CreateLevel is called with it, so a
    // test can keep several levels standing side by side.
    static LevelParts MakeLevel(const char* name) {
        auto* root = Engine::GameObject::Create(name);
        LevelParts parts;
        parts.level = root->AddComponent<Level::Level>();
        parts.objects = root->AddComponent<Level::LevelObjectsController>();
        return parts;
    }
    // The spawn type is ManualOcclusion, so a test plays the camera itself through EnterOcclusion
    // and ExitOcclusion; without those calls the preset counts as out of view. `delay` is in
    // seconds. The key "bot" yields a unit with a traversal component, "zombie" one without.
    Level::EnemyPreset* AddPreset(const LevelParts& parts, const std::string& name, const glm::vec3& at, float delay,
                                  const std::string& unitKey = "bot") {
        auto* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(parts.level->transform(), false);
        object->transform()->SetPosition(at);
        auto* preset = object->AddComponent<Level::EnemyPreset>();
        preset->spawnType = Level::SpawnType::ManualOcclusion;
        preset->enemyTypeKey.unitKey = unitKey;
        preset->saveKey = name;
        preset->spawnDelay = delay;
        parts.objects->botsPresets.emplace_back(preset);
        return preset;
    }
    // A crate is not entered in a list of the level objects here, unlike a preset or an escape
    // point; the helper ties it to the level only by making it a child. The position is set after
    // the parent, so it is the final world position.
    Engine::Transform* AddLoot(const LevelParts& parts, const char* name, const glm::vec3& at) {
        Engine::GameObject* crate = Engine::Instantiate(Engine::Resources::LoadTemplate("level_objects/LootingCrate"));
        crate->SetName(name);
        crate->transform()->SetParent(parts.level->transform(), false);
        crate->transform()->SetPosition(at);
        return crate->transform();
    }
    Engine::Transform* AddEscape(const LevelParts& parts, const char* name, const glm::vec3& at) {
        auto* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(parts.level->transform(), false);
        object->transform()->SetPosition(at);
        parts.objects->botEscapePoints.emplace_back(object->transform());
        return object->transform();
    }
    // The current level is set first, so that LevelCreated is announced for this level and not for
    // the one before it. Whatever the bots should find at the start has to be added before this
    // call.
    static void CreateLevel(const LevelParts& parts) {
        Level::BaseLevelManager::Instance()->SetCurrentLevel(parts.level);
        Level::BaseLevelManager::Instance()->LevelCreated();
    }
    // Rounds to the nearest whole frame: 0.05 s gives 3.2 and so 3 frames, 0.1 s gives 6.4 and so
    // 6, 2.2 s gives 140.8 and so 141. Zero seconds steps nothing.
    void Seconds(float seconds) { StepFrames(static_cast<int>(seconds * 64.0f + 0.5f), kStep); }

    Behaviour::BotsModel& Model() const { return *Behaviour::BotsManager::Model(); }
    // The controllers are reached by their place in the manager's list: 0 spawns, 1 names, 2
    // handles traversal. The casts are to references, so a changed order throws std::bad_cast
    // instead of yielding a null pointer.
    Behaviour::BotsSpawnController& Spawner() const {
        return dynamic_cast<Behaviour::BotsSpawnController&>(*manager->Controllers()[0]);
    }
    Behaviour::BotsTraversalController& Traversal() const {
        return dynamic_cast<Behaviour::BotsTraversalController&>(*manager->Controllers()[2]);
    }
    // Null while the preset has no unit, so a test asserts the result before using it.
    static BotTraversalUnitComponent* TraversalOf(const Level::EnemyPreset* preset) {
        Units::Enemy* bot = preset->Instance();
        return bot != nullptr ? bot->GetUnitComponent<BotTraversalUnitComponent>() : nullptr;
    }
    // Compares by address, not by position. A null list counts as listing nothing.
    static bool Lists(const Behaviour::BotPoints& points, const Engine::Transform* point) {
        return points && std::any_of(points->begin(), points->end(),
                                     [point](const auto& listed) { return listed.Get() == point; });
    }

    // The manager is given the address of this member. It is declared before the manager, so it is
    // destroyed after it.
    Behaviour::BotsConfig config;
    std::unique_ptr<Behaviour::BotsManager> manager;
    LevelParts level;
};

// ---- spawning

TEST_F(BotsTest, APresetSpawnsAtItsDelayOrWhenItLeavesTheViewItWasInThen) {
    // Times are in seconds from CreateLevel. The preset's own delay is 1 s in each case, so only
    // the moments of entering and leaving the view differ.
    struct Case {
        const char* name;
        float enterAt;  // < 0: never
        float exitAt;
        float spawnedBy;  // the bot exists from then on, not a frame before
    };
    // In the second row the delay ends at 1.0 with the preset in view, so the spawn waits for the
    // exit at 2.0. In the third the view has come and gone by 0.5, so the delay alone decides and
    // the spawn comes at 1.0, not at the exit.
    const Case cases[] = {
        {"out of view at the delay", -1.0f, -1.0f, 1.0f},
        {"in view at the delay", 0.5f, 2.0f, 2.0f},
        {"in and out before the delay", 0.25f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelParts parts = MakeLevel(c.name);
        Level::EnemyPreset* preset = AddPreset(parts, "Preset", glm::vec3(0.0f), 1.0f);
        CreateLevel(parts);
        float time = 0.0f;
        bool spawnedEarly = false;
        while (time < 3.0f) {
            // The half-step tolerance picks exactly one frame for each event: 0.25 s matches only
            // the frame that starts after 16 steps. The event is raised before that frame is
            // stepped, so the frame already sees it.
            if (c.enterAt >= 0.0f && std::abs(time - c.enterAt) < kStep / 2) preset->EnterOcclusion();
            if (c.exitAt >= 0.0f && std::abs(time - c.exitAt) < kStep / 2) preset->ExitOcclusion();
            // Looked at before the step, so for a spawn due at 1.0 the last look is at 63/64 s. An
            // early unit is only noted here and reported once after the loop, not again on each
            // frame.
            if (time < c.spawnedBy - kStep / 2 && preset->Instance() != nullptr) spawnedEarly = true;
            StepFrames(1, kStep);
            time += kStep;
            // Within the frame the delay or the exit ends in.
            if (std::abs(time - (c.spawnedBy + kStep)) < kStep / 2) {
                // Time has already moved on by one step, so for a spawn due at 1.0 this looks at
                // 65/64 s, just after the frame that began at 1.0. Together with the early check
                // this pins the spawn to a single frame.
                EXPECT_NE(preset->Instance(), nullptr) << "at " << time;
            }
        }
        EXPECT_FALSE(spawnedEarly);
        // The loop ran on to 3 s, past both the delay and the exit, so a single bot also shows
        // that the two triggers together do not spawn twice.
        ASSERT_EQ(Model().bots.size(), 1u);
        EXPECT_EQ(Model().bots[0].Get(), preset->Instance());
        EXPECT_EQ(Spawner().PresetsToSpawnCount(), 0);
        // The next case again expects a model with exactly one bot, so this level and its preset
        // have to go first.
        Engine::DestroyImmediate(parts.level->gameObject());
    }
}

// The level is announced like any other, so the whole start runs with an empty list of presets.
TEST_F(BotsTest, ALevelWithoutBotPresetsLeavesNoBot) {
    CreateLevel(level);
    Seconds(2.0f);
    EXPECT_TRUE(Model().bots.empty());
    EXPECT_EQ(Behaviour::BotsManager::BotsCount(), 0);
}

TEST_F(BotsTest, EachBotJoinsTheModelOnceWithOneNameAndOneLifecycle) {
    Level::EnemyPreset* a = AddPreset(level, "PresetA", glm::vec3(-3.0f, 0.0f, 0.0f), 0.5f);
    Level::EnemyPreset* b = AddPreset(level, "PresetB", glm::vec3(3.0f, 0.0f, 0.0f), 0.5f);
    std::vector<Units::Enemy*> added;
    // Subscribed before the level is announced, so that no bot can be added unheard.
    Engine::Subscription following = Model().OnBotAdded.Subscribe([&](Units::Enemy* bot) { added.push_back(bot); });
    CreateLevel(level);
    Seconds(1.0f);
    // The views come and go after the spawn: nothing more is spawned or added.
    a->EnterOcclusion();
    a->ExitOcclusion();
    // Asking a preset that already has a unit for one hands back that same unit. The counts below
    // would show a third bot if it made another.
    EXPECT_EQ(a->CreateUnit(), a->Instance());
    Seconds(0.5f);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(Model().bots.size(), 2u);
    EXPECT_EQ(Behaviour::BotsManager::BotsCount(), 2);
    EXPECT_NE(added[0], added[1]);
    const auto& nicknames = dynamic_cast<Behaviour::BotsNicknameController&>(*manager->Controllers()[1]);
    // The generator remembers the names it gave out, so two entries for two bots mean that no bot
    // was named twice.
    EXPECT_EQ(nicknames.Generator().GeneratedNames().size(), 2u) << "one name each";
    for (Level::EnemyPreset* preset : {a, b}) {
        auto* nickname = preset->Instance()->GetUnitComponent<Behaviour::NicknameUnitComponent>();
        ASSERT_NE(nickname, nullptr);
        ASSERT_NE(nickname->View(), nullptr);
        EXPECT_FALSE(nickname->View()->nicknameText->text().empty());
        EXPECT_TRUE(TraversalOf(preset)->IsLifecycleRunning());
    }
    // Counts registrations in the controller, while the check in the loop asks each bot itself. A
    // bot registered twice would pass that one and fail here.
    EXPECT_EQ(Traversal().RegisteredCount(), 2) << "one lifecycle each";
}

TEST_F(BotsTest, ABotThatLeavesIsDespawnedByItsPresetAndRemoved) {
    Level::EnemyPreset* preset = AddPreset(level, "Preset", glm::vec3(0.0f), 0.0f);
    CreateLevel(level);
    Seconds(0.1f);
    // The pointer is taken before the exit because the preset forgets its unit. It can still be
    // read afterwards: a despawned bot goes back to the pool and is not destroyed.
    Units::Enemy* bot = preset->Instance();
    ASSERT_NE(bot, nullptr);
    // Exit is called directly and no frame is stepped before the checks, so the despawn and the
    // removal from the model have to happen within the call.
    bot->GetUnitComponent<BotTraversalUnitComponent>()->Exit();
    EXPECT_EQ(preset->Instance(), nullptr);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(bot->gameObject()));
    EXPECT_TRUE(Model().bots.empty());
}

TEST_F(BotsTest, ABotWithoutATraversalComponentJoinsTheModelWithOneErrorAndNoLifecycle) {
    // The zombie unit has no traversal component. It must still be spawned and listed as a bot,
    // with one error logged and no lifecycle registered.
    Level::EnemyPreset* preset = AddPreset(level, "Preset", glm::vec3(0.0f), 0.0f, "zombie");
    CreateLevel(level);
    Seconds(0.1f);
    ASSERT_NE(preset->Instance(), nullptr);
    EXPECT_EQ(Model().bots.size(), 1u);
    EXPECT_EQ(CountLogsContaining("has no BotTraversalUnitComponent"), 1);
    EXPECT_EQ(Traversal().RegisteredCount(), 0);
}

TEST_F(BotsTest, ASecondLevelForgetsThePresetsOfTheFirst) {
    Level::EnemyPreset* waiting = AddPreset(level, "Waiting", glm::vec3(0.0f), 0.5f);
    Level::EnemyPreset* pending = AddPreset(level, "Pending", glm::vec3(2.0f, 0.0f, 0.0f), 5.0f);
    // These references turn false when their objects are destroyed, which the plain pointers
    // cannot show.
    Engine::Ref<Level::EnemyPreset> waitingRef(waiting), pendingRef(pending);
    CreateLevel(level);
    waiting->EnterOcclusion();
    Seconds(1.0f);
    // After 1 s the 0.5 s delay of the first preset is over but it is still in view, so it is both
    // visible and waiting to spawn. The other preset still has 4 s of its delay to run, so the
    // level change meets both kinds.
    EXPECT_TRUE(Spawner().IsVisible(waiting));
    EXPECT_TRUE(Spawner().IsWaitingToSpawn(waiting));

    LevelParts second = MakeLevel("LevelB");
    CreateLevel(second);
    EXPECT_EQ(Spawner().VisiblePresetsCount(), 0);
    EXPECT_EQ(Spawner().PresetsToSpawnCount(), 0);
    // The first level goes; its presets' events and delays reach nobody.
    Engine::DestroyImmediate(level.level->gameObject());
    // Six seconds outlast the 4 s that the pending preset had left, so a delay that survived the
    // level change would end within this time.
    Seconds(6.0f);
    EXPECT_FALSE(waitingRef);
    EXPECT_FALSE(pendingRef);
    EXPECT_TRUE(Model().bots.empty());

    // A first level still standing: its views and delays spawn nothing either.
    LevelParts third = MakeLevel("LevelC");
    Level::EnemyPreset* kept = AddPreset(third, "Kept", glm::vec3(0.0f), 0.5f);
    CreateLevel(third);
    kept->EnterOcclusion();
    Seconds(1.0f);
    // This time the old level is not destroyed. Its preset has finished its delay in view, so the
    // exit raised next would spawn it if the controller still listened.
    CreateLevel(second);
    kept->ExitOcclusion();
    Seconds(1.0f);
    EXPECT_EQ(kept->Instance(), nullptr);
}

// ---- free points

TEST_F(BotsTest, AReservedPointIsMissingFromEveryOtherBotsListUntilReleased) {
    // A starts at z = 10, which is 10 from the near crate and 30 from the far one. B starts at z =
    // 12, 8 and 32 away, so B too would take the near crate if it were free.
    Engine::Transform* near = AddLoot(level, "Near", glm::vec3(0.0f, 0.0f, 20.0f));
    Engine::Transform* far = AddLoot(level, "Far", glm::vec3(0.0f, 0.0f, -20.0f));
    Engine::Transform* exit = AddEscape(level, "Exit", glm::vec3(20.0f, 0.0f, 0.0f));
    Level::EnemyPreset* a = AddPreset(level, "PresetA", glm::vec3(0.0f, 0.0f, 10.0f), 0.0f);
    Level::EnemyPreset* b = AddPreset(level, "PresetB", glm::vec3(0.0f, 0.0f, 12.0f), 0.1f);
    CreateLevel(level);
    // Three frames, about 0.047 s: A with no delay is there, while B with its 0.1 s is not. This
    // lets A choose before B exists.
    Seconds(0.05f);
    // A heads for the nearer point, which B (made later) then does not see.
    BotTraversalUnitComponent* first = TraversalOf(a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CurrentTarget(), near);
    EXPECT_TRUE(Traversal().IsReserved(near));
    // Six more frames bring the time to about 0.14 s, past the delay of B.
    Seconds(0.1f);
    BotTraversalUnitComponent* second = TraversalOf(b);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->CurrentTarget(), far) << "the nearer point is taken";
    // Each bot holds one crate by now, so the list of free loot is without both, even for the bot
    // that holds the reservation. The escape point stays listed, as nobody is heading for it.
    for (BotTraversalUnitComponent* bot : {first, second}) {
        EXPECT_FALSE(Lists(bot->AvailableLootPoints(), near));
        EXPECT_FALSE(Lists(bot->AvailableLootPoints(), far));
        EXPECT_TRUE(Lists(bot->AvailableEscapePoints(), exit));
    }
    EXPECT_EQ(first->AvailableLootPoints(), second->AvailableLootPoints()) << "one list shared";

    // A fight ends A's search: its point is free again.
    a->Instance()->OnAnyEnemyNear.Raise(true);
    Seconds(0.05f);
    EXPECT_EQ(first->CurrentState(), BotState::Fighting);
    EXPECT_FALSE(Traversal().IsReserved(near));
    EXPECT_TRUE(Lists(second->AvailableLootPoints(), near));

    // A bot that dies on its way releases its point.
    b->Instance()->Kill("k", nullptr, Units::DamageableInfo());
    // No frame is stepped after the kill, so the release has to happen while the death is being
    // reported.
    EXPECT_FALSE(Traversal().IsReserved(far));
    EXPECT_TRUE(Lists(first->AvailableLootPoints(), far));
    EXPECT_FALSE(second->IsLifecycleRunning());

    // A new level drops the registrations and reservations.
    first->OnSearchStarted.Raise(near);
    // The event alone makes the reservation; it is raised by hand here and no frame is stepped.
    // This puts a reservation in place for the level change to drop.
    EXPECT_TRUE(Traversal().IsReserved(near));
    LevelParts next = MakeLevel("LevelB");
    CreateLevel(next);
    // The first level still stands and so does its crate, so the reservation is gone because of
    // the level change and not because the point was destroyed.
    EXPECT_FALSE(Traversal().IsReserved(near));
    EXPECT_EQ(Traversal().RegisteredCount(), 0);
    EXPECT_TRUE(Model().bots.empty());
}

// ---- traversal

class BotTraversalTest : public BotsTest {
public:
    // One bot at the origin with its points given, its lifecycle running.
    BotTraversalUnitComponent* SpawnBot(std::vector<glm::vec3> loot, std::vector<glm::vec3> escapes) {
        // The counter runs on through both loops, so names stay unique: two crates and one exit
        // become Loot0, Loot1 and Exit2.
        int i = 0;
        for (const glm::vec3& at : loot) AddLoot(level, ("Loot" + std::to_string(i++)).c_str(), at);
        for (const glm::vec3& at : escapes) AddEscape(level, ("Exit" + std::to_string(i++)).c_str(), at);
        preset = AddPreset(level, "Preset", glm::vec3(0.0f), 0.0f);
        // The subscription must be in place before CreateLevel, since it is what fills `bot`. It
        // is needed only until the one frame below has spawned the preset, whose delay is zero.
        Engine::Subscription added = Model().OnBotAdded.Subscribe([this](Units::Enemy* b) { bot = b; });
        CreateLevel(level);
        StepFrames(1, kStep);
        return bot != nullptr ? bot->GetUnitComponent<BotTraversalUnitComponent>() : nullptr;
    }
    // Aiming and firing each have their own activator with its own attack flags, so the tests go
    // over both. The result is null when the activator is of another type.
    Behaviour::BotNearestUnitActivator* Detector(bool aim) const {
        auto* finder = bot->GetUnitComponent<Behaviour::FindNearestUnitComponent>();
        return dynamic_cast<Behaviour::BotNearestUnitActivator*>(aim ? finder->AimActivator()
                                                                     : finder->FireActivator());
    }

    Level::EnemyPreset* preset = nullptr;
    Units::Enemy* bot = nullptr;
};

// Runs one row per transition: spawn a bot with the given points, check the state it starts in,
// raise the event, step the given time and check the state again.
TEST_F(BotTraversalTest, EventsMoveTheStates) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> loot;
        std::vector<glm::vec3> escapes;
        BotState before;
        // A plain function pointer, so the lambdas cannot capture anything and reach the fixture
        // and the bot through their parameters.
        void (*event)(BotTraversalTest&, BotTraversalUnitComponent&);
        float seconds;  // stepped after the event
        BotState after;
    };
    auto near = [](BotTraversalTest& t, BotTraversalUnitComponent&) { t.bot->OnAnyEnemyNear.Raise(true); };
    auto gone = [](BotTraversalTest& t, BotTraversalUnitComponent&) { t.bot->OnAnyEnemyNear.Raise(false); };
    // A factor of 0.2 lies below the template's threshold of 0.3.
    auto hurt = [](BotTraversalTest& t, BotTraversalUnitComponent&) {
        t.bot->GetUnitComponent<Units::HealthUnitComponent>()->SetHealthFactor(0.2f);
    };
    auto none = [](BotTraversalTest&, BotTraversalUnitComponent&) {};
    // A point 1.5 away counts as reached within the spawn frame, so those rows start out looting
    // or exiting, while 20 away leaves the bot on its way. The point at z = 200 is off the floor,
    // which ends at 30. The 2.2 s outlast the looting wait.
    const Case cases[] = {
        {"enemy near while searching", {{0, 0, 20}}, {}, BotState::Searching, near, 0.1f, BotState::Fighting},
        {"enemy gone after a fight",
         {{0, 0, 20}},
         {},
         BotState::Searching,
         [](BotTraversalTest& t, BotTraversalUnitComponent&) {
             t.bot->OnAnyEnemyNear.Raise(true);
             t.bot->OnAnyEnemyNear.Raise(false);
         },
         0.1f,
         BotState::Searching},
        {"health at the threshold", {{0, 0, 20}}, {{20, 0, 0}}, BotState::Searching, hurt, 0.1f, BotState::Escaping},
        {"arrival at a loot point", {{0, 0, 1.5f}}, {}, BotState::Looting, none, 0.0f, BotState::Looting},
        {"looting time over, nothing left", {{0, 0, 1.5f}}, {}, BotState::Looting, none, 2.2f, BotState::Leaving},
        {"arrival at an escape point", {}, {{1.5f, 0, 0}}, BotState::Exiting, none, 0.0f, BotState::Exiting},
        {"no reachable loot point", {{0, 0, 200}}, {}, BotState::Leaving, none, 0.0f, BotState::Leaving},
        {"enemy gone while leaving", {}, {{20, 0, 0}}, BotState::Leaving, gone, 0.1f, BotState::Leaving},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand for each row, so no bot, point or reservation carries
        // over. The first pass discards what gtest set up, and gtest's own TearDown closes the
        // last one.
        TearDown();
        SetUp();
        BotTraversalUnitComponent* traversal = SpawnBot(c.loot, c.escapes);
        ASSERT_NE(traversal, nullptr);
        // A bot that reaches an exit is despawned in the same frame, so that state is not read.
        // The rows that expect it look at the preset and the model instead.
        if (c.before != BotState::Exiting) {
            EXPECT_EQ(traversal->CurrentState(), c.before);
        }
        c.event(*this, *traversal);
        Seconds(c.seconds);
        if (c.after != BotState::Exiting) {
            EXPECT_EQ(traversal->CurrentState(), c.after);
        } else {
            EXPECT_EQ(preset->Instance(), nullptr) << "the exit despawned it";
            EXPECT_TRUE(Model().bots.empty());
        }
    }
}

TEST_F(BotTraversalTest, AFleeingBotIgnoresEnemiesAndFightsNobody) {
    BotTraversalUnitComponent* traversal = SpawnBot({{0, 0, 20}}, {{-20, 0, 0}});
    ASSERT_NE(traversal, nullptr);
    bot->GetUnitComponent<Units::HealthUnitComponent>()->SetHealthFactor(0.3f);  // the template's threshold
    // No frame has been stepped, so the change of health itself triggers the flight. Reaching
    // exactly the threshold is enough; it need not fall below it.
    EXPECT_EQ(traversal->CurrentState(), BotState::Escaping);
    for (bool aim : {true, false}) {
        ASSERT_NE(Detector(aim), nullptr);
        EXPECT_FALSE(Detector(aim)->CanAttackPlayer);
        EXPECT_FALSE(Detector(aim)->CanAttackEnemies);
    }
    // This lock does not hold the bot in place: the position check at the end still finds it
    // moving.
    EXPECT_TRUE(bot->GetUnitComponent<Behaviour::MoveByNavMeshComponent>()->IsLocked());
    bot->OnAnyEnemyNear.Raise(true);
    Seconds(0.5f);
    EXPECT_EQ(traversal->CurrentState(), BotState::Escaping);
    // The crate lies along z and the escape point along negative x, so a falling x shows which of
    // the two it heads for.
    EXPECT_LT(bot->Position().x, -0.5f) << "it walks to the escape point";
}

TEST_F(BotTraversalTest, WithoutAnEscapePointTheBotLooksAgainAfterItsWait) {
    BotTraversalUnitComponent* traversal = SpawnBot({}, {});
    ASSERT_NE(traversal, nullptr);
    EXPECT_EQ(traversal->CurrentState(), BotState::Leaving);
    auto points = std::make_shared<std::vector<Engine::Ref<Engine::Transform>>>();
    points->emplace_back(AddEscape(level, "Late", glm::vec3(10.0f, 0.0f, 0.0f)));
    // The level was announced before this point was made, so the list is handed to the bot
    // directly.
    traversal->SetAvailableEscapePoints(points);
    // The two steps bracket the wait: it has to end between 3.5 and 4.5 s. The new list alone does
    // not wake the bot early.
    Seconds(3.5f);
    EXPECT_EQ(traversal->CurrentTarget(), nullptr) << "still waiting";
    Seconds(1.0f);
    EXPECT_EQ(traversal->CurrentTarget(), points->front().Get());
}

TEST_F(BotTraversalTest, CountedKillsEndTheFightsWithZombiesEachUnitOnce) {
    BotTraversalUnitComponent* traversal = SpawnBot({{0, 0, 20}}, {});
    ASSERT_NE(traversal, nullptr);
    auto* zombie = Engine::GameObject::Create("Zombie")->AddComponent<Units::Enemy>();
    zombie->unitType = Units::UnitType::Zombie;
    // The event carries only flags, so the target is set on the bot first and is already in place
    // when the event arrives.
    bot->SetForceUnitToAttack(zombie);
    bot->OnNewTargetEnemy.Raise(true, true);
    bot->OnNewTargetEnemy.Raise(true, true);  // reported twice
    EXPECT_EQ(traversal->AttackedUnit(), zombie);
    zombie->OnUnitKilled.Raise(zombie, bot);
    zombie->OnUnitKilled.Raise(zombie, bot);
    // Both the target and its death were reported twice, yet the unit counts once.
    EXPECT_EQ(traversal->KilledUnits(), 1);
    for (bool aim : {true, false}) {
        EXPECT_FALSE(Detector(aim)->CanAttackEnemies) << "the template ends after one kill";
        EXPECT_TRUE(Detector(aim)->CanAttackPlayer);
    }

    // Below 1 the fights never end.
    traversal->enemiesCountToEndAttack = 0;
    // The first kill switched these flags off. They are set again by hand, or the last check could
    // not tell whether the second kill left them alone.
    for (bool aim : {true, false}) Detector(aim)->CanAttackEnemies = true;
    // A new unit is needed, because the zombie has already been counted.
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Units::Enemy>();
    bot->SetForceUnitToAttack(other);
    bot->OnNewTargetEnemy.Raise(true, true);
    other->OnUnitKilled.Raise(other, bot);
    // Kills go on being counted with the limit at zero; only the end of the fights is left out.
    EXPECT_EQ(traversal->KilledUnits(), 2);
    EXPECT_TRUE(Detector(true)->CanAttackEnemies);
}

TEST_F(BotTraversalTest, ARespawnedBotStartsFresh) {
    BotTraversalUnitComponent* traversal = SpawnBot({{0, 0, 1.5f}}, {});
    ASSERT_NE(traversal, nullptr);
    // The crate 1.5 away is reached in the spawn frame, so the bot has a visited point, and soon a
    // kill, for the respawn to wipe.
    ASSERT_EQ(traversal->VisitedPoints().size(), 1u);
    auto* zombie = Engine::GameObject::Create("Zombie")->AddComponent<Units::Enemy>();
    bot->SetForceUnitToAttack(zombie);
    bot->OnNewTargetEnemy.Raise(true, true);
    zombie->OnUnitKilled.Raise(zombie, bot);
    ASSERT_EQ(traversal->KilledUnits(), 1);
    bot->SetForceUnitToAttack(nullptr);

    bot->Kill("k", nullptr, Units::DamageableInfo());
    EXPECT_FALSE(traversal->IsLifecycleRunning());
    bot->OnAnyEnemyNear.Raise(true);
    EXPECT_NE(traversal->CurrentState(), BotState::Fighting) << "a dead bot hears nothing";
    traversal->defaultLootingDuration = 5.0f;
    bot->Respawn();
    // The test drives the second life by hand: Respawn, then UnitSpawned, then StartBotLifecycle.
    // The cleared values are checked before the last call, because the lifecycle goes straight
    // back to the nearby crate.
    bot->UnitSpawned(true);
    EXPECT_TRUE(traversal->VisitedPoints().empty());
    EXPECT_EQ(traversal->KilledUnits(), 0);
    // The new duration was set between the two lives, so the respawn is where the wait takes it
    // over.
    EXPECT_FLOAT_EQ(traversal->LootingWaitDuration(), 5.0f);
    EXPECT_TRUE(Detector(true)->CanAttackEnemies);
    traversal->StartBotLifecycle();
    EXPECT_EQ(traversal->CurrentState(), BotState::Looting) << "the point is new to it again";
    bot->OnAnyEnemyNear.Raise(true);
    EXPECT_EQ(traversal->CurrentState(), BotState::Fighting) << "subscriptions renewed";
}

TEST_F(BotTraversalTest, OverridingDataReplacesTheFourValues) {
    BotTraversalUnitComponent* traversal = SpawnBot({}, {});
    ASSERT_NE(traversal, nullptr);
    EXPECT_EQ(traversal->OverridingDataType(), std::type_index(typeid(Behaviour::BotTraversalOverridingData)));
    Behaviour::BotTraversalOverridingData data;
    data.lootingState = Units::AnimationType::Healing;
    data.lootingDuration = 7.0f;
    data.healthFactorToEscape = 0.6f;
    data.enemiesCountToEndAttack = 3;
    // Read before the data is applied, to show below that the new 7 s do not reach the wait
    // already set up.
    const float wait = traversal->LootingWaitDuration();
    traversal->TryApplyOverridingData(&data);
    // Null data is accepted and leaves the values just applied as they are.
    traversal->TryApplyOverridingData(nullptr);
    auto current = std::dynamic_pointer_cast<Behaviour::BotTraversalOverridingData>(
        traversal->GetCurrentOverridingData(Units::UnitType::Bot));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->lootingState, Units::AnimationType::Healing);
    EXPECT_FLOAT_EQ(current->lootingDuration, 7.0f);
    EXPECT_FLOAT_EQ(current->healthFactorToEscape, 0.6f);
    EXPECT_EQ(current->enemiesCountToEndAttack, 3);
    EXPECT_FLOAT_EQ(traversal->LootingWaitDuration(), wait) << "the wait keeps its duration";
    // The cast also checks that the copy keeps its derived type behind the base pointer.
    auto clone = std::dynamic_pointer_cast<Behaviour::BotTraversalOverridingData>(current->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->enemiesCountToEndAttack, 3);
}

TEST_F(BotsTest, RemoteTraversalValuesOutOfRangeBecomeTheRecordsDefaultWithOneErrorEach) {
    struct Case {
        const char* name;
        float lootingDuration;
        float healthFactorToEscape;
        float expectedDuration;
        float expectedFactor;
        int errors;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each value is checked by itself, so a row with both out of range logs two errors. Both
    // values fall back to 0, and are not clamped to the nearest limit: a factor of 1.5 becomes 0,
    // not 1.
    const Case cases[] = {
        {"within", 3.0f, 0.4f, 3.0f, 0.4f, 0},
        {"not finite", nan, std::numeric_limits<float>::infinity(), 0.0f, 0.0f, 2},
        {"past the limits", 1e6f, 1.5f, 0.0f, 0.0f, 2},
        {"negative", -1.0f, -0.5f, 0.0f, 0.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The logs are cleared so that each row counts only its own errors.
        ClearLogs();
        Behaviour::BotTraversalOverridingData data;
        data.lootingDuration = c.lootingDuration;
        data.healthFactorToEscape = c.healthFactorToEscape;
        data.KeepRemoteRanges("bots");
        EXPECT_FLOAT_EQ(data.lootingDuration, c.expectedDuration);
        EXPECT_FLOAT_EQ(data.healthFactorToEscape, c.expectedFactor);
        // The errors carry the name passed to KeepRemoteRanges, which is what the count looks for.
        EXPECT_EQ(CountLogsContaining("bots "), c.errors);
    }
}

TEST_F(BotTraversalTest, ABotDestroyedOnItsWayLeavesNothingBehind) {
    BotTraversalUnitComponent* traversal = SpawnBot({{0, 0, 20}}, {});
    ASSERT_NE(traversal, nullptr);
    // Kept apart because the component dies with the bot, while the point belongs to the level and
    // lives on.
    Engine::Transform* point = traversal->CurrentTarget();
    ASSERT_TRUE(Traversal().IsReserved(point));
    // Destroys the object outright, with neither a kill nor a return to the pool, so the cleanup
    // has to work from the destruction alone.
    Engine::DestroyImmediate(bot->gameObject());
    EXPECT_FALSE(Traversal().IsReserved(point));
    EXPECT_EQ(Behaviour::NavMeshPathCalculator::Instance()->UsersCount(), 0);
    Seconds(1.0f);  // nothing left to call (the sanitizers watch)
}

}  // namespace
}  // namespace Testing
