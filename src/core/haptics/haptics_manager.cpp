/*
 * Plays haptic presets behind an on/off setting and a minimum gap between plays. Single requests
 * and the turns of a loop both pass through Haptic, which checks the cached setting and the time
 * Update has gathered. Static methods that reach their state through Instance() need the manager
 * to exist.
 */
#include "core/haptics/haptics_manager.hpp"

#include "core/logging/custom_debug.hpp"
#include "persistence/prefs/common_prefs.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/sequence.hpp"

namespace FyrnCommon::Managers {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

void HapticsManager::Awake() {
    isHapticEnabledCached = Persistence::CommonPrefs::IsHapticEnabled();
    if (!Engine::Haptics::IsInitialized()) Engine::Haptics::Initialize();
    isHapticEngineInitialized = true;
    // Starts with the gap already served, so the first request need not wait.
    currentDelay = minDelayBetweenHaptic;
}

void HapticsManager::Update() { currentDelay += Engine::Time::deltaTime(); }

bool HapticsManager::IsHapticEnable() { return Instance()->isHapticEnabledCached; }

void HapticsManager::SetIsHapticEnable(bool value) {
    HapticsManager* self = Instance();
    Engine::Haptics::SetHapticsActive(value);
    Engine::Haptics::Stop();
    // The stored setting and the cached copy change together; Haptic and IsHapticEnable read only
    // the copy.
    Persistence::CommonPrefs::SetIsHapticEnabled(value);
    self->isHapticEnabledCached = value;
}

void HapticsManager::Haptic(HapticPresetType preset) {
    HapticsManager* self = Instance();
    if (!self->isHapticEnabledCached) return;
    // A request inside the gap is dropped, not queued, and does not restart the count. With a gap
    // of 0.1, one made 0.04 seconds after the last play does nothing.
    if (self->currentDelay < self->minDelayBetweenHaptic) return;
    Engine::Haptics::PlayPreset(preset);
    self->currentDelay = 0;
}

void HapticsManager::HapticLoop(HapticPresetType preset, float delay, const void* id) {
    // The sequence opens with its interval, so the first haptic is requested here: a delay of 0.5
    // asks at 0, 0.5, 1 and so on.
    Haptic(preset);
    if (!(delay > 0)) {
        CustomDebug::LogError("A haptic loop needs a delay above 0; the haptic plays once");
        return;
    }
    Engine::SequencePtr loop = Engine::NewSequence();
    loop->AppendInterval(delay).AppendCallback([preset] { Haptic(preset); });
    // The id is what StopHapticLoop finds the loop by, so the caller must pass the same pointer
    // there. Nothing here ends an earlier loop with that id.
    loop->SetLoops(-1).SetId(Engine::TweenId(id)).SetLink(Instance()->gameObject());
}

void HapticsManager::StopHapticLoop(const void* id) { Engine::Tweens::Kill(Engine::TweenId(id)); }

void HapticsManager::InitializeHaptics() {
    HapticsManager* self = Instance();
    // The flag, also set by Awake, pairs each Initialize with one Release however often either
    // method is called.
    if (self->isHapticEngineInitialized) return;
    Engine::Haptics::Initialize();
    self->isHapticEngineInitialized = true;
}

void HapticsManager::ReleaseHaptics() {
    HapticsManager* self = Instance();
    if (!self->isHapticEngineInitialized) return;
    Engine::Haptics::Release();
    self->isHapticEngineInitialized = false;
}

}  // namespace FyrnCommon::Managers
