// The sound zones and footstep surfaces of a level: the player (a kinematic
// sphere carrying the MainCharacter) moved in and out of trigger zones,
// stepped in fixed steps, against a sound manager of test clips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/physics/trigger_events_tracker.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/extensions/layers.hpp"
#include "core/sound/foot_steps_tracker.hpp"
#include "core/sound/sound_test_support.hpp"
#include "core/update/update_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/time/time.hpp"
#include "units/main_character.hpp"
#include "units/sounds/foot_steps_area.hpp"
#include "units/sounds/player_collision_sound_controller.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"
#include "units/sounds/player_sound_unit_component.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Core::Sounds::FadeType;
using Engine::GameObject;
using Units::PlayerEntranceLoopSoundController;

// Moves a player in and out of trigger zones and checks which sounds start, fade, repeat and stop.
// SetUp registers the clips, publishes the container and places the player ten units away, outside
// the zones the tests build around the origin. A test then builds a zone, teleports the player
// with MovePlayer, which steps physics so that the triggers notice, and reads the zone's held
// sound, the active sounds or the recorded backend calls. A zone lets go of its sound as soon as
// it starts to fade out, so held and active can differ.
class ZoneSoundsTest : public Testing::SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        // Both ends of the volume range are equal, so the volume drawn for a play is fixed and
        // tests can compare exact values.
        Entry("hum", 30, [](SoundConfig& c) {
            c.loop = true;
            c.volumeRange = {0.8f, 0.8f};
        });
        // Short and not looping, so a zone has to start it again about five times a second.
        Entry("drip", 0.2f, [](SoundConfig& c) { c.volumeRange = {0.8f, 0.8f}; });
        Entry("sigh", 5, [](SoundConfig& c) { c.volumeRange = {0.5f, 0.5f}; });
        container.Bind<SoundManager>().FromInstance(&Manager());
        Core::GameExtensions::SetContainer(&container);
        player = MakePlayer({-10, 0, 0});
        Testing::MakeCurrentLevel(player.Get());
    }
    void TearDown() override {
        Core::GameExtensions::SetContainer(nullptr);
        SoundManagerTest::TearDown();
    }
    // The frame length equals the fixed step, so frames and physics steps advance together.
    void Steps(int count) { StepFrames(count, Engine::Time::fixedDeltaTime()); }

    // Built by hand rather than through UnitBuilder, so the sound component has to be entered in
    // the unit's component list here. It also points the fixture's sounds at the new player; a
    // second call would redirect them.
    Units::MainCharacter* MakePlayer(const glm::vec3& at) {
        GameObject* go = GameObject::Create("Player");
        go->transform()->SetPosition(at);
        go->AddComponent<Engine::SphereCollider>()->radius = 0.25f;
        // A kinematic body stays where the tests put it, while still setting off triggers.
        go->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        auto* character = go->AddComponent<Units::MainCharacter>();
        sounds = go->AddComponent<Units::PlayerSoundUnitComponent>();
        sounds->footStepsSound = SoundKey("step_default");
        character->unitComponents.emplace_back(sounds.Get());
        return character;
    }
    // The player jumps to the place without crossing what lies between, and the two steps let the
    // triggers report the change before the test looks.
    void MovePlayer(const glm::vec3& at) {
        player->transform()->SetPosition(at);
        Steps(2);
    }
    // A trigger sphere of radius 4 at the origin, facing +z, with a child.
    PlayerEntranceLoopSoundController* Zone(const std::string& key,
                                            const std::function<void(PlayerEntranceLoopSoundController&)>& setup) {
        GameObject* go = GameObject::Create("Zone");
        // Inactive until the setup has run: the zone is to wake with its final settings, and with
        // its child already attached, so that the child gets the layer too.
        go->SetActive(false);
        auto* sphere = go->AddComponent<Engine::SphereCollider>();
        sphere->radius = 4;
        sphere->isTrigger = true;
        GameObject::Create("Child")->transform()->SetParent(go->transform());
        auto* zone = go->AddComponent<PlayerEntranceLoopSoundController>();
        zone->sound = SoundKey(key);
        setup(*zone);
        go->SetActive(true);
        return zone;
    }
    // Gives a dash when the zone holds no sound, which includes a sound that is still fading out
    // on its own.
    std::string Held(PlayerEntranceLoopSoundController* zone) {
        auto* w = zone->AudioSourceWrapper();
        return w != nullptr ? w->Clip()->name() : "-";
    }

    Engine::DI::DiContainer container;
    Engine::Ref<Units::MainCharacter> player;
    Engine::Ref<Units::PlayerSoundUnitComponent> sounds;
};

TEST_F(ZoneSoundsTest, ALoopFadesInWhileThePlayerIsInsideAndFadesOutWhenItLeaves) {
    auto* zone = Zone("hum", [](PlayerEntranceLoopSoundController& z) {
        z.playFadeDuration = 1;
        z.stopFadeDuration = 0.5f;
    });
    // Whether a zone loops follows from the sound's own configuration: hum is registered as a
    // loop, drip is not.
    EXPECT_TRUE(zone->IsLoopSound());
    EXPECT_EQ(zone->gameObject()->layer(), Helper::Layers::OnlyPlayerCollisionLayer());
    EXPECT_EQ(zone->transform()->GetChild(0)->gameObject()->layer(), Helper::Layers::OnlyPlayerCollisionLayer());
    Steps(2);
    EXPECT_EQ(ActiveCount(), 0);

    MovePlayer({0, 0, 0});
    ASSERT_EQ(Held(zone), "hum");
    // The wrapper is kept in a local because the zone gives it up when the player leaves.
    AudioSourceWrapper* hum = zone->AudioSourceWrapper();
    // Halfway through the one-second fade an even rise to 0.8 would stand near 0.4; the wide
    // bounds leave room for the steps MovePlayer has already taken.
    StepSeconds(0.5);
    EXPECT_GT(hum->Volume(), 0.2f);  // on its way up
    EXPECT_LT(hum->Volume(), 0.75f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(hum->Volume(), 0.8f);

    MovePlayer({-10, 0, 0});
    // Released at once, though the sound is still audible for the half-second fade; only after 0.7
    // seconds is nothing active.
    EXPECT_EQ(Held(zone), "-");
    StepSeconds(0.7);
    EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(ZoneSoundsTest, TheExitSoundFadesInToItsDrawnVolumeTimesTheFactor) {
    auto* zone = Zone("hum", [](PlayerEntranceLoopSoundController& z) {
        z.fadeType = FadeType::None;
        z.shouldPlaySoundOnExit = true;
        z.exitSound = SoundKey("sigh");
        z.exitSoundFadeDuration = 1;
        z.exitSoundVolumeFactor = 0.5f;
    });
    MovePlayer({0, 0, 0});
    MovePlayer({-10, 0, 0});
    Steps(1);
    ASSERT_EQ(ActiveClips(), (std::vector<std::string>{"sigh"}));  // the loop stopped at once
    // With no fade the hum is already gone, so the exit sound is the only active one and index 0
    // is certain.
    AudioSourceWrapper* sigh = Manager().ActiveSounds()[0].Get();
    StepSeconds(1.2);
    // Drawn volume 0.5 times factor 0.5 gives 0.25. The wait of 1.2 seconds covers the one-second
    // fade and is well within the five-second clip.
    EXPECT_FLOAT_EQ(sigh->Volume(), 0.25f);
    (void)zone;
}

TEST_F(ZoneSoundsTest, AOneShotRepeatsWhileThePlayerStaysAndIsNotCutWhenItLeaves) {
    auto* zone = Zone("drip", [](PlayerEntranceLoopSoundController& z) { z.fadeType = FadeType::None; });
    EXPECT_FALSE(zone->IsLoopSound());
    MovePlayer({0, 0, 0});
    int plays = 0;
    for (int i = 0; i < 60; ++i) {  // one second inside
        Steps(1);
        plays = Backend().Count(Engine::AudioCallKind::Play, "drip");
    }
    // One second of a 0.2 second clip makes five plays; one more or less is allowed, since a
    // repeat can only start on a frame.
    EXPECT_GE(plays, 4);
    EXPECT_LE(plays, 6);
    MovePlayer({-10, 0, 0});
    // Taken after the steps of the move, so a repeat begun while the player was leaving is not
    // mistaken for one afterwards.
    const int atExit = Backend().Count(Engine::AudioCallKind::Play, "drip");
    // The last play is left to run out; a zone stops only its loops on exit.
    EXPECT_EQ(Backend().Count(Engine::AudioCallKind::Stop, "drip"), 0);
    StepSeconds(1);
    EXPECT_EQ(Backend().Count(Engine::AudioCallKind::Play, "drip"), atExit);
}

// Each place up to the last lies within the zone's radius of 4 (the farthest, at 3 and 1, is about
// 3.2 away), so the sound changes there because of the angle and not because the trigger was left.
TEST_F(ZoneSoundsTest, WithTheAngleCheckOnlyAPlayerInFrontHearsTheLoop) {
    auto* zone = Zone("hum", [](PlayerEntranceLoopSoundController& z) {
        z.fadeType = FadeType::None;
        z.shouldCheckPlayerAngle = true;
        z.soundAngle = 45;
    });
    MovePlayer({0, 0, -2});  // behind
    Steps(2);
    EXPECT_FALSE(zone->IsPlayerWithinAngle());
    EXPECT_EQ(Held(zone), "-");
    MovePlayer({0.5f, 0, 2});  // in front, about 14 degrees off
    EXPECT_TRUE(zone->IsPlayerWithinAngle());
    EXPECT_EQ(Held(zone), "hum");
    MovePlayer({3, 0, 1});  // beside, about 72 degrees off
    EXPECT_FALSE(zone->IsPlayerWithinAngle());
    EXPECT_EQ(Held(zone), "-");
    MovePlayer({0, 0, 2});
    EXPECT_EQ(Held(zone), "hum");
    MovePlayer({-10, 0, 0});  // leaving from within the angle stops it
    EXPECT_EQ(Held(zone), "-");
}

// The volume is 1 - distance / 5.3: 2.65 gives 0.5, the centre gives 1 and 1.325 gives 0.75. The
// centre also shows that the configured volume of 0.8 plays no part in this mode.
TEST_F(ZoneSoundsTest, ByDistanceTheVolumeFollowsThePlayer) {
    auto* zone = Zone("hum", [](PlayerEntranceLoopSoundController& z) {
        z.fadeType = FadeType::ByDistance;
        z.maxFadeDistance = 5.3f;
    });
    struct Case {
        float x;
        float volume;
    };
    // The player has to enter first, since a zone without a player holds no sound whose volume
    // could be read.
    MovePlayer({2.65f, 0, 0});
    ASSERT_EQ(Held(zone), "hum");
    for (const Case c : {Case{2.65f, 0.5f}, Case{0, 1.0f}, Case{1.325f, 0.75f}}) {
        MovePlayer({c.x, 0, 0});
        EXPECT_NEAR(zone->AudioSourceWrapper()->Volume(), c.volume, 1e-4f) << c.x;
    }
}

TEST_F(ZoneSoundsTest, CanPlaySwitchesTheZoneOffAndOnAgain) {
    auto* zone = Zone("hum", [](PlayerEntranceLoopSoundController& z) { z.fadeType = FadeType::None; });
    MovePlayer({0, 0, 0});
    ASSERT_EQ(Held(zone), "hum");
    // Counted while the zone is playing, so the difference after the switch is the zone's own
    // registration.
    const int updates = Core::UpdateManager::Instance()->UpdatesCount();
    zone->SetCanPlay(false);
    EXPECT_EQ(Held(zone), "-");
    EXPECT_EQ(Core::UpdateManager::Instance()->UpdatesCount(), updates - 1);
    // The player is still inside during these steps, yet a zone switched off must not start again.
    Steps(3);
    EXPECT_EQ(Held(zone), "-");
    // No frame passes before the next check: the zone remembers that the player is inside and
    // starts at once instead of waiting for a new entry.
    zone->SetCanPlay(true);
    EXPECT_EQ(Held(zone), "hum");
    EXPECT_EQ(Core::UpdateManager::Instance()->UpdatesCount(), updates);
}

TEST_F(ZoneSoundsTest, AZoneThatGoesAwayStopsItsLoopAndLeavesTheUpdateLoop) {
    // Runs once by deactivating and once by destroying the zone, since both have to end a loop
    // that nobody else would stop.
    for (bool destroy : {false, true}) {
        auto* zone = Zone("hum", [](PlayerEntranceLoopSoundController& z) { z.fadeType = FadeType::None; });
        MovePlayer({0, 0, 0});
        ASSERT_EQ(ActiveCount(), 1) << destroy;
        if (destroy)
            Engine::DestroyImmediate(zone->gameObject());
        else
            zone->gameObject()->SetActive(false);
        Steps(2);
        EXPECT_EQ(ActiveCount(), 0) << destroy;
        MovePlayer({-10, 0, 0});
        // Clears the deactivated zone away so that the second round starts with its own zone only.
        if (!destroy) Engine::DestroyImmediate(zone->gameObject());
    }
}

TEST_F(ZoneSoundsTest, ACollisionWithThePlayerPlaysTheCollisionSound) {
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<Engine::BoxCollider>()->size = {2, 2, 2};
    auto* controller = wall->AddComponent<Units::PlayerCollisionSoundController>();
    controller->collisionSound = SoundKey("drip");
    auto* body = player->GetComponent<Engine::Rigidbody>();
    // A kinematic body would not collide with the still wall, so it is made dynamic here, and
    // without gravity it flies straight.
    body->isKinematic = false;
    body->useGravity = false;
    // The wall's face is at x = -1 and the sphere reaches 0.25 ahead to -1.05. At speed 5 the gap
    // of 0.05 takes a hundredth of a second, so ten steps are plenty, and the count of one shows
    // that lasting contact does not repeat the sound.
    player->transform()->SetPosition({-1.3f, 0, 0});
    body->SetVelocity({5, 0, 0});
    Steps(10);
    EXPECT_EQ(Backend().Count(Engine::AudioCallKind::Play, "drip"), 1);
}

// ---------------------------------------------------------------- footsteps

TEST_F(ZoneSoundsTest, FootStepAreasChooseTheSurfaceOfTheAreaEnteredLast) {
    // Here the areas get real triggers and an entrance tracker, linked while the object is
    // inactive so that the area wakes with its tracker already set.
    auto area = [](const std::string& name, const glm::vec3& at, const std::string& key) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->size = {4, 2, 4};
        box->isTrigger = true;
        auto* tracker = go->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
        tracker->mainCollider = box;
        auto* a = go->AddComponent<Units::FootStepsArea>();
        a->footStepSurfaceSoundKey = SoundKey(key);
        a->entranceTracker = tracker;
        go->SetActive(true);
        return a;
    };
    auto* grass = area("Grass", {0, 0, 0}, "step_grass");
    auto* wood = area("Wood", {3, 0, 0}, "step_wood");  // overlaps grass between x 1 and 2
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "step_default");
    MovePlayer({0, 0, 0});
    EXPECT_EQ(grass->Player(), player.Get());
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "step_grass");
    // At 1.5 the player stands in both boxes, and the one entered last decides.
    MovePlayer({1.5f, 0, 0});
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "step_wood");
    MovePlayer({3.5f, 0, 0});  // left the grass
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "step_wood");
    EXPECT_EQ(grass->Player(), nullptr);
    // Takes effect without a physics step: no exit event is awaited, the area removes itself from
    // the player.
    wood->gameObject()->SetActive(false);  // an area switched off forgets the player
    EXPECT_EQ(sounds->CurrentFootStepSound().key, "step_default");
    EXPECT_EQ(sounds->FootStepsAreasCount(), 0);
    Engine::DestroyImmediate(wood->gameObject());
    // Back into the grass, so that it is listed again at the moment it is destroyed.
    MovePlayer({0, 0, 0});
    Engine::DestroyImmediate(grass->gameObject());  // destroyed while listed: dropped
    EXPECT_EQ(sounds->FootStepsAreasCount(), 0);
}

TEST_F(ZoneSoundsTest, AFootGivesOneStepPerCrossing) {
    GameObject* body = GameObject::Create("Body");
    // The raw pointer cannot tell whether the object still exists; this reference reads as empty
    // once it is destroyed.
    const Engine::Ref<GameObject> bodyRef(body);
    GameObject* left = GameObject::Create("Left");
    GameObject* right = GameObject::Create("Right");
    body->SetActive(false);
    auto* tracker = body->AddComponent<Core::Sounds::FootStepsTracker>();
    tracker->checkOriginTransform = body->transform();
    tracker->footTransforms = {left->transform(), right->transform()};
    // A foot counts as down at or below the origin's height plus this offset, here 0.1.
    tracker->yAdditionalCheckOffset = 0.1f;
    body->SetActive(true);
    int steps = 0;
    Engine::Subscription subscription = tracker->OnFootStep.Subscribe([&] { ++steps; });
    // Heights of the left foot frame by frame; the right foot stays down.
    const float heights[] = {0.0f, 0.3f, 0.3f, 0.05f, 0.05f, 0.2f, 0.1f, 0.0f};
    const int expected[] = {0, 0, 0, 1, 1, 1, 2, 2};
    for (std::size_t i = 0; i < std::size(heights); ++i) {
        left->transform()->SetPosition({0, heights[i], 0});
        StepFrames(1);
        EXPECT_EQ(steps, expected[i]) << i;
    }
    // A listener that destroys the tracker ends the frame's walk safely.
    right->transform()->SetPosition({0, 0.5f, 0});
    StepFrames(1);
    subscription = tracker->OnFootStep.Subscribe([&] { Engine::DestroyImmediate(body); });
    left->transform()->SetPosition({0, 0.5f, 0});
    StepFrames(1);
    left->transform()->SetPosition({0, 0, 0});
    right->transform()->SetPosition({0, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(static_cast<bool>(bodyRef));
}

}  // namespace
