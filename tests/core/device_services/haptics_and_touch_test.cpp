/*
 * Tests the haptics manager, which limits how often presets play, repeats them in loops and saves
 * its on/off switch, and the touch gate, which turns the event system off while any requester
 * holds it. The haptics tests step frames to move time forward and then read the presets the
 * platform recorded. The touch tests identify requesters by address alone and read the result from
 * the event system's enabled flag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/haptics/haptic_settings.hpp"
#include "core/haptics/haptics_manager.hpp"
#include "core/input/touch_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "persistence/prefs/common_prefs.hpp"
#include "platform/device/haptics.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/event_system.hpp"

namespace {

using Engine::HapticPresetType;
using FyrnCommon::Managers::HapticsManager;

class HapticsManagerTest : public Testing::PlatformTest {
protected:
    static std::vector<HapticPresetType> Played() { return Engine::Haptics::PlayedPresets(); }
};

TEST_F(HapticsManagerTest, APresetTooSoonAfterTheLastIsDropped) {
    HapticsManager::Haptic(HapticPresetType::LightImpact);  // the first plays at once
    StepFrames(1, 0.1f);
    HapticsManager::Haptic(HapticPresetType::HeavyImpact);  // 0.1 s later: dropped
    StepFrames(1, 0.1f);
    // The dropped call must not restart the interval. Counted from it, only 0.1 s would have
    // passed and this preset would be dropped too.
    HapticsManager::Haptic(HapticPresetType::Success);  // 0.2 s after the first
    EXPECT_EQ(Played(), (std::vector<HapticPresetType>{HapticPresetType::LightImpact, HapticPresetType::Success}));
    EXPECT_TRUE(Engine::Haptics::IsInitialized());
}

TEST_F(HapticsManagerTest, TheRateLimitRunsOnGameTime) {
    HapticsManager::Haptic(HapticPresetType::LightImpact);
    // At scale 0 the ten frames add nothing to game time, so the second preset still counts as too
    // soon.
    Engine::Time::SetTimeScale(0);
    StepFrames(10, 0.1f);
    HapticsManager::Haptic(HapticPresetType::LightImpact);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(HapticsManagerTest, ALoopRepeatsThroughTheRateLimitUntilStoppedAndRunsOnWithTheSwitchOff) {
    // Only the address matters: it names the loop for stopping and for the tween lookup below.
    int owner = 0;
    HapticsManager::HapticLoop(HapticPresetType::Warning, 0.5f, &owner);
    StepSeconds(1.05, 0.05f);
    EXPECT_EQ(Played().size(), 3u);  // at 0, 0.5 and 1.0 s
    // The switch mutes the presets while the loop's tween keeps running, so the beats at 1.5 and
    // 2.0 s pass silently.
    HapticsManager::SetIsHapticEnable(false);
    StepSeconds(1.0, 0.05f);
    EXPECT_EQ(Played().size(), 3u);
    EXPECT_TRUE(Engine::Tweens::IsTweening(Engine::TweenId(static_cast<const void*>(&owner))));
    HapticsManager::SetIsHapticEnable(true);
    // Takes the time from 2.05 to 2.55 s, which covers the beat at 2.5 s: the loop goes on in its
    // old rhythm without being started again.
    StepSeconds(0.5, 0.05f);
    EXPECT_EQ(Played().size(), 4u);
    HapticsManager::StopHapticLoop(&owner);
    StepSeconds(2.0, 0.05f);
    EXPECT_EQ(Played().size(), 4u);
    HapticsManager::HapticLoop(HapticPresetType::Warning, 0.0f, &owner);
    EXPECT_EQ(CountLogsContaining("needs a delay above 0"), 1);
}

TEST_F(HapticsManagerTest, TheSwitchIsSavedAndReadWhenTheManagerIsMade) {
    HapticsManager::SetIsHapticEnable(false);
    EXPECT_FALSE(Persistence::CommonPrefs::IsHapticEnabled());
    EXPECT_FALSE(Engine::Haptics::HapticsActive());
    HapticsManager::Haptic(HapticPresetType::Success);
    EXPECT_TRUE(Played().empty());
    // Turned on from the settings: stored, and the settings' preset plays.
    HapticsManager::SetIsHapticEnable(true);
    HapticsManager::Haptic(Haptics::HapticSettings::EnableHapticsHaptic());
    EXPECT_TRUE(Persistence::CommonPrefs::IsHapticEnabled());
    EXPECT_EQ(Played(), std::vector<HapticPresetType>{HapticPresetType::MediumImpact});

    // Written straight to the store, past the living manager, which was last switched on. Only a
    // manager made after the destruction below can report false.
    Persistence::CommonPrefs::SetIsHapticEnabled(false);
    Engine::DestroyImmediate(HapticsManager::Instance()->gameObject());
    EXPECT_FALSE(HapticsManager::IsHapticEnable());  // a new manager reads the saved switch
}

TEST_F(HapticsManagerTest, InitialiseAndReleaseActOnlyOnAChange) {
    HapticsManager::Instance();
    // Creating the manager has already initialised haptics. Clearing the record leaves only the
    // four calls below, of which the first and third change nothing.
    Engine::Haptics::ClearRecord();
    HapticsManager::InitializeHaptics();
    HapticsManager::ReleaseHaptics();
    HapticsManager::ReleaseHaptics();
    HapticsManager::InitializeHaptics();
    ASSERT_EQ(Engine::Haptics::Record().size(), 2u);
    EXPECT_EQ(Engine::Haptics::Record()[0].kind, Engine::HapticCallKind::Release);
    EXPECT_EQ(Engine::Haptics::Record()[1].kind, Engine::HapticCallKind::Initialize);
}

// ---------------------------------------------------------------- the touch gate

class TouchManagerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        // Must come first, so that the event system is created on the platform this call prepares.
        PlatformTest::SetUp();
        eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }
    bool InputOn() const { return eventSystem->enabled(); }
    Engine::UI::EventSystem* eventSystem = nullptr;
};

TEST_F(TouchManagerTest, RequestersHoldInputOffUntilEachReleased) {
    int a = 0, b = 0, stranger = 0;
    using Core::TouchManager;
    struct Step {
        void (*call)(const void*);
        const void* requester;
        bool inputOn;
    };
    // Traced by holders: a; a and b; b; still b, as the stranger held nothing; none, so input is
    // on. Then a asks twice but is held once, so a single release opens the gate.
    const Step steps[] = {
        {&TouchManager::DisableInput, &a, false}, {&TouchManager::DisableInput, &b, false},
        {&TouchManager::EnableInput, &a, false},  {&TouchManager::EnableInput, &stranger, false},
        {&TouchManager::EnableInput, &b, true},   {&TouchManager::DisableInput, &a, false},
        {&TouchManager::DisableInput, &a, false}, {&TouchManager::EnableInput, &a, true},  // counted once
    };
    for (const Step& s : steps) {
        s.call(s.requester);
        EXPECT_EQ(InputOn(), s.inputOn);
    }
    EXPECT_EQ(TouchManager::MainEventSystem(), eventSystem);
}

TEST_F(TouchManagerTest, ForcingOpensTheGateAndForgetsTheRequesters) {
    int a = 0, b = 0;
    Core::TouchManager::DisableInput(&a);
    Core::TouchManager::DisableInput(&b);
    Core::TouchManager::ForceEnableInput();
    EXPECT_TRUE(InputOn());
    // After the forced opening b holds the gate alone, so a's release must not open it.
    Core::TouchManager::DisableInput(&b);
    Core::TouchManager::EnableInput(&a);  // no longer held: nothing changes
    EXPECT_FALSE(InputOn());
    // Switched on directly, without the gate knowing. The release by a still changes nothing, and
    // b remains the one recorded requester.
    eventSystem->SetEnabled(true);
    Core::TouchManager::EnableInput(&a);
    EXPECT_TRUE(InputOn());
    EXPECT_EQ(Core::TouchManager::Requesters().size(), 1u);
}

TEST_F(TouchManagerTest, WithoutAnEventSystemTheGateDoesNothingAtAll) {
    Engine::DestroyImmediate(eventSystem->gameObject());
    int a = 0;
    // With no event system the request is not even recorded, so no requester is left over.
    Core::TouchManager::DisableInput(&a);
    EXPECT_TRUE(Core::TouchManager::Requesters().empty());
    EXPECT_EQ(Core::TouchManager::MainEventSystem(), nullptr);
    // Has no expectation of its own; it only has to return.
    Core::TouchManager::ForceEnableInput();
}

}  // namespace
