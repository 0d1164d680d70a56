#pragma once
// HapticsManager: plays the haptic presets of the device's haptics facility
// (platform/device/haptics.hpp) for game events, and keeps the player's
// haptics switch, saved as "is_haptic_enabled" in the common switches.
//
// A preset plays when the switch is on and at least minDelayBetweenHaptic
// seconds of game time (scaled) passed since the last one played; a preset
// that comes sooner is dropped, not queued. A loop plays its preset at once
// and again every `delay` seconds of game time until it is stopped by its
// id; each repetition goes through the same rate limit, so with the switch
// off the loop runs on and plays nothing.
//
// The statics act on the one instance (a scene-component singleton, made
// on first use). Its per-frame step is the engine's, independent of the
// game's update loop and its lock. A loop is linked to the manager's object
// and ends with it.
#include <boost/describe/class.hpp>

#include "core/singleton/singleton.hpp"
#include "platform/device/haptics.hpp"

namespace FyrnCommon::Managers {

using HapticPresetType = Engine::HapticPresetType;

class HapticsManager : public FyrnCommon::Singleton::Singleton<HapticsManager> {
public:
    float minDelayBetweenHaptic = 0.2f;

    static bool IsHapticEnable();
    // Sets the facility's global switch, stops a playing haptic, saves the
    // value and caches it.
    static void SetIsHapticEnable(bool value);
    static void Haptic(HapticPresetType preset);
    // A loop of the preset every `delay` seconds (above 0; a delay of 0 or
    // less plays the preset once and logs an error), tagged with `id`.
    static void HapticLoop(HapticPresetType preset, float delay, const void* id);
    static void StopHapticLoop(const void* id);
    static void InitializeHaptics();
    static void ReleaseHaptics();

    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(HapticsManager, (), (minDelayBetweenHaptic), (), ())

private:
    float currentDelay = 0;
    bool isHapticEnabledCached = true;
    bool isHapticEngineInitialized = false;
};

}  // namespace FyrnCommon::Managers
