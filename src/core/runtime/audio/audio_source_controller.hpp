#pragma once
// AudioSourceController: one pooled audio source of the audio player. It
// counts the time since it started playing and, from 0.2 seconds on, stops
// itself once its source no longer plays. Stopping ends the source, clears
// the clip and hands the controller back to the player once (a controller
// already handed back is not handed back again).
#include <boost/describe/class.hpp>
#include <vector>

#include "core/model/audio_unit.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/tween/tween_id.hpp"

namespace FyrnCommon::Audio {

class AudioSourceController : public Engine::Behaviour {
public:
    static constexpr float DELAY_BEFORE_CHECK_PLAY_STATE = 0.2f;

    Engine::Ref<Engine::AudioSource> audioSource;
    AudioUnit audioUnit;
    std::vector<Engine::Ref<AudioSourceController>> additionalAudioSourceControllers;
    bool detectEndPlay = false;
    float currentTime = 0;
    bool countTime = false;
    float StartVolume = 0;
    float StartPitch = 0;
    Engine::TweenId PlaingId;
    int Index = -1;
    bool OnStopEvent = false;

    // Applies a unit to the source: clip, volume minVolume, loop, pitch
    // (drawn from randomPitchValue when isRandomPitch), mixer group.
    void ApplyUnit(const AudioUnit& unit);
    void Play();
    void Stop();
    // Counts each time the controller is taken from the pool, so work
    // scheduled for one play never touches a later one.
    int PlaySerial() const { return playSerial_; }
    void TakeFromPool() { ++playSerial_; }

    void Update() override;

    BOOST_DESCRIBE_CLASS(AudioSourceController, (), (audioSource), (), ())

private:
    int playSerial_ = 0;
};

}  // namespace FyrnCommon::Audio
