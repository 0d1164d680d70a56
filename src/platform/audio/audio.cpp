/*
 * Holds the list of playing sources and the single backend, and moves each source's clock itself
 * rather than asking the backend for a position. Start puts a source on the list and Advance,
 * hooked into the frame by Install, steps it, reports changed output and drops it when its clip
 * ends or is replaced. The state is created on first use and always has a backend, headless unless
 * another is set.
 */
#include "platform/audio/audio.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/headless_audio_backend.hpp"
#include "platform/audio/sdl_mixer_audio_backend.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/time/time.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    std::vector<AudioSource*> playing;
    int hookId = 0;
};

AudioState& State() {
    static AudioState state;
    // Registered once, together with the first use of the state.
    static const bool registered = StaticReset::Register([] { Audio::Reset(); });
    (void)registered;
    return state;
}

// Stops every playing source, telling the backend in use.
void StopAll() {
    AudioState& s = State();
    std::vector<AudioSource*> playing;
    // The list is swapped out first, so changes made to the shared list while sources stop cannot
    // disturb this loop.
    playing.swap(s.playing);
    for (AudioSource* source : playing) source->Stop();
}

}  // namespace

AudioBackend& Audio::backend() { return *State().backend; }

HeadlessAudioBackend* Audio::headless() { return dynamic_cast<HeadlessAudioBackend*>(State().backend.get()); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<HeadlessAudioBackend>();
    // Must come before the swap, so that the old backend is the one told to stop its voices.
    StopAll();
    State().backend = std::move(backend);
}

bool Audio::UseDevice(std::string_view driver) {
    if (dynamic_cast<SdlMixerAudioBackend*>(State().backend.get()) != nullptr) return true;
    std::string error;
    // The device is opened before anything is stopped, so a failure leaves the current backend and
    // its playing sources untouched.
    std::unique_ptr<SdlMixerAudioBackend> device = SdlMixerAudioBackend::Open(driver, error);
    if (!device) {
        Log::Warning("audio: the audio device cannot be opened (" + error + "); sound stays headless");
        return false;
    }
    Log::Info("audio: playing on the audio device (" + std::string(device->driverName()) + ")");
    SetBackend(std::move(device));
    return true;
}

void Audio::UseHeadless() { SetBackend(std::make_unique<HeadlessAudioBackend>()); }

int Audio::playingCount() { return static_cast<int>(State().playing.size()); }

// Compacts the list in place: sources that go on are moved down to index kept, which never passes
// i, and the tail is cut off at the end. A paused source keeps its time but still has its clip and
// output checked.
void Audio::Advance(float unscaledDelta) {
    AudioState& s = State();
    AudioBackend& out = *s.backend;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s.playing.size(); ++i) {
        AudioSource& source = *s.playing[i];
        const AudioClip* clip = source.clip.Get();
        bool ends = false;
        if (clip == nullptr || clip != source.playingClip_.Get()) {
            // A new clip (or none) ends the play, as asked by code.
            source.playing_ = source.paused_ = false;
            source.time_ = 0;
            source.playingClip_.Reset();
            out.Stop(source.voice());
            continue;
        }
        if (!source.paused_) {
            // A negative pitch counts as 0, so the clock stands still instead of running
            // backwards.
            source.time_ += unscaledDelta * std::max(source.pitch, 0.0f);
            float length = clip->length();
            if (source.time_ >= length) {
                if (source.loop && length > 0) {
                    // Keeps the overshoot so loops stay in time: with a length of 2, a time of
                    // 2.15 becomes 0.15. A clip of length 0 cannot wrap and ends instead.
                    source.time_ = std::fmod(source.time_, length);
                } else {
                    ends = true;
                }
            }
        }
        if (ends) {
            source.playing_ = source.paused_ = false;
            source.time_ = 0;
            source.playingClip_.Reset();
            out.Finish(source.voice());
            continue;
        }
        AudioOutput output = source.CurrentOutput();
        if (!(output == source.lastOutput_)) {
            source.lastOutput_ = output;
            out.SetOutput(source.voice(), output);
        }
        s.playing[kept++] = &source;
    }
    s.playing.resize(kept);
}

void Audio::Start(AudioSource& source) {
    AudioState& s = State();
    // A restarted source must not be listed twice, or its clock would move twice per frame. The
    // source needs a clip here, as it is dereferenced below.
    if (std::find(s.playing.begin(), s.playing.end(), &source) == s.playing.end()) s.playing.push_back(&source);
    // Remembered so that the next Advance calls SetOutput only if something has changed since
    // Play.
    source.lastOutput_ = source.CurrentOutput();
    s.backend->Play(source, *source.clip, source.lastOutput_);
}

void Audio::Remove(AudioSource& source) { std::erase(State().playing, &source); }

void Audio::Install() {
    AudioState& s = State();
    // A second hook would advance every clock twice per frame; Reset clears the id so that Install
    // can hook again.
    if (s.hookId != 0) return;
    s.hookId = FrameDriver::AddHook(FrameHook::BeginFrame, 10, [] { Audio::Advance(Time::unscaledDeltaTime()); });
}

void Audio::Reset() {
    AudioState& s = State();
    // Unlike SetBackend, this calls Stop on no source.
    s.playing.clear();
    s.backend = std::make_unique<HeadlessAudioBackend>();
    s.hookId = 0;  // the driver's hooks are dropped by its own reset
}

}  // namespace Engine
