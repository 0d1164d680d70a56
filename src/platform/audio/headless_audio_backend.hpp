#pragma once
// HeadlessAudioBackend: the default backend. It plays nothing; it keeps
// the output of every voice it was asked to play and records each call
// (play, pause, resume, stop, finish) with the frame and real time of the
// call, so tests and runs can tell what was asked. Output changes are kept,
// not recorded. The record holds the last RecordLimit calls. Steady
// playing allocates nothing once the record's ring exists and as many
// voices as play at once have played.
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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

// The last calls, oldest first: a ring of HeadlessAudioBackend::RecordLimit
// slots, made at the first call, whose texts keep their memory, so that
// recording a call allocates nothing once the ring exists.
class AudioCallRecord {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = AudioCall;
        using difference_type = std::ptrdiff_t;
        using pointer = const AudioCall*;
        using reference = const AudioCall&;
        const_iterator(const AudioCallRecord* record, std::size_t index) : record_(record), index_(index) {}
        reference operator*() const { return (*record_)[index_]; }
        pointer operator->() const { return &(*record_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const AudioCallRecord* record_;
        std::size_t index_;
    };

    explicit AudioCallRecord(std::size_t limit) : limit_(limit) {}
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const AudioCall& operator[](std::size_t i) const { return slots_[(start_ + i) % slots_.size()]; }
    const AudioCall& front() const { return (*this)[0]; }
    const AudioCall& back() const { return (*this)[size_ - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }
    void clear() {
        start_ = 0;
        size_ = 0;
    }
    // The slot of a new call, the oldest one's when the ring is full; its
    // fields hold an earlier call's values.
    AudioCall& Append();

private:
    std::size_t limit_;
    std::vector<AudioCall> slots_;
    std::size_t start_ = 0;
    std::size_t size_ = 0;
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

    const AudioCallRecord& Record() const { return record_; }
    void ClearRecord() { record_.clear(); }
    // The calls of one kind (and of one clip, when given), in order.
    int Count(AudioCallKind kind, std::string_view clip = {}) const;
    // The output of a voice that is playing or paused; none otherwise.
    std::optional<AudioOutput> Output(int voice) const;
    int VoiceCount() const { return static_cast<int>(voices_.size()); }

private:
    // The record's slot for a call, its frame and time set.
    AudioCall& Add(AudioCallKind kind, int voice);
    void Note(AudioCallKind kind, int voice, bool endsVoice);

    struct Voice {
        AudioOutput output;
        std::string clip;
    };
    using Voices = std::unordered_map<int, Voice>;
    AudioCallRecord record_{RecordLimit};
    Voices voices_;
    // The entries of ended voices, kept for the next voices with their memory.
    std::vector<Voices::node_type> spareVoices_;
};

}  // namespace Engine
