#pragma once
// AudioSourceWrapper: the scene object of one playing sound of the sound
// manager, made from the wrapper template or taken from the manager's
// parked wrappers for each play.
//
// When its sound is removed the manager parks it (inactive, under the
// manager), and the next play of any key takes a parked wrapper before it
// makes a new one, provided nobody else holds a reference to it;
// a wrapper someone still refers to is destroyed, so that reference reads
// as none rather than reaching another sound. Parking ends everything of
// the old play: its source stops, its pending start, loop sequence and
// fades die without their callbacks, its callbacks and OnFinished handlers
// are dropped and its reasons cleared, so a reused wrapper starts like a
// new one.
//
// It keeps what the play drew from its config (clip, volume, pitch, the
// pause after it), the reasons that pause or mute it (lists of texts;
// duplicates allowed; an empty reason acts without being recorded), the
// pending delayed start, and the sequence of a clip-changing loop. Its
// start callback runs once, at the first actual start. Its finish callback
// (the caller's, then OnFinished) runs when the manager removes it, also
// when it was stopped.
//
// The wrapper counts as started (didStart) once it started its source, or
// once its source's play time was seen above 0, so a clip that ends within
// one frame is still removed.
//
// Delayed starts run on real time; a clip-changing loop runs on game time.
// Both are linked to the wrapper's object and end with it.
#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <vector>

#include "core/sound/sound_config.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween.hpp"

namespace FyrnCommon::SoundManager {

class SoundManager;
using FYRNCommon::SoundManager::SoundType;
using FYRNCommon::SoundManager::Configs::SoundConfig;

class AudioSourceWrapper : public Engine::Behaviour {
public:
    using Callback = std::function<void(AudioSourceWrapper*)>;

    // A clip-changing loop checks its source at least this often.
    static constexpr float MIN_LOOP_SOUNDS_INTERVAL = 0.02f;

    Engine::Event<AudioSourceWrapper*> OnFinished;
    Engine::Ref<Engine::AudioSource> source;
    Callback startPlayingCallback;
    // The caller's; Finish raises OnFinished after it.
    Callback finishPlayCallback;
    bool didStart = false;
    std::vector<std::string> mutedReasons;
    std::vector<std::string> pausedReasons;
    Engine::Ref<SoundManager> soundManager;
    float delayBetweenSounds = 0;
    float startPlayDelay = 0;
    bool shouldChangeSoundsWhileLooping = false;
    Engine::Ref<SoundConfig> soundConfig;
    Engine::SequencePtr loopSoundsSequence;
    Engine::TweenPtr delayedPlaySoundTween;
    SoundType TypeOfSound = SoundType::Common;

    bool IsValid() const { return static_cast<bool>(source); }
    bool IsLoop() const;
    // Not a loop, started, back at the start and no longer playing: the
    // clip played to its end (or its source was stopped).
    bool IsDone() const;
    // The same for the wrapper's source already looked up (the manager's
    // frame reads each source once).
    bool IsDone(const Engine::AudioSource& s) const {
        if (s.loop || shouldChangeSoundsWhileLooping || !didStart) return false;
        return s.time() <= 0 && !s.isPlaying() && !s.isPaused();
    }
    bool IsPaused() const { return !pausedReasons.empty(); }
    bool IsMuted() const;
    float Time() const;
    void SetTime(float seconds);
    float Volume() const;
    void SetVolume(float volume);
    Engine::AudioClip* Clip() const;
    bool CanPlayOnGamePaused() const;
    bool ShouldIgnoreLimit() const;
    // "[AudioSourceWrapper] clip = <name|null>; isPlaying = <True|False>; loop = <True|False>"
    std::string ToString() const;

    // The settings of a play from its config and the caller's finish
    // callback.
    void Initialize(SoundConfig& config, SoundManager& manager, Callback finishCallback);
    // Starts after `delay` seconds of real time (at once when not above 0).
    void PlayAfterDelay(float delay);
    void Pause(const std::string& reason);
    void Unpause(const std::string& reason);
    void Mute(const std::string& reason);
    void Unmute(const std::string& reason);
    // Engine use by the manager: the finish callback, then OnFinished
    // (unless the callback destroyed the wrapper), once per play.
    void Finish();
    // Engine use by the manager: ends the old play (above) before the
    // wrapper is parked or destroyed.
    void EndPlay();

    void Awake() override;

    BOOST_DESCRIBE_CLASS(AudioSourceWrapper, (), (source), (), ())

private:
    void StartPlaying();
    void StartChangingLoop();
    void CallStartCallback();
    bool PendingStart() const { return delayedPlaySoundTween && delayedPlaySoundTween->IsActive(); }

    // The template's output group, for plays whose config names none.
    Engine::Ref<Engine::AudioMixerGroup> templateGroup_;
    // The manager's key of the play (a key of its table), for leaving the
    // key's list when the wrapper is parked.
    const std::string* playedKey_ = nullptr;
    bool finished_ = false;  // the finish callback ran for this play
    friend class SoundManager;
};

}  // namespace FyrnCommon::SoundManager
