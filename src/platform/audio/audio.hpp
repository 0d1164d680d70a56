#pragma once
// Audio: the audio facility. It keeps the playing sources, moves their
// clock once a frame (a BeginFrame hook of the frame driver: between two
// frames the clips play on) and drives the one backend in use.
//
// The headless backend is the default and is what tests step. The device
// backend (SDL2_mixer) is chosen by UseDevice, when a window or audio
// device is present and the run asks for it; a device that cannot be opened
// leaves the headless backend in place, with one warning. Changing the
// backend stops every playing source.
//
// The per-frame step allocates nothing: it walks the playing sources and
// tells the backend only what changed.
#include <memory>
#include <string_view>

#include "platform/audio/audio_backend.hpp"

namespace Engine {

class HeadlessAudioBackend;

class Audio {
public:
    static AudioBackend& backend();
    // The backend as the headless one, or null when another is in use.
    static HeadlessAudioBackend* headless();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Opens the audio device through SDL (driver: an SDL audio driver name
    // such as "dummy", or empty for SDL's own choice) and uses it; true at
    // once when the device is in use already. Returns false, keeps the
    // current backend and logs one warning when it cannot.
    static bool UseDevice(std::string_view driver = {});
    static void UseHeadless();

    static int playingCount();
    // Moves every playing source on by `unscaledDelta` seconds of real time.
    static void Advance(float unscaledDelta);

    // Hooks Advance into the frame (Platform::Initialize calls it).
    static void Install();
    // Forgets every source and goes back to a fresh headless backend.
    static void Reset();

private:
    friend class AudioSource;
    static void Start(AudioSource& source);
    static void Remove(AudioSource& source);
};

}  // namespace Engine
