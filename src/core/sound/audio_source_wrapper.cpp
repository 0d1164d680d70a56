/*
 * Drives one play of a sound on an audio source. Initialize puts the drawn settings on the source,
 * then PlayAfterDelay reaches StartPlaying at once or through a tween, and a clip-changing loop
 * branches off into a sequence that restarts the source itself. Finish reports the end and EndPlay
 * wipes the play. Initialize leaves didStart, finished_ and the reason lists alone, so a wrapper
 * must pass through EndPlay before it is initialized for another play.
 */
#include "core/sound/audio_source_wrapper.hpp"

#include <algorithm>
#include <utility>

#include "core/sound/sound_manager.hpp"
#include "platform/object/game_object.hpp"

namespace FyrnCommon::SoundManager {

void AudioSourceWrapper::Awake() {
    if (!source) source = GetComponent<Engine::AudioSource>();
    // Read before Initialize overwrites the source's group; a later play whose config names no
    // group returns to this one.
    if (source) templateGroup_ = source->outputAudioMixerGroup;
}

bool AudioSourceWrapper::IsLoop() const { return (source && source->loop) || shouldChangeSoundsWhileLooping; }

bool AudioSourceWrapper::IsDone() const {
    const Engine::AudioSource* s = source.Get();
    return s != nullptr && IsDone(*s);
}

bool AudioSourceWrapper::IsMuted() const { return source && source->mute; }
float AudioSourceWrapper::Time() const { return source ? source->time() : 0.0f; }
void AudioSourceWrapper::SetTime(float seconds) {
    if (source) source->SetTime(seconds);
}
float AudioSourceWrapper::Volume() const { return source ? source->volume : 0.0f; }
void AudioSourceWrapper::SetVolume(float volume) {
    if (source) source->volume = volume;
}
Engine::AudioClip* AudioSourceWrapper::Clip() const { return source ? source->clip.Get() : nullptr; }
// Once EndPlay has dropped the config, this answers true and ShouldIgnoreLimit false, matching the
// defaults in SoundConfig.
bool AudioSourceWrapper::CanPlayOnGamePaused() const { return !soundConfig || soundConfig->canPlayOnGamePaused; }
bool AudioSourceWrapper::ShouldIgnoreLimit() const { return soundConfig && soundConfig->shouldIgnoreLimit; }

std::string AudioSourceWrapper::ToString() const {
    const Engine::AudioClip* clip = Clip();
    return std::string("[AudioSourceWrapper] clip = ") + (clip != nullptr ? clip->name() : "null") +
           "; isPlaying = " + (source && source->isPlaying() ? "True" : "False") +
           "; loop = " + (source && source->loop ? "True" : "False");
}

void AudioSourceWrapper::Initialize(SoundConfig& config, SoundManager& manager, Callback finishCallback) {
    if (source) {
        Engine::AudioSource& s = *source;
        s.clip = config.RandomClip();
        s.outputAudioMixerGroup = config.outputGroup ? config.outputGroup : templateGroup_;
        // A clip-changing loop keeps the source unlooped, because its sequence waits for the
        // current clip to stop before it draws the next.
        s.loop = config.loop && !config.shouldChangeSoundsWhileLooping;
        s.priority = config.priority;
        s.volume = config.RandomVolume();
        s.pitch = config.RandomPitch();
        s.panStereo = config.stereoPan;
        s.spatialBlend = config.spatialBlend;
        s.dopplerLevel = config.dopplerLevel;
        s.spread = static_cast<float>(config.spread);
        s.rolloffMode = config.rolloffMode;
        s.minDistance = config.minDistance;
        s.maxDistance = config.maxDistance;
    }
    delayBetweenSounds = config.RandomDelayBetweenSounds();
    startPlayDelay = config.startPlayDelay;
    shouldChangeSoundsWhileLooping = config.shouldChangeSoundsWhileLooping;
    soundConfig = &config;
    soundManager = &manager;
    TypeOfSound = config.soundType;
    // The caller's callback is kept as it came: wrapping it with the raise
    // would take a heap block per play.
    finishPlayCallback = std::move(finishCallback);
}

void AudioSourceWrapper::Finish() {
    if (finished_) return;
    // Set before the callback runs, so a Finish called from inside it returns at once.
    finished_ = true;
    Callback caller = std::exchange(finishPlayCallback, nullptr);
    // The callback may destroy this wrapper; the local reference tells whether OnFinished can
    // still be touched.
    Engine::Ref<AudioSourceWrapper> alive(this);
    if (caller) caller(this);
    if (alive) OnFinished.Raise(this);
}

void AudioSourceWrapper::EndPlay() {
    // Each member is emptied before Kill, so PendingStart is already false while the tween is
    // being ended.
    if (delayedPlaySoundTween) std::exchange(delayedPlaySoundTween, nullptr)->Kill();
    if (loopSoundsSequence) std::exchange(loopSoundsSequence, nullptr)->Kill();
    if (Engine::AudioSource* s = source.Get()) {
        Engine::Tweens::KillTarget(s);
        s->Stop();
    }
    // Handlers are dropped unraised, so a play that should report its end needs Finish before
    // EndPlay.
    OnFinished.Clear();
    startPlayingCallback = nullptr;
    finishPlayCallback = nullptr;
    didStart = false;
    finished_ = false;
    mutedReasons.clear();
    pausedReasons.clear();
    soundConfig.Reset();
    playedKey_ = nullptr;
}

void AudioSourceWrapper::PlayAfterDelay(float delay) {
    // Written as a negation so that NaN, like zero and negative delays, starts at once.
    if (!(delay > 0)) {
        StartPlaying();
        return;
    }
    Engine::Ref<AudioSourceWrapper> self(this);
    delayedPlaySoundTween = Engine::Tweens::DelayedCall(
        delay,
        [self] {
            if (!self) return;
            // Released before starting, so a Pause made from the start callback acts on the source
            // and not on the spent tween.
            self->delayedPlaySoundTween.reset();
            self->StartPlaying();
        },
        true);
    delayedPlaySoundTween->SetLink(gameObject());
}

void AudioSourceWrapper::CallStartCallback() {
    // Taken out before the call: the changing loop comes here for every clip, yet only the first
    // finds a callback.
    Callback start = std::exchange(startPlayingCallback, nullptr);
    if (start) start(this);
}

void AudioSourceWrapper::StartPlaying() {
    if (shouldChangeSoundsWhileLooping) {
        StartChangingLoop();
        return;
    }
    if (!source || source->isPlaying()) return;
    CallStartCallback();
    // The start callback is the caller's code and may have removed the source, hence the second
    // test.
    if (!source) return;
    source->Play();
    // If the source did not begin to play, didStart stays false and IsDone does not take the
    // silence for a finished clip.
    if (source->isPlaying()) didStart = true;
}

void AudioSourceWrapper::StartChangingLoop() {
    if (loopSoundsSequence) loopSoundsSequence->Kill();
    if (!soundConfig) return;
    float first = soundConfig->FirstRandomLoopSoundsInterval();
    // Drawn once and reused for every round. It is the time between checks, not a gap between
    // clips: with an interval of 2 s and a 3 s clip at pitch 1, the check at 2 s finds it playing
    // and the one at 4 s starts the next. A drawn 0 becomes 0.02.
    float interval = std::max(soundConfig->RandomLoopSoundsInterval(), MIN_LOOP_SOUNDS_INTERVAL);
    Engine::Ref<AudioSourceWrapper> self(this);
    loopSoundsSequence = Engine::NewSequence();
    loopSoundsSequence
        ->AppendCallback([self] {
            // The pause test is needed because a paused source is not playing either, and would be
            // restarted with another clip.
            if (!self || !self->source || self->source->isPlaying() || self->IsPaused() || !self->soundConfig) return;
            self->CallStartCallback();
            if (!self || !self->source) return;
            self->source->clip = self->soundConfig->RandomClip();
            self->source->Play();
            if (self->source->isPlaying()) self->didStart = true;
        })
        .AppendInterval(interval);
    loopSoundsSequence->SetDelay(std::max(first, 0.0f)).SetLoops(-1).SetLink(gameObject());
}

void AudioSourceWrapper::Pause(const std::string& reason) {
    if (!reason.empty()) pausedReasons.push_back(reason);
    // Holding the tween keeps the rest of the delay for Unpause; the source has not started yet,
    // so there is nothing to pause on it.
    if (PendingStart())
        delayedPlaySoundTween->Pause();
    else if (source)
        source->Pause();
}

void AudioSourceWrapper::Unpause(const std::string& reason) {
    // Removes every copy of the reason: after "menu", "menu" and "map", one Unpause("menu") leaves
    // "map", and the sound stays paused.
    if (!reason.empty()) std::erase(pausedReasons, reason);
    if (!pausedReasons.empty()) return;
    if (PendingStart())
        delayedPlaySoundTween->Play();
    else if (source)
        source->UnPause();
}

void AudioSourceWrapper::Mute(const std::string& reason) {
    if (!reason.empty()) mutedReasons.push_back(reason);
    if (source) source->mute = true;
}

void AudioSourceWrapper::Unmute(const std::string& reason) {
    if (!reason.empty()) std::erase(mutedReasons, reason);
    if (!mutedReasons.empty() || !source) return;
    // With the last reason gone the manager decides by sound type, so a type it wants muted is not
    // made audible here.
    source->mute = soundManager ? soundManager->ShouldMute(TypeOfSound) : false;
}

}  // namespace FyrnCommon::SoundManager
