/*
 * Keeps a source's play state and passes each change on to the mixer and the backend. Play
 * registers the source through Audio::Start, and both Stop and the destructor undo that with
 * Audio::Remove before they silence the voice. Pause and UnPause only flip a flag and tell the
 * backend, so a paused source still counts as playing_.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>

#include "platform/audio/audio.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"

namespace Engine {

AudioSource::~AudioSource() {
    if (!playing_) return;
    Audio::Remove(*this);
    Audio::backend().Stop(voice());
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("audio: cannot play a disabled audio source" +
                     (gameObject() != nullptr ? " on " + gameObject()->name() : std::string()));
        return;
    }
    // A paused source restarts from 0 too, while a position set when stopped is kept.
    if (playing_) time_ = 0;
    // The clip may have changed since SetTime: position 5 with a 3 second clip starts at 3.
    time_ = std::clamp(time_, 0.0f, clip->length());
    playing_ = true;
    paused_ = false;
    playingClip_ = clip;
    Audio::Start(*this);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    Audio::backend().Pause(voice());
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    Audio::backend().Resume(voice());
}

void AudioSource::Stop() {
    if (playing_) {
        playing_ = paused_ = false;
        playingClip_.Reset();
        Audio::Remove(*this);
        Audio::backend().Stop(voice());
    }
    time_ = 0;
}

void AudioSource::SetTime(float seconds) {
    float length = clip ? clip->length() : 0.0f;
    time_ = std::clamp(seconds, 0.0f, length);
}

AudioOutput AudioSource::CurrentOutput() const {
    float v = std::clamp(volume, 0.0f, 1.0f);
    // Both factors are clamped before multiplying, so a source at 0.5 in a group at 0.5 gives
    // 0.25.
    if (const AudioMixerGroup* group = outputAudioMixerGroup.Get()) v *= std::clamp(group->volume, 0.0f, 1.0f);
    return AudioOutput{v, mute, loop};
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace Engine
