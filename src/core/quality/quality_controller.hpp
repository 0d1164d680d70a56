#pragma once
// QualityController: the game's quality level and frame rate, saved in the
// quality savings ("quality_level_key", "fps_count_key",
// "was_base_quality_set").
//
// Initialize (start-up):
// - On the first run it chooses from the device (platform/device/
//   system_info.hpp): with a model containing "ipad" or "iphone" (lower
//   case) the thresholds are 513 and 1025 MB, else 3073 and 4097 MB. More
//   memory than the low threshold: High above the high threshold, else Low,
//   at 60 frames a second. Otherwise Low at 30, and haptics are switched off
//   (saved). The level and rate are saved and the level applied, and the
//   choice is said in one log line (level, rate, memory, model); it is
//   never made again.
// - On later starts the saved level is applied again, so the player's
//   choice survives a restart.
// - Always: at the splash's end of loading (once) the saved frame rate
//   becomes the engine's target; until then the start-up's 60 applies.
// A saved level that is not Low, Medium or High, or a saved frame rate
// outside 15..240, gives the default (High, 60) and one error line; the
// store keeps what it had.
#include "core/quality/quality_level_type.hpp"

namespace Quality {

using FyrnCommon::QualitySettings::Core::QualityLevelType;

class QualityController {
public:
    static constexpr int LOW_MEMORY_MB = 3073;
    static constexpr int HIGH_MEMORY_MB = 4097;
    static constexpr int APPLE_LOW_MEMORY_MB = 513;
    static constexpr int APPLE_HIGH_MEMORY_MB = 1025;
    static constexpr int LOW_FPS = 30;
    static constexpr int HIGH_FPS = 60;
    static constexpr int MIN_VALID_FPS = 15;
    static constexpr int MAX_VALID_FPS = 240;

    static void Initialize();
    // Drops the splash subscription (when the boot scene is torn down).
    static void Dispose();
    // Sets the engine's target frame rate and saves it.
    static void SetFps(int fps);
    // Saves the type when the level changed.
    static void SetQualityLevel(QualityLevelType type);

    // The saved values, checked (the default and one error line when the
    // saved one is no valid value).
    static int SavedFps();
    static QualityLevelType SavedQualityLevel();
};

}  // namespace Quality
