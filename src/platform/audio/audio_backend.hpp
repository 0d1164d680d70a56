#pragma once
// AudioBackend: where the sound of the playing sources goes. The audio
// system (audio.hpp) keeps the clock and tells the backend what happens to
// each source, by its voice id: it starts, is paused or resumed, is stopped
// by code, finishes at the clip's end, or has a new output (volume, mute,
// loop). Two backends exist: the headless one (the default; it records the
// calls) and the device one on SDL2_mixer.
#include <string_view>

#include "platform/audio/audio_source.hpp"

namespace Engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;

    // The source starts its clip (at source.time()) with this output.
    virtual void Play(const AudioSource& source, const AudioClip& clip, const AudioOutput& output) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    // Stopped by code (Stop, disabling, destroying, a new clip).
    virtual void Stop(int voice) = 0;
    // The clock reached the end of a clip that does not loop.
    virtual void Finish(int voice) = 0;
    virtual void SetOutput(int voice, const AudioOutput& output) = 0;
};

}  // namespace Engine
