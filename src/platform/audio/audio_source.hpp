#pragma once
// AudioSource: a component that plays an audio clip.
//
// Fields (content and code): the clip, the output mixer group, loop, mute,
// priority (0 highest .. 256), volume (0..1), pitch, stereo pan (-1..1),
// spatial blend (0 2D .. 1 3D), doppler level, spread (degrees), rolloff
// mode and the minimum and maximum distance. Changes reach a playing
// source's output at the next frame. Pitch and the 3D settings are state
// only: no backend pitches or spatialises the sound.
//
// Play starts the clip from the play position (0 unless set while
// stopped), restarting a playing source; Pause holds a playing source and
// UnPause resumes it; Stop ends it and puts the position back to 0.
// isPlaying is true while it plays and is not paused. A source that is not
// active and enabled does not play (one warning); disabling or destroying
// it stops it.
//
// The clock is the truth for the play position (time): every frame each
// playing, unpaused source moves on by the frame's unscaled delta times its
// pitch (a negative pitch counts as 0). A looping source wraps at the clip's
// end; any other stops there, its position back to 0. Changing the clip of
// a playing source stops it. The backend (audio.hpp) is told each step.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer_group.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };
BOOST_DESCRIBE_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom)

// What a backend makes of a source: its volume (the source's times its
// group's, 0..1), mute and loop.
struct AudioOutput {
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool operator==(const AudioOutput&) const = default;
};

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputAudioMixerGroup;
    bool loop = false;
    bool mute = false;
    int priority = 128;
    float volume = 1.0f;
    float pitch = 1.0f;
    float panStereo = 0.0f;
    float spatialBlend = 0.0f;
    float dopplerLevel = 1.0f;
    float spread = 0.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return playing_ && !paused_; }
    // Playing but held by Pause.
    bool isPaused() const { return playing_ && paused_; }
    // The play position in seconds.
    float time() const { return time_; }
    // Clamped to the clip's length (0 without a clip).
    void SetTime(float seconds);

    // The output the backend should give the source now.
    AudioOutput CurrentOutput() const;
    // The voice the backends know this source by (its instance id).
    int voice() const { return GetInstanceID(); }

    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(AudioSource, (),
                         (clip, outputAudioMixerGroup, loop, mute, priority, volume, pitch, panStereo, spatialBlend,
                          dopplerLevel, spread, rolloffMode, minDistance, maxDistance),
                         (), ())

private:
    friend class Audio;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    Ref<AudioClip> playingClip_;
    AudioOutput lastOutput_;
};

}  // namespace Engine
