#pragma once
// HeadlessAudioBackend: the default backend. It plays nothing; it keeps
// the output of every voice it was asked to play and records each call
// (play, pause, resume, stop, finish) with the frame and real time of the
// call, so tests and runs can tell what was asked. Output changes are kept,
// not recorded. The record holds the last RecordLimit calls.
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/audio/audio_backend.hpp"

namespace Engine {

enum class AudioCallKind { Play, Pause, Resume, Stop, Finish };
const char* AudioCallKindName(AudioCallKind kind);

struct AudioCall {
    AudioCallKind kind = AudioCallKind::Play;
    int frame = 0;
    double time = 0;  // unscaled seconds
    int voice = 0;
    // Play only: the source's object, the clip, the group (empty for none)
    // and what the source asked for.
    std::string source;
    std::string clip;
    std::string group;
    float clipLength = 0;
    AudioOutput output;
    float pitch = 1;
};

class HeadlessAudioBackend final : public AudioBackend {
public:
    static constexpr std::size_t RecordLimit = 4096;

    std::string_view name() const override { return "headless"; }
    void Play(const AudioSource& source, const AudioClip& clip, const AudioOutput& output) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void Finish(int voice) override;
    void SetOutput(int voice, const AudioOutput& output) override;

    const std::deque<AudioCall>& Record() const { return record_; }
    void ClearRecord() { record_.clear(); }
    // The calls of one kind (and of one clip, when given), in order.
    int Count(AudioCallKind kind, std::string_view clip = {}) const;
    // The output of a voice that is playing or paused; none otherwise.
    std::optional<AudioOutput> Output(int voice) const;
    int VoiceCount() const { return static_cast<int>(voices_.size()); }

private:
    void Add(AudioCall call);
    void Note(AudioCallKind kind, int voice, bool endsVoice);
    std::string ClipOf(int voice) const;

    struct Voice {
        AudioOutput output;
        std::string clip;
    };
    std::deque<AudioCall> record_;
    std::unordered_map<int, Voice> voices_;
};

}  // namespace Engine
