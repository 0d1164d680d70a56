#pragma once
// CommonPrefs: the application-wide switches, stored through CustomPrefs.
// Every setter writes without a flush.
#include <string_view>

namespace Persistence {

class CommonPrefs {
public:
    static constexpr std::string_view IS_HAPTIC_ENABLED_KEY = "is_haptic_enabled";
    static constexpr std::string_view IS_SOUND_ENABLED_KEY = "is_sound_enabled";
    static constexpr std::string_view IS_MUSIC_ENABLED_KEY = "is_music_enabled";
    static constexpr std::string_view ADDED_DATE_TIME_KEY = "added_date_time_key";
    static constexpr std::string_view IS_NEED_SHOW_FPS_KEY = "is_need_show_fps_text";

    static bool IsHapticEnabled();
    static void SetIsHapticEnabled(bool value);
    static bool IsSoundEnabled();
    static void SetIsSoundEnabled(bool value);
    static bool IsMusicEnabled();
    static void SetIsMusicEnabled(bool value);
    // The developer shift of the game clock, in seconds (0 when absent).
    static double AddedDateTimeSeconds();
    static void SetAddedDateTimeSeconds(double value);
    static bool IsNeedShowFps();
    static void SetIsNeedShowFps(bool value);
};

}  // namespace Persistence
