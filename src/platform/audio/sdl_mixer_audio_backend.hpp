#pragma once
// SdlMixerAudioBackend: the device backend, on SDL2_mixer. It opens the
// audio device, loads each clip's WAV file once as a chunk, and gives each
// playing source a mixer channel of its own, with its volume (the source's
// times its group's), mute, loop, pause and stop. Channels are owned by the
// backend until the clock ends the source, so a chunk that the device
// finishes early never frees a channel another source could take.
//
// The audio clock stays the truth for a source's position: the device
// plays from the clip's start and is stopped when the clock says the clip
// ended. Pitch and the 3D settings are not applied. A clip without a file
// (made by code) plays silently; a file the mixer cannot load is reported
// once and plays silently too. A loop switched on or off while playing
// takes effect at the next play.
//
// SDL's headers stay in the .cpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.hpp"

namespace Engine {

class SdlMixerAudioBackend final : public AudioBackend {
public:
    // Opens the device; null with the reason in `error` when it cannot.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::string_view driver, std::string& error);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    std::string_view name() const override { return "device"; }
    std::string_view driverName() const { return driver_; }

    void Play(const AudioSource& source, const AudioClip& clip, const AudioOutput& output) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void Finish(int voice) override { Stop(voice); }
    void SetOutput(int voice, const AudioOutput& output) override;

    // What the mixer says of a voice's channel: whether it plays, whether it
    // is paused, and its volume (0..128). None when the voice has no channel.
    struct ChannelState {
        bool playing = false;
        bool paused = false;
        int volume = 0;
    };
    std::optional<ChannelState> Channel(int voice) const;

private:
    SdlMixerAudioBackend() = default;
    struct Chunk;
    Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel();

    std::string driver_;
    std::unordered_map<std::string, std::unique_ptr<Chunk>> chunks_;  // by file
    std::vector<int> channelVoice_;                                   // 0: free
    std::unordered_map<int, int> voiceChannel_;
};

}  // namespace Engine
