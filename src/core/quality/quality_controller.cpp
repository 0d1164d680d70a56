/*
 * Picks a quality level and frame rate for the device once, and brings the stored ones back on
 * later starts. Initialize applies the level straight away but leaves the rate to a splash
 * handler, which reads it from the store when loading ends. The setters change the running game
 * and the store together, so the next start finds the player's last choice.
 */
#include "core/quality/quality_controller.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/haptics/haptics_manager.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/quality/quality_savings.hpp"
#include "core/quality/quality_settings_manager.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "platform/device/system_info.hpp"
#include "platform/log/log.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/time/time.hpp"

namespace Quality {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;
using FyrnCommon::QualitySettings::Core::QualitySettingsManager;

namespace {

// One shared instance, built on first use; it can be const because its setters write to the store
// and not to the object.
const Persistence::QualitySavings& Savings() {
    static const Persistence::QualitySavings savings;
    return savings;
}

// Removes itself first, so it runs once per Initialize. The rate is read here and not captured
// earlier, so a SetFps made during the splash still counts.
void OnSplashEndLoading() {
    Core::SplashScreenEvents::OnSplashEndLoading().Remove(&OnSplashEndLoading);
    Engine::Time::SetTargetFrameRate(QualityController::SavedFps());
}

// Guards the cast from a stored int, which would accept any number: None (0) and values between
// levels, such as 7, are refused.
bool IsLevel(int value) {
    return value == static_cast<int>(QualityLevelType::Low) || value == static_cast<int>(QualityLevelType::Medium) ||
           value == static_cast<int>(QualityLevelType::High);
}

}  // namespace

int QualityController::SavedFps() {
    int fps = Savings().FpsCount();
    // Both ends are valid: 15 and 240 are returned as they are, 14 and 241 give 60.
    if (fps >= MIN_VALID_FPS && fps <= MAX_VALID_FPS) return fps;
    CustomDebug::LogError("The saved frame rate " + std::to_string(fps) + " is no valid frame rate; " +
                          std::to_string(Persistence::QualitySavings::DEFAULT_FPS_COUNT) + " is used");
    return Persistence::QualitySavings::DEFAULT_FPS_COUNT;
}

QualityLevelType QualityController::SavedQualityLevel() {
    int level = Savings().QualityLevelType();
    if (IsLevel(level)) return static_cast<QualityLevelType>(level);
    CustomDebug::LogError("The saved quality level " + std::to_string(level) + " is no quality level; High is used");
    return QualityLevelType::High;
}

void QualityController::Initialize() {
    const Persistence::QualitySavings& savings = Savings();
    if (!savings.WasDefaultQualitySet()) {
        int memory = Engine::SystemInfo::systemMemorySize();
        std::string model = Engine::SystemInfo::deviceModel();
        // Lower case lets a model such as "iPad" match the search below. The unsigned char
        // parameter matters because tolower is undefined for negative char values.
        std::transform(model.begin(), model.end(), model.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        bool apple = model.find("ipad") != std::string::npos || model.find("iphone") != std::string::npos;
        int low = apple ? APPLE_LOW_MEMORY_MB : LOW_MEMORY_MB;
        int high = apple ? APPLE_HIGH_MEMORY_MB : HIGH_MEMORY_MB;
        QualityLevelType level;
        int fps;
        // Both comparisons are strict. With the thresholds 3073 and 4097, a device of 3073 MB gets
        // Low at 30, one of 4097 MB gets Low at 60, and one of 4098 MB gets High at 60. Medium is
        // never chosen here.
        if (memory > low) {
            level = memory > high ? QualityLevelType::High : QualityLevelType::Low;
            fps = HIGH_FPS;
        } else {
            FyrnCommon::Managers::HapticsManager::SetIsHapticEnable(false);
            level = QualityLevelType::Low;
            fps = LOW_FPS;
        }
        CustomDebug::Log("Quality: the first run chooses " + std::string(Engine::EnumName(level)) + " at " +
                         std::to_string(fps) + " frames a second for a device of " + std::to_string(memory) +
                         " MB (model " + Engine::Log::Printable(Engine::SystemInfo::deviceModel()) + ")" +
                         (fps == LOW_FPS ? ", haptics off" : ""));
        savings.SetQualityLevelType(static_cast<int>(level));
        savings.SetFpsCount(fps);
        QualitySettingsManager::TrySetQualityLevel(level);
        // Set last, so a start that ends before this line makes the choice again next time.
        savings.SetWasDefaultQualitySet(true);
    } else {
        QualitySettingsManager::TrySetQualityLevel(SavedQualityLevel());
    }
    // Removing before adding keeps a repeated Initialize from subscribing the handler twice.
    Core::SplashScreenEvents::OnSplashEndLoading().Remove(&OnSplashEndLoading);
    Core::SplashScreenEvents::OnSplashEndLoading().Add(&OnSplashEndLoading);
}

void QualityController::Dispose() { Core::SplashScreenEvents::OnSplashEndLoading().Remove(&OnSplashEndLoading); }

void QualityController::SetFps(int fps) {
    Engine::Time::SetTargetFrameRate(fps);
    Savings().SetFpsCount(fps);
}

void QualityController::SetQualityLevel(QualityLevelType type) {
    // When the manager returns false, the saved level stays as it was.
    if (QualitySettingsManager::TrySetQualityLevel(type)) Savings().SetQualityLevelType(static_cast<int>(type));
}

}  // namespace Quality
