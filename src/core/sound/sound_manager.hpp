#pragma once
// SoundManager: the one player of the game's keyed sounds and music, a
// scene component made once per application from its template and kept
// across scene loads.
//
// A play finds the key's config in the sound table (SoundManagerConfig),
// takes one AudioSourceWrapper for the sound (a parked one, else a new one
// from the wrapper template, under the manager), applies the config's
// random clip, volume and pitch, its delays, the caps, and the mute and
// pause state, and removes the wrapper on a frame after its sound ended or
// was stopped. A removed wrapper that nobody else refers to is parked,
// inactive, among at most twice maxSoundsCount others, and the next play
// takes it; any other is destroyed (audio_source_wrapper.hpp). The order of a play:
//   1. an empty key plays nothing;
//   2. global cap: when the active wrappers plus one exceed maxSoundsCount,
//      the newest active wrapper whose config does not ignore the limit is
//      stopped. Stopped wrappers stay active until the next frame, so a
//      burst of plays in one frame evicts, each time, the sound created
//      just before;
//   3. per-key cap: the key's list is cleared of wrappers that no longer
//      exist; when soundsLimiter holds a cap L and the list holds at least L
//      wrappers, the newest of them leaves the list and is stopped;
//   4. a key not in the table logs "Sound with key <key> not found", and a
//      config without clips "SoundConfig with key "<key>" has no sound"
//      (both unless silenceNoSoundExceptions); nothing plays;
//   5. while the game is paused a config that cannot play on pause plays
//      only when it loops, and then starts paused ("game_paused");
//   6. a key with a pause between plays that is not yet free plays nothing;
//   7. the wrapper is taken; a drawn clip that is missing logs "SoundConfig
//      with key "<key>" has null sound in sounds list", destroys the
//      wrapper and plays nothing;
//   8. it is muted when its type's switch is off or the manager is blocked,
//      starts after the call's delay + the config's start delay + the key's
//      delay (real time), and joins the active lists.
// Each play returns its wrapper, or none when nothing plays.
//
// Every frame (the engine's callback, independent of the game's update
// loop): a wrapper seen at play time above 0 has started (as has one that
// started its source); a started wrapper that is done is queued; the queued wrappers still
// active leave the active list and get their finish callback (the caller's,
// then OnFinished); stops asked during those callbacks wait for the next
// frame; then the removed wrappers are parked or destroyed; missing
// wrappers are dropped; the pauses between plays count down. With no new
// plays a frame allocates nothing, and once the parked wrappers cover the
// sounds that play at once, neither does a play of a key whose table entry
// and lists exist.
//
// Fades run on real time, unaffected by the time scale, and die with the
// wrapper's object. The sound and music switches are saved in the common
// switches ("is_sound_enabled", "is_music_enabled"); block and pause state
// are not.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/sound/audio_source_wrapper.hpp"
#include "core/sound/sound_delays_controller.hpp"
#include "core/sound/sound_key.hpp"
#include "core/sound/sound_manager_config.hpp"
#include "platform/object/behaviour.hpp"

namespace FyrnCommon::SoundManager {

using FYRNCommon::SoundManager::SoundKey;
using FYRNCommon::SoundManager::Configs::SoundManagerConfig;

class SoundManager : public Engine::Behaviour {
public:
    using Callback = AudioSourceWrapper::Callback;
    static constexpr const char* GAME_PAUSED = "game_paused";

    Engine::Ref<SoundManagerConfig> soundManagerConfig;

    // The manager made last, or null.
    static SoundManager* Instance();

    AudioSourceWrapper* Play(const SoundKey& soundKey, Callback finishCallback = nullptr);
    AudioSourceWrapper* Play(const SoundKey& soundKey, float delay, Callback finishCallback = nullptr);
    AudioSourceWrapper* Play(const SoundKey& soundKey, const glm::vec3& position, Callback finishCallback, float delay);
    // As Play, then a fade from 0 to the target volume (the drawn volume when
    // none is given) over `duration` seconds, from the sound's actual start.
    AudioSourceWrapper* PlaySoundWithFade(const SoundKey& soundKey, float duration,
                                          std::optional<float> targetVolume = std::nullopt,
                                          Callback finishCallback = nullptr, float delay = 0);
    // As PlaySoundWithFade without a target volume, fading up to the drawn
    // volume times `volumeFactor`.
    AudioSourceWrapper* PlaySoundWithScaledFade(const SoundKey& soundKey, float duration, float volumeFactor,
                                                Callback finishCallback = nullptr, float delay = 0);
    // Registers a config holding only the clip under the key when the key is
    // not registered, then plays the key.
    AudioSourceWrapper* AddSoundAndPlay(const SoundKey& soundKey, Engine::AudioClip* clip,
                                        Callback finishCallback = nullptr);
    // Registers a config (none does nothing); an existing key stays unless
    // replace is asked; a cap above 0 is stored for the key.
    void AddSound(const std::string& key, SoundConfig* config, bool replaceIfExist = false, int limit = 0);
    // The same around a new config of default values holding the clip.
    void AddSound(const std::string& key, Engine::AudioClip* clip, bool replaceIfExist = false, int limit = 0);
    bool ContainsSound(const std::string& key) const;

    // True when the wrapper exists and is active; it is then queued for
    // removal on the next frame.
    bool Stop(AudioSourceWrapper* wrapper);
    void StopAll();
    void StopSoundWithFade(AudioSourceWrapper* wrapper, float duration, std::function<void()> callback = nullptr);
    void FadeSound(AudioSourceWrapper* wrapper, float duration, float targetVolume);

    void Pause(AudioSourceWrapper* wrapper, const std::string& reason);
    void Unpause(AudioSourceWrapper* wrapper, const std::string& reason);
    void PauseAll(const std::string& reason);
    void UnpauseAll(const std::string& reason);
    void PauseAllInGameSounds(SoundType type, const std::string& reason);
    void UnpauseAllInGameSounds(SoundType type, const std::string& reason);
    void Mute(AudioSourceWrapper* wrapper, const std::string& reason);
    void Unmute(AudioSourceWrapper* wrapper, const std::string& reason);
    void MuteAll(const std::string& reason);
    void UnmuteAll(const std::string& reason);
    void SetMuted(AudioSourceWrapper* wrapper, bool muted, const std::string& reason);
    void SetMutedAll(bool muted, const std::string& reason);
    void SetBlocked(bool blocked, const std::string& reason);
    void SetIsGamePaused(bool paused);

    // The switch and not blocked.
    bool IsSoundEnabled() const { return isSoundEnabled && !isBlocked; }
    void SetIsSoundEnabled(bool value);
    bool IsMusicEnabled() const { return isMusicEnabled && !isBlocked; }
    void SetIsMusicEnabled(bool value);
    void ToggleSoundAvailability(bool enabled) { SetIsSoundEnabled(enabled); }
    void SetIsMutedGlobally(bool muted);
    bool IsGamePaused() const { return isGamePaused; }
    bool IsBlocked() const { return isBlocked; }
    // Whether a wrapper of this type plays muted by the switches and the block.
    bool ShouldMute(SoundType type) const;

    const std::vector<Engine::Ref<AudioSourceWrapper>>& ActiveSounds() const { return activeSounds; }
    int MaxSoundsCount() const { return maxSoundsCount; }

    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(SoundManager, (), (soundManagerConfig), (), ())

private:
    AudioSourceWrapper* PlayInternal(const SoundKey& soundKey, const glm::vec3& position, Callback finishCallback,
                                     float delay, std::optional<float> fadeDuration, std::optional<float> fadeTarget,
                                     float fadeTargetFactor = 1.0f);
    // Stores a switch, mutes or unmutes that type's wrappers without a
    // reason, and saves it.
    void WriteSwitch(SoundType type, bool value);
    // A parked wrapper made active, or a new one from the template.
    AudioSourceWrapper* TakeWrapper();
    // Ends a removed wrapper's play and parks it, or destroys it when
    // another holder refers to it or the parked list is full.
    void Release(Engine::Ref<AudioSourceWrapper> wrapper);
    std::size_t ParkedLimit() const;
    void EvictForGlobalCap();
    void ApplyKeyCap(const std::string& key);
    bool IsActive(const AudioSourceWrapper* wrapper) const;
    // Calls f on every active wrapper that exists.
    template <class F>
    void ForEachActive(F&& f);

    // The config's run-time table and caps themselves (the manager's own
    // empty ones when it has no config).
    SoundManagerConfig& Config() const;
    SoundManagerConfig::ConfigTable& SoundConfigs() const { return Config().SoundConfigs(); }
    std::unordered_map<std::string, int>& SoundsLimiter() const { return Config().soundsLimiter; }

    bool silenceNoSoundExceptions = false;
    Engine::Ref<SoundManagerConfig> config_;
    Engine::Ref<AudioSourceWrapper> audioSourceWrapperTemplate;
    int maxSoundsCount = 10;
    std::vector<Engine::Ref<AudioSourceWrapper>> activeSounds;
    std::vector<Engine::Ref<AudioSourceWrapper>> soundsToRemove;
    std::vector<Engine::Ref<AudioSourceWrapper>> removing_;  // the queue being processed, kept for its capacity
    std::vector<Engine::Ref<AudioSourceWrapper>> removed_;   // the frame's removed wrappers, to park
    std::vector<Engine::Ref<AudioSourceWrapper>> parked_;    // inactive wrappers for the next plays
    std::unordered_map<std::string, std::vector<Engine::Ref<AudioSourceWrapper>>> activeSoundsByKey;
    SoundDelaysController soundDelaysController;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    bool isBlocked = false;
    bool isGamePaused = false;
    // A config of the manager's own when it has none (nothing can play).
    std::unique_ptr<SoundManagerConfig> emptyConfig_;
};

}  // namespace FyrnCommon::SoundManager
