/*
 * Runs one pooled audio source through a play. ApplyUnit loads a unit's settings, Play starts the
 * source and a clock, and Update watches that clock until the source falls silent. Stop then
 * clears the source and hands the controller back to the AudioPlayer.
 */
#include "core/runtime/audio/audio_source_controller.hpp"

#include "core/runtime/audio/audio_player.hpp"
#include "platform/time/time.hpp"

namespace FyrnCommon::Audio {

void AudioSourceController::ApplyUnit(const AudioUnit& unit) {
    audioUnit = unit;
    if (!audioSource) return;
    Engine::AudioSource& s = *audioSource;
    const AudioInfo& info = unit.audioInfo;
    s.clip = unit.clip;
    s.volume = info.minVolume;
    s.loop = info.loop;
    s.pitch = info.pitch;
    s.outputAudioMixerGroup = unit.audioMixerGroup;
    // Replaces the fixed pitch set above, so it has to come after it.
    if (info.isRandomPitch) s.pitch = info.randomPitchValue.RandomValue(false);
}

void AudioSourceController::Play() {
    if (audioSource) audioSource->Play();
    currentTime = 0;
    countTime = true;
    detectEndPlay = false;
}

void AudioSourceController::Stop() {
    // Cleared at the end, so a second Stop cannot put the controller into the pool twice.
    if (!OnStopEvent) return;
    if (audioSource) {
        audioSource->Stop();
        audioSource->clip = nullptr;
    }
    countTime = false;
    currentTime = 0;
    detectEndPlay = false;
    if (AudioPlayer* player = AudioPlayer::Instance()) player->ReturnToPool(*this);
    OnStopEvent = false;
}

void AudioSourceController::Update() {
    if (!countTime) return;
    currentTime += Engine::Time::deltaTime();
    // A clock at 0.15 waits; one at 0.25 asks the source.
    if (currentTime <= DELAY_BEFORE_CHECK_PLAY_STATE) return;
    if (!audioSource || !audioSource->isPlaying())
        Stop();
    else
        detectEndPlay = true;
}

}  // namespace FyrnCommon::Audio
