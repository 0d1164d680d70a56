/*
 * Tests how quality is chosen, saved, restored and announced. On a first run Initialize picks a
 * level, a frame rate and the haptics switch from the device model and memory; later runs restore
 * what was saved. The level applies during Initialize, but the frame rate waits for the splash
 * screen's end-of-loading event. A change of level goes to the subscribed optimisers, last
 * subscribed first, and the final tests check what happens when optimisers are destroyed, even
 * during that round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/haptics/haptics_manager.hpp"
#include "core/quality/fps_display.hpp"
#include "core/quality/quality_controller.hpp"
#include "core/quality/quality_optimiser.hpp"
#include "core/quality/quality_savings.hpp"
#include "core/quality/quality_settings_manager.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "fixtures/platform_test.hpp"
#include "persistence/prefs/common_prefs.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/quality_settings.hpp"
#include "platform/device/system_info.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"

namespace {

using FyrnCommon::QualitySettings::Core::ChangeObjectByQualityOptimiser;
using FyrnCommon::QualitySettings::Core::IQualityOptimiser;
using FyrnCommon::QualitySettings::Core::QualityLevelType;
using FyrnCommon::QualitySettings::Core::QualitySettingsManager;
using Quality::QualityController;

class QualityTest : public Testing::PlatformTest {
protected:
    static Persistence::QualitySavings& Savings() { return Persistence::SaveManager::QualitySavings(); }
    // Must be called before Initialize, which reads both values to make the first choice.
    static void Device(const char* model, int memory) {
        Engine::SystemInfo::SetDeviceModel(model);
        Engine::SystemInfo::SetSystemMemorySize(memory);
    }
    // A new run of the application on the same store: the engine starts at
    // its last level again.
    static void Restart() { Engine::QualitySettings::SetQualityLevel(2); }
};

TEST_F(QualityTest, TheFirstRunChoosesFromTheModelAndTheMemory) {
    struct Case {
        const char* model;
        int memory;
        QualityLevelType level;
        int fps;
        bool hapticsOff;
    };
    // Several rows sit on either side of a limit. For the Pixel and SM models, 3073 gives Low at
    // 30 without haptics and 3074 gives Low at 60; 4097 is still Low and 4098 is High. An iPad
    // already reaches High at 1026. Upper and lower case in the model name make no difference.
    const Case cases[] = {
        {"iPhone13,2", 900, QualityLevelType::Low, 60, false}, {"IPHONE", 513, QualityLevelType::Low, 30, true},
        {"iPad8,1", 514, QualityLevelType::Low, 60, false},    {"ipad", 1025, QualityLevelType::Low, 60, false},
        {"iPad Pro", 1026, QualityLevelType::High, 60, false}, {"Pixel 7", 3073, QualityLevelType::Low, 30, true},
        {"SM-G991B", 3074, QualityLevelType::Low, 60, false},  {"SM-G991B", 4097, QualityLevelType::Low, 60, false},
        {"SM-G991B", 4098, QualityLevelType::High, 60, false}, {"Redmi", 1025, QualityLevelType::Low, 30, true},
    };
    for (const Case& c : cases) {
        // Each row needs a first run of its own. Without the reset, the second row would find a
        // choice already saved and restore it.
        Engine::Platform::Reset();
        SetUp();
        Device(c.model, c.memory);
        QualityController::Initialize();
        std::string label = std::string(c.model) + " " + std::to_string(c.memory);
        EXPECT_EQ(QualitySettingsManager::GetCurrentQualityLevelType(), c.level) << label;
        EXPECT_EQ(Savings().QualityLevelType(), static_cast<int>(c.level)) << label;
        EXPECT_EQ(Savings().FpsCount(), c.fps) << label;
        EXPECT_TRUE(Savings().WasDefaultQualitySet()) << label;
        EXPECT_EQ(Persistence::CommonPrefs::IsHapticEnabled(), !c.hapticsOff) << label;
        // The key is written only when the choice turns haptics off. In the other rows the switch
        // reads as on with nothing stored.
        EXPECT_EQ(Persistence::CustomPrefs::HasKey(Persistence::CommonPrefs::IS_HAPTIC_ENABLED_KEY), c.hapticsOff)
            << label;
    }
}

TEST_F(QualityTest, LaterStartsKeepTheFirstChoiceAndRestoreTheSavedLevel) {
    Device("Pixel 7", 8000);
    QualityController::Initialize();
    EXPECT_EQ(QualitySettingsManager::GetCurrentQualityName(), "High");
    EXPECT_EQ(CountLogsContaining("Quality: the first run chooses High at 60 frames a second for a device of 8000 MB "
                                  "(model Pixel 7)"),
              1)
        << "the choice is said once";
    QualityController::SetQualityLevel(QualityLevelType::Low);  // the player's choice
    // The store holds the enum's number, 5 for Low, not the engine's level index.
    EXPECT_EQ(Savings().QualityLevelType(), 5);
    // Puts the engine back at High, so the Low read below can only come from the store.
    Restart();
    Device("Tiny phone", 512);  // the device changed: no new choice
    QualityController::Initialize();
    EXPECT_EQ(QualitySettingsManager::GetCurrentQualityLevelType(), QualityLevelType::Low);
    EXPECT_EQ(CountLogsContaining("Quality: the first run chooses"), 1) << "no new choice, nothing said";
    EXPECT_EQ(Savings().FpsCount(), 60);
    EXPECT_TRUE(Persistence::CommonPrefs::IsHapticEnabled());
}

TEST_F(QualityTest, AnInvalidSavedLevelOrFrameRateGivesTheDefaultWithOneErrorLine) {
    // Marks the first choice as made. Otherwise Initialize would choose afresh and overwrite the
    // invalid values set here.
    Savings().SetWasDefaultQualitySet(true);
    Savings().SetQualityLevelType(7);
    Savings().SetFpsCount(100000);
    // Starts at the lowest index, so ending at High proves the default was applied and not merely
    // left in place.
    Engine::QualitySettings::SetQualityLevel(0);
    QualityController::Initialize();
    EXPECT_EQ(QualitySettingsManager::GetCurrentQualityLevelType(), QualityLevelType::High);
    EXPECT_EQ(CountLogsContaining("The saved quality level 7 is no quality level; High is used"), 1);
    // The saved frame rate is examined only when this event arrives, so the second error line
    // cannot appear before it.
    Core::SplashScreenEvents::OnSplashEndLoading().Raise();
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(CountLogsContaining("The saved frame rate 100000 is no valid frame rate; 60 is used"), 1);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    EXPECT_EQ(Savings().QualityLevelType(), 7);  // the store keeps what it had
}

TEST_F(QualityTest, TheSavedFrameRateAppliesOnceAtTheSplashsEndOfLoading) {
    // At 2000 MB this model gets 30 frames a second, which differs from the 60 set next and so
    // makes the moment of the change visible.
    Device("Pixel 7", 2000);
    Engine::Time::SetTargetFrameRate(60);
    QualityController::Initialize();
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    Core::SplashScreenEvents::OnSplashEndLoading().Raise();
    EXPECT_EQ(Engine::Time::targetFrameRate(), 30);
    QualityController::SetFps(45);
    EXPECT_EQ(Savings().FpsCount(), 45);
    // Set by hand to differ from the saved 45. If the handler were still subscribed, the next
    // raise would change it.
    Engine::Time::SetTargetFrameRate(60);
    Core::SplashScreenEvents::OnSplashEndLoading().Raise();  // the handler removed itself
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
    // Initialising again subscribes the handler once more, so the last raise shows that Dispose
    // removes it before it has run.
    QualityController::Initialize();
    QualityController::Dispose();
    Core::SplashScreenEvents::OnSplashEndLoading().Raise();
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);
}

// ---------------------------------------------------------------- levels and optimisers

struct CountingOptimiser : IQualityOptimiser {
    std::vector<QualityLevelType> told;
    // Shared between optimisers to record who was told first; null when the order is of no
    // interest.
    std::vector<int>* order = nullptr;
    int id = 0;
    void OnQualityLevelChanged(QualityLevelType type) override {
        told.push_back(type);
        if (order != nullptr) order->push_back(id);
    }
};

TEST_F(QualityTest, SettingTheCurrentLevelChangesNothingAndOthersAreToldLastFirst) {
    std::vector<int> order;
    CountingOptimiser first, second;
    first.order = second.order = &order;
    first.id = 1;
    second.id = 2;
    QualitySettingsManager::SubscribeToQualityChange(&first);
    QualitySettingsManager::SubscribeToQualityChange(&second);
    // The engine already stands at High, so the call returns false and tells no one.
    EXPECT_FALSE(QualitySettingsManager::TrySetQualityLevel(QualityLevelType::High));
    EXPECT_TRUE(first.told.empty());
    EXPECT_TRUE(QualitySettingsManager::TrySetQualityLevel(QualityLevelType::Medium));
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    // The second subscriber has id 2 and is told first, so the ids come out as 2, 1.
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_FLOAT_EQ(QualitySettingsManager::GetCurrentQualitySettings()->particleAmountMultiply, 0.75f);
    // The manager was given pointers to local variables, so both must be withdrawn before the test
    // returns.
    QualitySettingsManager::UnsubscribeToQualityChange(&first);
    QualitySettingsManager::UnsubscribeToQualityChange(&second);
}

TEST_F(QualityTest, ObjectsFollowTheirLevelAndDestroyedOptimisersAreDropped) {
    Engine::GameObject* lowOnly = Engine::GameObject::Create("LowOnly");
    Engine::GameObject* highOnly = Engine::GameObject::Create("HighOnly");
    Engine::GameObject* holder = Engine::GameObject::Create("Optimiser");
    // Kept inactive while the component is added and its lists are filled. On an active object it
    // could adjust before it had anything to switch.
    holder->SetActive(false);
    auto* optimiser = holder->AddComponent<ChangeObjectByQualityOptimiser>();
    optimiser->objectsInfos = {{QualityLevelType::Low, {lowOnly}}, {QualityLevelType::High, {highOnly}}};
    holder->SetActive(true);  // created: adjusts at once to High
    EXPECT_FALSE(lowOnly->activeSelf());
    EXPECT_TRUE(highOnly->activeSelf());
    QualitySettingsManager::TrySetQualityLevel(QualityLevelType::Low);
    EXPECT_TRUE(lowOnly->activeSelf());
    EXPECT_FALSE(highOnly->activeSelf());
    EXPECT_EQ(QualitySettingsManager::QualityOptimisersCount(), 1);
    Engine::DestroyImmediate(holder);
    EXPECT_EQ(QualitySettingsManager::QualityOptimisersCount(), 0);
    QualitySettingsManager::TrySetQualityLevel(QualityLevelType::High);
    // No optimiser is left to switch it off, so the object keeps the state from the Low level even
    // though the level is now High.
    EXPECT_TRUE(lowOnly->activeSelf());
}

TEST_F(QualityTest, ALevelNamedAsNoValueCountsAsHighAndNoDatabaseSetsNothing) {
    // Neither name matches a level type, so the type falls back to High while the name is still
    // reported as the engine has it.
    Engine::QualitySettings::SetNames({"Potato", "Ultra"});
    EXPECT_EQ(QualitySettingsManager::GetCurrentQualityLevelType(), QualityLevelType::High);
    EXPECT_EQ(QualitySettingsManager::GetCurrentQualityName(), "Ultra");
    EXPECT_EQ(QualitySettingsManager::IndexOf(QualityLevelType::Low), 1);  // no such level: the last
    Engine::Platform::Reset();
    SetUp();
    // This content has no quality database, so a change of level is refused and there are no
    // current settings to return.
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_basic");
    EXPECT_FALSE(QualitySettingsManager::TrySetQualityLevel(QualityLevelType::Low));
    EXPECT_EQ(QualitySettingsManager::GetCurrentQualitySettings(), nullptr);
}

TEST_F(QualityTest, TheFrameRateReadoutSwitchIsSaved) {
    // Nothing has been stored yet, so this is the default.
    EXPECT_TRUE(Core::FpsDisplay::IsNeedShowFps());
    Core::FpsDisplay::SetIsNeedShowFps(false);
    EXPECT_FALSE(Persistence::CommonPrefs::IsNeedShowFps());
    EXPECT_FALSE(Core::FpsDisplay::IsNeedShowFps());
}

}  // namespace

namespace {

struct DestroyingOptimiser : FyrnCommon::QualitySettings::Core::QualityOptimiser {
    // The reference tests false once its object is destroyed, so a later adjustment does not
    // destroy it again.
    Engine::Ref<Engine::GameObject> victim;
    int adjusted = 0;
    void AdjustSettings(QualityLevelType) override {
        ++adjusted;
        if (victim) Engine::DestroyImmediate(victim.Get());
    }
};

class QualityOptimiserLifetimeTest : public Testing::PlatformTest {};

TEST_F(QualityOptimiserLifetimeTest, AnOptimiserDestroyedByAnotherWhileBeingToldIsNotCalled) {
    auto* early = Engine::GameObject::Create("Early")->AddComponent<DestroyingOptimiser>();
    auto* late = Engine::GameObject::Create("Late")->AddComponent<DestroyingOptimiser>();
    late->victim = early->gameObject();  // told first (last subscribed), it destroys the earlier one
    // Adding the components may already have adjusted them; from here only the change of level
    // counts.
    early->adjusted = late->adjusted = 0;
    EXPECT_TRUE(QualitySettingsManager::TrySetQualityLevel(QualityLevelType::Low));
    // Only late is examined, because early no longer exists and its counter must not be read. The
    // manager's count of 1 confirms that early was dropped.
    EXPECT_EQ(late->adjusted, 1);
    EXPECT_EQ(QualitySettingsManager::QualityOptimisersCount(), 1);
}

}  // namespace
