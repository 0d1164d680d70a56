#pragma once
// Haptics: the device's haptics facility. It plays preset patterns, has a
// global switch, and is initialised and released by its user. Headless it
// vibrates nothing: each call is logged ("haptics: play LightImpact") and
// recorded, so tests can tell what was asked. Playing while the facility is
// not initialised or switched off is recorded as asked but plays nothing
// (the record says whether it played).
#include <boost/describe/enum.hpp>
#include <vector>

namespace Engine {

enum class HapticPresetType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = -1,
};
BOOST_DESCRIBE_ENUM(HapticPresetType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                    RigidImpact, SoftImpact, None)

enum class HapticCallKind { Initialize, Release, SetActive, Play, Stop };

struct HapticCall {
    HapticCallKind kind = HapticCallKind::Play;
    int frame = 0;
    HapticPresetType preset = HapticPresetType::None;  // Play
    bool value = false;                                // SetActive: the switch; Play: whether it played
};

class Haptics {
public:
    static void Initialize();
    static void Release();
    static bool IsInitialized();
    // The facility's global switch (on at start).
    static void SetHapticsActive(bool active);
    static bool HapticsActive();
    static void PlayPreset(HapticPresetType preset);
    // Stops a playing pattern.
    static void Stop();

    static const std::vector<HapticCall>& Record();
    // The presets that played (initialised, switched on, not None), in order.
    static std::vector<HapticPresetType> PlayedPresets();
    static void ClearRecord();
};

}  // namespace Engine
