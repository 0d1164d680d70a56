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
#include "core/helpers/disable_collider_notifier.hpp"
#include "core/sound/audio_source_wrapper.hpp"
#include "core/sound/sound_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/sample_level_test.hpp"
#include "level/controllers/spawner_level_controller.hpp"
#include "level/presets/base_spawner.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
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

// The shop's wave running: its units alive, their records kept and the
// list written at each 0.2 s position save, through the controller's
// reused buffer. The wave spawns by the fire floor, within reach of the
// level's start: the player waits by the west wall, where no unit reaches
// it, so no frame holds a fight.
TEST_F(SteadyFrameAllocationsTest, AFrameOfARunningWaveAllocatesNothingWithItsSaves) {
    auto* waves = level->GetLevelController<Level::SpawnerLevelController>();
    ASSERT_NE(waves, nullptr);
    ASSERT_NE(waves->ObjectsSpawner(), nullptr);
    Immortal(*player);
    player->transform()->SetPosition(glm::vec3(-10.0f, 0.0f, 8.0f));
    for (Units::Enemy* zombie : Engine::FindObjectsByType<Units::Enemy>()) Immortal(*zombie);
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
class DisableColliderNotifierAllocationsTest : public Testing::PlatformTest {};

TEST_F(DisableColliderNotifierAllocationsTest, ACrowdWatchingAndLeavingAllocatesNothing) {
    constexpr int kCrowd = 100;
    Core::DisableColliderNotifier notifier;
    notifier.Initialize();
    std::vector<Engine::Collider*> colliders;
    std::vector<Engine::Ref<Engine::Collider>> held;  // each collider's handle made before the count
    std::vector<Core::DisableColliderNotifier::Callback> callbacks;
    std::vector<int> owners(kCrowd);
    int notices = 0;
    for (int i = 0; i < kCrowd; ++i) {
        auto* go = Engine::GameObject::Create("Unit" + std::to_string(i));
        colliders.push_back(go->AddComponent<Engine::SphereCollider>());
        held.emplace_back(colliders.back());
        callbacks.emplace_back([&notices](Engine::Collider*) { ++notices; });
    }
    for (int round = 0; round < 2; ++round) {
        const long before = bench::AllocationCount();
        for (int i = 0; i < kCrowd; ++i) notifier.Add(&owners[static_cast<std::size_t>(i)], colliders[i], callbacks[i]);
        EXPECT_EQ(notifier.ColliderCount(), kCrowd);
        for (int i = 0; i < kCrowd; ++i) notifier.Remove(&owners[static_cast<std::size_t>(i)]);
        EXPECT_EQ(bench::AllocationCount() - before, 0) << "round " << round;
        EXPECT_EQ(notifier.ColliderCount(), 0);
    }
    notifier.Dispose();
}

}  // namespace
