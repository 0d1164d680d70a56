/*
 * Plays clips on SDL_mixer channels, each reserved for one voice from its first Play until Stop.
 * Two tables mirror each other, channelVoice_ by channel and voiceChannel_ by voice, and must
 * change together. Open sets up SDL audio, then the mixer, then the channels, and the destructor
 * takes them down in reverse. Play finds or reserves the channel, fetches the cached chunk and
 * starts it; the other calls look up the channel and ignore unknown voices.
 */
#include "platform/audio/sdl_mixer_audio_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log/log.hpp"
#include "platform/log/system_library_log.hpp"

namespace Engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// At 44100 Hz a buffer of 1024 frames lasts about 23 ms.
constexpr int kBufferFrames = 1024;
constexpr int kInitialChannels = 32;

// SDL_mixer drives one device per process.
bool g_open = false;

// Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64. Mute only turns the volume to 0, and the
// channel plays on underneath.
int MixerVolume(const AudioOutput& output) {
    if (output.mute) return 0;
    return static_cast<int>(std::lround(std::clamp(output.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlMixerAudioBackend::Chunk {
    Mix_Chunk* chunk = nullptr;  // null: the file did not load
    ~Chunk() {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
};

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::string_view driver, std::string& error) {
    if (g_open) {
        error = "the audio device is already open";
        return nullptr;
    }
    // The hint is read when the audio subsystem starts, so it must be set before that. Resetting
    // it drops a driver chosen by an earlier Open.
    if (driver.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    else
        SDL_SetHint(SDL_HINT_AUDIODRIVER, std::string(driver).c_str());
    RouteSystemLibraryLogs();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        // Balances the SDL_InitSubSystem above, since no backend object exists yet whose
        // destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    g_open = true;
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    const char* name = SDL_GetCurrentAudioDriver();
    backend->driver_ = name != nullptr ? name : "";
    Mix_AllocateChannels(kInitialChannels);
    backend->channelVoice_.assign(kInitialChannels, 0);
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // The order matters: channels stop before the chunks they play are freed, and the chunks are
    // freed while the mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

SdlMixerAudioBackend::Chunk* SdlMixerAudioBackend::ChunkFor(const AudioClip& clip) {
    if (clip.filePath().empty()) return nullptr;
    std::string file = clip.filePath().string();
    auto it = chunks_.find(file);
    if (it == chunks_.end()) {
        auto chunk = std::make_unique<Chunk>();
        chunk->chunk = Mix_LoadWAV(file.c_str());
        if (chunk->chunk == nullptr)
            Log::Error("audio: the device cannot load " + Log::Printable(clip.file) + ": " + Mix_GetError() +
                       "; it plays silently");
        // A failed load is cached too, as an entry with a null chunk, so the file is neither tried
        // nor reported again.
        it = chunks_.emplace(std::move(file), std::move(chunk)).first;
    }
    return it->second.get();
}

// Returns the lowest free channel without reserving it; the caller must enter the voice in both
// tables. When all are taken the count doubles: with 32 in use it grows to 64 and returns 32, and
// the existing channels keep their numbers.
int SdlMixerAudioBackend::FreeChannel() {
    for (std::size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] == 0) return static_cast<int>(i);
    int first = static_cast<int>(channelVoice_.size());
    int count = first * 2;
    Mix_AllocateChannels(count);
    channelVoice_.resize(static_cast<std::size_t>(count), 0);
    return first;
}

void SdlMixerAudioBackend::Play(const AudioSource& source, const AudioClip& clip, const AudioOutput& output) {
    int voice = source.voice();
    int channel;
    if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end()) {
        channel = it->second;
        // Halted before the new chunk is looked up, so the old sound ends even when the new clip
        // turns out to be silent.
        Mix_HaltChannel(channel);
    } else {
        channel = FreeChannel();
        channelVoice_[static_cast<std::size_t>(channel)] = voice;
        voiceChannel_[voice] = channel;
    }
    Chunk* chunk = ChunkFor(clip);
    // A silent voice keeps its channel, and Stop releases it like any other.
    if (chunk == nullptr || chunk->chunk == nullptr) return;
    // Set before playing, so the sound does not start at the volume the channel's last user left.
    // Below, a loop count of -1 repeats without end and 0 plays once.
    Mix_Volume(channel, MixerVolume(output));
    if (Mix_PlayChannel(channel, chunk->chunk, output.loop ? -1 : 0) < 0)
        Log::Error("audio: the device cannot play " + Log::Printable(clip.name()) + ": " + Mix_GetError());
}

void SdlMixerAudioBackend::Pause(int voice) {
    if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end()) Mix_Pause(it->second);
}

void SdlMixerAudioBackend::Resume(int voice) {
    if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end()) Mix_Resume(it->second);
}

void SdlMixerAudioBackend::Stop(int voice) {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return;
    Mix_HaltChannel(it->second);
    channelVoice_[static_cast<std::size_t>(it->second)] = 0;
    voiceChannel_.erase(it);
}

void SdlMixerAudioBackend::SetOutput(int voice, const AudioOutput& output) {
    if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end()) Mix_Volume(it->second, MixerVolume(output));
}

std::optional<SdlMixerAudioBackend::ChannelState> SdlMixerAudioBackend::Channel(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return std::nullopt;
    // Mix_Playing does not look at pausing, so a paused channel reports both as true. A volume of
    // -1 only asks for the current value.
    return ChannelState{Mix_Playing(it->second) != 0, Mix_Paused(it->second) != 0, Mix_Volume(it->second, -1)};
}

}  // namespace Engine
