// A steady frame of the sample level allocates nothing, also while its
// wave runs and saves: shop_01 as the game's own start-up makes it,
// headless, the player standing at its start and the zombies at their
// posts. Nobody can die (every unit's health is made too large for the
// run) and the level spawns nobody while the frames are counted, so after
// a warm-up every frame is a steady one: each is counted by the
// benchmarks' allocation counter (this program's operator new) and must
// show none.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "behaviour/ai/nav_mesh_path_calculator.hpp"
#include "combat/backpack_weapon_item.hpp"
#include "core/helpers/disable_collider_notifier.hpp"
#include "core/sound/audio_source_wrapper.hpp"
#include "core/sound/sound_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/sample_level_test.hpp"
#include "level/controllers/spawner_level_controller.hpp"
#include "level/presets/base_spawner.hpp"
#include "level_objects/zones/base_zone.hpp"
#include "platform/events/event.hpp"
#include "platform/events/multicast_action.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/render/trail_renderer.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/value_tween.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"

namespace {

constexpr float kHealth = 1.0e6f;  // a blow still shows in a float

class SteadyFrameAllocationsTest : public Testing::SampleLevelTest {
protected:
    static void Immortal(Units::BaseObject& unit) {
        auto* health = unit.GetUnitComponent<Units::HealthUnitComponent>();
        ASSERT_NE(health, nullptr);
        health->SetMaxHealth(kHealth);
        health->SetHealth(kHealth);
    }
    // The shop's wave controller, nobody able to die, and the player waiting
    // by the west wall, where no unit of the wave (spawned by the fire
    // floor) reaches it; none when the level has no wave.
    Level::SpawnerLevelController* WavesWithThePlayerAside() {
        auto* waves = level->GetLevelController<Level::SpawnerLevelController>();
        if (waves == nullptr || waves->ObjectsSpawner() == nullptr) return nullptr;
        Immortal(*player);
        player->transform()->SetPosition(glm::vec3(-10.0f, 0.0f, 8.0f));
        for (Units::Enemy* zombie : Engine::FindObjectsByType<Units::Enemy>()) Immortal(*zombie);
        return waves;
    }
    // Steps `count` frames; the ones that allocated, with their counts.
    std::vector<std::string> AllocatingFrames(int count) {
        std::vector<std::string> allocating;
        for (int frame = 0; frame < count; ++frame) {
            const long before = bench::AllocationCount();
            StepFrames(1);
            const long allocations = bench::AllocationCount() - before;
            if (allocations != 0)
                allocating.push_back("frame " + std::to_string(frame) + ": " + std::to_string(allocations));
        }
        return allocating;
    }
};

TEST_F(SteadyFrameAllocationsTest, AFrameWithoutASpawnOrAKillAllocatesNothing) {
    Immortal(*player);
    const std::vector<Units::Enemy*> zombies = Engine::FindObjectsByType<Units::Enemy>();
    ASSERT_FALSE(zombies.empty());
    for (Units::Enemy* zombie : zombies) Immortal(*zombie);
    // The level settles: its zombies at their posts, the HUD's loops
    // through several cycles, before the counted frames.
    StepFrames(600);
    ClearLogs();

    const std::vector<std::string> allocating = AllocatingFrames(600);
    EXPECT_TRUE(allocating.empty()) << ::testing::PrintToString(allocating);
    EXPECT_EQ(Engine::FindObjectsByType<Units::Enemy>().size(), zombies.size());
}

// A unit's first hit in a fight, as a blow deals it, once the level has
// seen a hit (its sounds, damage numbers and effects are under way): the
// unit's bars come from copies their controllers kept parked since it
// spawned, the stack over it has room for them, and its tilt holds its
// short curve in place. Neither the hit nor the frames after it allocate.
TEST_F(SteadyFrameAllocationsTest, AUnitsFirstHitAllocatesNothing) {
    Immortal(*player);
    std::vector<Units::Enemy*> zombies;
    for (Units::Enemy* zombie : Engine::FindObjectsByType<Units::Enemy>()) {
        Immortal(*zombie);
        if (zombie->GetUnitComponent<Units::DamageableUnitComponent>() != nullptr) zombies.push_back(zombie);
    }
    ASSERT_GE(zombies.size(), 2u);
    int hits = 0;
    const auto blowOn = [&](Units::Enemy* zombie) {
        auto* damageable = zombie->GetUnitComponent<Units::DamageableUnitComponent>();
        Engine::Subscription hit = damageable->OnHit.Subscribe([&hits](const Units::DamageableInfo&) { ++hits; });
        const Units::DamageableInfo blow(20, false, player, zombie->GetCenterPosition(), {0, 0, 1}, 1.0f, nullptr, true,
                                         Units::ModificatorType::None, Units::DamageType::Base, std::nullopt);
        return damageable->TryDealDamage(blow);
    };
    StepFrames(600);
    ASSERT_TRUE(blowOn(zombies[0]));
    StepFrames(120);
    ClearLogs();

    auto* health = zombies[1]->GetUnitComponent<Units::HealthUnitComponent>();
    const float before = health->CurrentHealth();
    const long hitting = bench::AllocationCount();
    EXPECT_TRUE(blowOn(zombies[1]));
    EXPECT_EQ(bench::AllocationCount() - hitting, 0) << "the hit";
    const std::vector<std::string> allocating = AllocatingFrames(120);
    EXPECT_TRUE(allocating.empty()) << ::testing::PrintToString(allocating);
    EXPECT_EQ(hits, 2);
    EXPECT_LT(health->CurrentHealth(), before);
}

// The shop's wave running: its units alive, their records kept and the
// list written at each 0.2 s position save, through the controller's
// reused buffer. The player waits aside, so no frame holds a fight.
TEST_F(SteadyFrameAllocationsTest, AFrameOfARunningWaveAllocatesNothingWithItsSaves) {
    Level::SpawnerLevelController* waves = WavesWithThePlayerAside();
    ASSERT_NE(waves, nullptr);
    Engine::Subscription spawned =
        waves->ObjectsSpawner()->OnSpawn.Subscribe([](Units::BaseObject* unit, int, bool) { Immortal(*unit); });
    waves->StartSpawn();
    StepFrames(60 * 8);  // every entry spawned, 1.6 s apart
    ASSERT_EQ(waves->SpawnedEnemies().size(), 4u);
    StepFrames(600);
    const int writesBefore = waves->WriteCount();

    const std::vector<std::string> allocating = AllocatingFrames(600);
    EXPECT_TRUE(allocating.empty()) << ::testing::PrintToString(allocating);
    EXPECT_GE(waves->WriteCount() - writesBefore, 45) << "a write every 0.2 s at least";
    EXPECT_EQ(waves->SpawnedEnemies().size(), 4u);
}

// The shop's wave starting: the frames before its first unit comes (its
// start delay, then the entries' delayed calls being made) allocate
// nothing.
TEST_F(SteadyFrameAllocationsTest, AWaveStartingAllocatesNothingBeforeItsFirstSpawn) {
    Level::SpawnerLevelController* waves = WavesWithThePlayerAside();
    ASSERT_NE(waves, nullptr);
    int spawns = 0;
    Engine::Subscription spawned =
        waves->ObjectsSpawner()->OnSpawn.Subscribe([&spawns](Units::BaseObject*, int, bool) { ++spawns; });
    StepFrames(600);
    ClearLogs();
    waves->StartSpawn();
    ASSERT_EQ(spawns, 0) << "the wave starts after a delay";
    std::vector<std::string> allocating;
    int frames = 0;
    for (; frames < 60 * 5 && spawns == 0; ++frames) {
        const long before = bench::AllocationCount();
        StepFrames(1);
        const long allocations = bench::AllocationCount() - before;
        if (spawns == 0 && allocations != 0)
            allocating.push_back("frame " + std::to_string(frames) + ": " + std::to_string(allocations));
    }
    EXPECT_EQ(spawns, 1) << "the first unit came within 5 s";
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(allocating.empty()) << ::testing::PrintToString(allocating);
}

// The level's units crossing its slowdown zones for the first time, all
// at once: each zone holds them in a list made for a crowd, and follows
// each unit's kill and destruction, whose lists the units made with room
// for a fight's listeners when they woke.
TEST_F(SteadyFrameAllocationsTest, UnitsEnteringAndLeavingSlowdownZonesForTheFirstTimeAllocateNothing) {
    const std::vector<LevelObjects::SlowdownZone*> zones = Engine::FindObjectsByType<LevelObjects::SlowdownZone>();
    ASSERT_FALSE(zones.empty());
    std::vector<Units::BaseUnit*> units(1, player);
    for (Units::Enemy* zombie : Engine::FindObjectsByType<Units::Enemy>()) units.push_back(zombie);
    ASSERT_GT(units.size(), 1u);
    for (Units::BaseUnit* unit : units) ASSERT_NE(unit->MainCollider(), nullptr);

    const long before = bench::AllocationCount();
    int entered = 0;
    for (LevelObjects::SlowdownZone* zone : zones)
        for (Units::BaseUnit* unit : units) entered += zone->OnZoneEnter(nullptr, unit->MainCollider()) == unit ? 1 : 0;
    EXPECT_EQ(bench::AllocationCount() - before, 0) << "the entries";
    EXPECT_EQ(entered, static_cast<int>(zones.size() * units.size()));
    const long leaving = bench::AllocationCount();
    for (LevelObjects::SlowdownZone* zone : zones)
        for (Units::BaseUnit* unit : units) zone->OnZoneExit(nullptr, unit->MainCollider());
    EXPECT_EQ(bench::AllocationCount() - leaving, 0) << "the exits";
    for (LevelObjects::SlowdownZone* zone : zones) EXPECT_EQ(zone->HeldCount(), 0);
}

// A fight's sounds: every frame plays the level's hit and click sounds
// (more at once than the manager's cap, so some are stopped each frame),
// with and without a finish callback. Once the removed wrappers wait
// parked for the next plays, and the headless backend's record exists,
// no play, stop or removal allocates.
TEST_F(SteadyFrameAllocationsTest, SoundsPlayedEveryFrameAllocateNothingOnceTheirWrappersAreParked) {
    using FyrnCommon::SoundManager::SoundManager;
    SoundManager* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    Immortal(*player);
    for (Units::Enemy* zombie : Engine::FindObjectsByType<Units::Enemy>()) Immortal(*zombie);
    const FYRNCommon::SoundManager::SoundKey hit("hit");
    const FYRNCommon::SoundManager::SoundKey click("ui_click");
    int played = 0;
    int finished = 0;
    auto playAll = [&] {
        for (int i = 0; i < 4; ++i) {
            played += sounds->Play(hit) != nullptr ? 1 : 0;
            played += sounds->Play(click, [&finished](auto*) { ++finished; }) != nullptr ? 1 : 0;
        }
    };
    // The level settles as in the tests above (its start-up's analytics
    // events are written within the first seconds).
    for (int frame = 0; frame < 600; ++frame) {
        playAll();
        StepFrames(1);
    }
    ClearLogs();
    played = 0;

    std::vector<std::string> allocating;
    for (int frame = 0; frame < 300; ++frame) {
        const long before = bench::AllocationCount();
        playAll();
        StepFrames(1);
        const long allocations = bench::AllocationCount() - before;
        if (allocations != 0)
            allocating.push_back("frame " + std::to_string(frame) + ": " + std::to_string(allocations));
    }
    EXPECT_TRUE(allocating.empty()) << ::testing::PrintToString(allocating);
    EXPECT_EQ(played, 300 * 8);
    EXPECT_GT(finished, 0);
}

// Sounds stopped together for the first time: the wrappers exist (as
// many looping sounds as are then played started together once, were
// stopped one frame apart and parked), and then they all start together
// and are stopped in one frame. The manager's lists are made for its cap
// when it wakes, so neither the start nor the stop allocates.
TEST_F(SteadyFrameAllocationsTest, SoundsStoppedTogetherForTheFirstTimeAllocateNothing) {
    using FyrnCommon::SoundManager::AudioSourceWrapper;
    using FyrnCommon::SoundManager::SoundManager;
    constexpr int kSounds = 6;
    SoundManager* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    ASSERT_LE(kSounds, sounds->MaxSoundsCount());
    Immortal(*player);
    for (Units::Enemy* zombie : Engine::FindObjectsByType<Units::Enemy>()) Immortal(*zombie);
    const FYRNCommon::SoundManager::SoundKey alarm("alarm");  // loops until stopped
    std::vector<AudioSourceWrapper*> playing;
    playing.reserve(kSounds);
    const auto startAll = [&] {
        playing.clear();
        for (int i = 0; i < kSounds; ++i)
            if (AudioSourceWrapper* wrapper = sounds->Play(alarm)) playing.push_back(wrapper);
    };
    StepFrames(600);
    startAll();
    ASSERT_EQ(playing.size(), static_cast<std::size_t>(kSounds));
    StepFrames(1);
    for (AudioSourceWrapper* wrapper : playing) {
        EXPECT_TRUE(sounds->Stop(wrapper));
        StepFrames(1);
    }
    StepFrames(60);
    ClearLogs();

    const long before = bench::AllocationCount();
    startAll();
    EXPECT_EQ(bench::AllocationCount() - before, 0) << "the start";
    EXPECT_EQ(playing.size(), static_cast<std::size_t>(kSounds));
    StepFrames(1);
    const long stopping = bench::AllocationCount();
    for (AudioSourceWrapper* wrapper : playing) EXPECT_TRUE(sounds->Stop(wrapper));
    EXPECT_EQ(bench::AllocationCount() - stopping, 0) << "the stops";
    const std::vector<std::string> allocating = AllocatingFrames(60);
    EXPECT_TRUE(allocating.empty()) << ::testing::PrintToString(allocating);
}

// A crowd's detection triggers watching each other's colliders: every
// owner starts watching a collider and stops again, as units come into and
// leave a fight. The notifier's lists are made for a horde when it starts,
// so neither the first crowd nor the next one allocates.
class DisableColliderNotifierAllocationsTest : public Testing::PlatformTest {
protected:
    static constexpr int kCrowd = 100;

    // A crowd of colliders, each with its handle made before the count, and
    // an owner and a callback per collider.
    void SetUp() override {
        PlatformTest::SetUp();
        notifier.Initialize();
        for (int i = 0; i < kCrowd; ++i) {
            auto* go = Engine::GameObject::Create("Unit" + std::to_string(i));
            colliders.push_back(go->AddComponent<Engine::SphereCollider>());
            held.emplace_back(colliders.back());
            callbacks.emplace_back([this](Engine::Collider*) { ++notices; });
        }
    }
    // The notifier and the handles go before the platform does.
    void TearDown() override {
        notifier.Dispose();
        callbacks.clear();
        held.clear();
        colliders.clear();
        PlatformTest::TearDown();
    }

    Core::DisableColliderNotifier notifier;
    std::vector<Engine::Collider*> colliders;
    std::vector<Engine::Ref<Engine::Collider>> held;
    std::vector<Core::DisableColliderNotifier::Callback> callbacks;
    std::vector<int> owners = std::vector<int>(kCrowd);
    int notices = 0;
};

TEST_F(DisableColliderNotifierAllocationsTest, ACrowdWatchingAndLeavingAllocatesNothing) {
    for (int round = 0; round < 2; ++round) {
        const long before = bench::AllocationCount();
        for (int i = 0; i < kCrowd; ++i) notifier.Add(&owners[static_cast<std::size_t>(i)], colliders[i], callbacks[i]);
        EXPECT_EQ(notifier.ColliderCount(), kCrowd);
        for (int i = 0; i < kCrowd; ++i) notifier.Remove(&owners[static_cast<std::size_t>(i)]);
        EXPECT_EQ(bench::AllocationCount() - before, 0) << "round " << round;
        EXPECT_EQ(notifier.ColliderCount(), 0);
    }
}

// A unit's collider watched by the activators round it: each of a crowd's
// colliders is watched by four owners at once, the first time any of them
// is. Each collider's list of watchers is made with room for them.
TEST_F(DisableColliderNotifierAllocationsTest, ColliderWatchedBySeveralOwnersAllocatesNothing) {
    constexpr int kWatchers = 4;
    const long before = bench::AllocationCount();
    for (int i = 0; i < kCrowd; ++i)
        for (int w = 0; w < kWatchers; ++w) {
            const auto owner = static_cast<std::size_t>((i + w) % kCrowd);
            notifier.Add(&owners[owner], colliders[static_cast<std::size_t>(i)], callbacks[owner]);
        }
    EXPECT_EQ(notifier.ColliderCount(), kCrowd);
    for (int i = 0; i < kCrowd; ++i) notifier.Remove(&owners[static_cast<std::size_t>(i)]);
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    EXPECT_EQ(notifier.ColliderCount(), 0);
}

class PlatformAllocationsTest : public Testing::PlatformTest {};

// Units that start following a path in the middle of a fight, up to the
// horde the path service is made for: its lookup of users is made up front.
TEST_F(PlatformAllocationsTest, UsersJoiningThePathServiceForTheFirstTimeAllocateNothing) {
    struct User final : Behaviour::INavMeshPathUser {
        glm::vec3 place{0.0f};
        void SetNextSamplePosition(const glm::vec3&) override {}
        glm::vec3 Position() const override { return place; }
        glm::vec3 NavMeshTarget() const override { return place + glm::vec3(5.0f, 0.0f, 0.0f); }
        bool IsRewriteUpdateTime() const override { return false; }
        float UpdateTime() const override { return 0.5f; }
        bool ShouldSampleSourcePositionOnNavMesh() const override { return false; }
    };
    constexpr int kHorde = 128;
    std::vector<User> users(kHorde);
    Behaviour::NavMeshPathCalculator paths;
    for (int round = 0; round < 2; ++round) {
        const long before = bench::AllocationCount();
        for (User& user : users) paths.StartCalculatingPath(&user);
        EXPECT_EQ(paths.UsersCount(), kHorde);
        for (User& user : users) paths.StopCalculatingPath(&user);
        EXPECT_EQ(bench::AllocationCount() - before, 0) << "round " << round;
        EXPECT_EQ(paths.UsersCount(), 0);
    }
}

// Lists of handlers made with room up front (a unit's kill listeners, a
// watched collider's callbacks): handlers added and taken out again, up to
// that room, allocate nothing, also on the event's first handler.
TEST_F(PlatformAllocationsTest, HandlersAddedWithinTheirReservedRoomAllocateNothing) {
    Engine::Event<int> event;
    Engine::MulticastAction<int> callbacks;
    event.Reserve(8);
    callbacks.Reserve(8);
    int calls = 0;
    const auto count = [&calls](int) { ++calls; };
    const Engine::Action<int> action(count);
    const long before = bench::AllocationCount();
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 8; ++i) {
            event.Add(action);
            callbacks.Add(action);
        }
        event.Raise(1);
        callbacks.Invoke(1);
        for (int i = 0; i < 8; ++i) {
            event.Remove(action);
            callbacks.Remove(action);
        }
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    EXPECT_EQ(calls, 3 * 16);
    EXPECT_TRUE(event.Empty());
    EXPECT_TRUE(callbacks.IsNone());
}

// A weapon's swing writes its item's state: once the text exists, writing
// it again allocates nothing.
TEST_F(PlatformAllocationsTest, AWeaponItemWritingItsStateAgainAllocatesNothing) {
    Weapons::Data::BackpackWeaponItem item("weapon_test", 1, "");
    item.SaveAdditionalInfo();
    const std::string first = item.additionalSaveData;
    ASSERT_FALSE(first.empty());
    const long before = bench::AllocationCount();
    for (int swing = 0; swing < 10; ++swing) item.SaveAdditionalInfo();
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    EXPECT_EQ(item.additionalSaveData, first);
}

// A tween's custom ease set again (a unit's hit tilt at each new hit):
// the curve is copied into the tween's own, and keys already in time order
// are not sorted through a buffer. Keys out of order are still sorted.
TEST_F(PlatformAllocationsTest, ATweenEaseSetAgainAllocatesNothing) {
    const Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float value = 0.0f;
    Engine::ValueTweenPtr<float> tween =
        Engine::TweenTo<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f);
    tween->SetAutoKill(false);
    tween->SetEase(curve);
    const long before = bench::AllocationCount();
    tween->SetEase(curve);
    EXPECT_EQ(bench::AllocationCount() - before, 0) << "the ease set again";
    Engine::AnimationCurve sorted = curve;
    const long sorting = bench::AllocationCount();
    sorted.SortKeys();
    EXPECT_EQ(bench::AllocationCount() - sorting, 0) << "keys in time order sorted";

    Engine::AnimationCurve shuffled;
    shuffled.keys = {Engine::Keyframe(1.0f, 1.0f, 0, 0), Engine::Keyframe(0.0f, 0.0f, 0, 0),
                     Engine::Keyframe(0.5f, 0.25f, 0, 0)};
    shuffled.SortKeys();
    ASSERT_EQ(shuffled.keys.size(), 3u);
    EXPECT_EQ(shuffled.keys[0].time, 0.0f);
    EXPECT_EQ(shuffled.keys[1].time, 0.5f);
    EXPECT_EQ(shuffled.keys[2].time, 1.0f);
    tween->Kill();
}

// A new tween's first custom ease (a unit's first hit tilt): a curve of up
// to four keys is held in the tween itself; a longer one, out of order,
// still eases as its sorted form.
TEST_F(PlatformAllocationsTest, ATweensFirstShortCurveAllocatesNothing) {
    const Engine::AnimationCurve shortCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float value = 0.0f;
    Engine::ValueTweenPtr<float> tween =
        Engine::TweenTo<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f);
    Engine::GameObject* owner = Engine::GameObject::Create("Tilted");
    tween->SetLink(owner);  // the tween's rarely read part, as a tilt's link makes it
    const long before = bench::AllocationCount();
    tween->SetEase(shortCurve);
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    tween->Kill();

    Engine::AnimationCurve longCurve;
    for (float time : {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f}) longCurve.keys.emplace_back(time, time * time, 0, 0);
    Engine::ValueTweenPtr<float> eased =
        Engine::TweenTo<float>([] { return 0.0f; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f);
    eased->SetEase(longCurve);
    Engine::AnimationCurve sorted = longCurve;
    sorted.SortKeys();
    StepFrames(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(value, sorted.Evaluate(eased->Elapsed()));
    ASSERT_TRUE(eased->EaseCurve());
    EXPECT_EQ(eased->EaseCurve()->keys.front().time, 0.0f) << "kept in time order";
    eased->Kill();
}

// A pool's copies all out at once and returned in one frame for the first
// time (a crowd's damage numbers): each copy made room for itself among
// the parked ones and under the pool's object.
TEST_F(PlatformAllocationsTest, CopiesAllReturnedToTheirPoolForTheFirstTimeAllocateNothing) {
    constexpr int kCopies = 40;
    Engine::GameObject* original = Engine::GameObject::Create("Number");
    original->SetActive(false);
    std::vector<Engine::GameObject*> copies;
    for (int i = 0; i < kCopies; ++i) copies.push_back(Engine::ObjectPool::Spawn(original, nullptr));
    // The first return makes the pool's object, which the copy then takes
    // out again.
    Engine::ObjectPool::Despawn(copies.back());
    copies.back() = Engine::ObjectPool::Spawn(original, nullptr);
    ASSERT_EQ(Engine::ObjectPool::ParkedCount(original), 0);
    const long before = bench::AllocationCount();
    for (Engine::GameObject* copy : copies) Engine::ObjectPool::Despawn(copy);
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    EXPECT_EQ(Engine::ObjectPool::ParkedCount(original), kCopies);
}

// A text the game writes again and again into the store (a wave's records
// every 0.2 s) whose length changes by a few characters: it grew with room
// for them.
TEST_F(PlatformAllocationsTest, AStoredTextGrowingByAFewCharactersAllocatesNothing) {
    std::vector<std::string> texts;
    for (int grown = 0; grown <= 40; ++grown) texts.push_back(std::string(200, 'a') + std::string(grown, 'b'));
    Engine::DevicePrefs::SetString("siege_horde_test", texts.front());
    const long before = bench::AllocationCount();
    for (const std::string& text : texts) Engine::DevicePrefs::SetString("siege_horde_test", text);
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    EXPECT_EQ(Engine::DevicePrefs::GetString("siege_horde_test", ""), texts.back());
}

// A trail that moves every frame for its whole time: its first point made
// room for all of them.
TEST_F(PlatformAllocationsTest, AMovingTrailAllocatesNothingAfterItsFirstPoint) {
    Engine::GameObject* go = Engine::GameObject::Create("Trail");
    auto* trail = go->AddComponent<Engine::TrailRenderer>();
    trail->time = 0.6f;
    trail->minVertexDistance = 0.01f;
    StepFrames(1);
    ASSERT_EQ(trail->positionCount(), 1);
    const long before = bench::AllocationCount();
    for (int frame = 1; frame <= 60; ++frame) {
        go->transform()->SetPosition(glm::vec3(0.1f * static_cast<float>(frame), 0.0f, 0.0f));
        StepFrames(1);
    }
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    EXPECT_GE(trail->positionCount(), 30);
}

}  // namespace
