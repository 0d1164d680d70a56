/*
 * Stands in for a device by logging calls in a ring and keeping a map of live voices. Play and
 * Note both take their slot from Add, which stamps it with the frame and time; Play then creates
 * or updates the voice, and Note looks it up for the clip's name. Stop and Finish move the voice's
 * map entry to a spare list, from which a later Play takes it back.
 */
#include "platform/audio/headless_audio_backend.hpp"

#include "platform/object/game_object.hpp"
#include "platform/time/time.hpp"

namespace Engine {

const char* AudioCallKindName(AudioCallKind kind) {
    switch (kind) {
        case AudioCallKind::Play:
            return "play";
        case AudioCallKind::Pause:
            return "pause";
        case AudioCallKind::Resume:
            return "resume";
        case AudioCallKind::Stop:
            return "stop";
        case AudioCallKind::Finish:
            return "finish";
    }
    return "?";
}

AudioCall& AudioCallRecord::Append() {
    if (slots_.empty()) {
        slots_.resize(limit_);
        // Room for the usual names, so that a slot's first call does not
        // allocate either.
        for (AudioCall& slot : slots_) {
            slot.source.reserve(48);
            slot.clip.reserve(32);
        }
    }
    // While the ring fills, start_ stays 0 and slots are taken in order. Once it is full the
    // oldest slot is reused: with 4096 slots, call 4097 goes into slot 0 and start_ becomes 1, so
    // index 4095 maps to (1 + 4095) % 4096 = 0, the newest call.
    if (size_ < slots_.size()) return slots_[(start_ + size_++) % slots_.size()];
    AudioCall& oldest = slots_[start_];
    start_ = (start_ + 1) % slots_.size();
    return oldest;
}

AudioCall& HeadlessAudioBackend::Add(AudioCallKind kind, int voice) {
    AudioCall& call = record_.Append();
    call.kind = kind;
    call.frame = Time::frameCount();
    call.time = Time::unscaledTimeAsDouble();
    call.voice = voice;
    // The slot may still hold an older call, so each field is set or reset here. Clearing the
    // strings keeps their capacity for the next assign.
    call.source.clear();
    call.clip.clear();
    call.group.clear();
    call.clipLength = 0;
    call.output = AudioOutput{};
    call.pitch = 1;
    return call;
}

void HeadlessAudioBackend::Play(const AudioSource& source, const AudioClip& clip, const AudioOutput& output) {
    AudioCall& call = Add(AudioCallKind::Play, source.voice());
    if (source.gameObject() != nullptr) call.source.assign(source.gameObject()->name());
    call.clip.assign(clip.name());
    if (const AudioMixerGroup* group = source.outputAudioMixerGroup.Get()) call.group.assign(group->name());
    call.clipLength = clip.length();
    call.output = output;
    call.pitch = source.pitch;
    // A voice that is played again while still in the map keeps its entry and only has its output
    // and clip replaced.
    auto it = voices_.find(call.voice);
    if (it == voices_.end()) {
        if (spareVoices_.empty()) {
            it = voices_.emplace(call.voice, Voice{}).first;
        } else {
            Voices::node_type node = std::move(spareVoices_.back());
            spareVoices_.pop_back();
            // A key can be changed only while its node is outside the map.
            node.key() = call.voice;
            it = voices_.insert(std::move(node)).position;
        }
    }
    it->second.output = output;
    it->second.clip.assign(call.clip);
}

void HeadlessAudioBackend::Note(AudioCallKind kind, int voice, bool endsVoice) {
    // A call for an unknown voice is recorded as well, with its clip left empty.
    AudioCall& call = Add(kind, voice);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    call.clip.assign(it->second.clip);
    // The clip's name has to be copied before this, as extracting the node invalidates the
    // iterator.
    if (endsVoice) spareVoices_.push_back(voices_.extract(it));
}

void HeadlessAudioBackend::Pause(int voice) { Note(AudioCallKind::Pause, voice, false); }
void HeadlessAudioBackend::Resume(int voice) { Note(AudioCallKind::Resume, voice, false); }
void HeadlessAudioBackend::Stop(int voice) { Note(AudioCallKind::Stop, voice, true); }
void HeadlessAudioBackend::Finish(int voice) { Note(AudioCallKind::Finish, voice, true); }

void HeadlessAudioBackend::SetOutput(int voice, const AudioOutput& output) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.output = output;
}

int HeadlessAudioBackend::Count(AudioCallKind kind, std::string_view clip) const {
    int n = 0;
    // Counts only what the ring still holds, so calls that were overwritten or cleared are missing
    // from the result.
    for (const AudioCall& c : record_)
        if (c.kind == kind && (clip.empty() || c.clip == clip)) ++n;
    return n;
}

std::optional<AudioOutput> HeadlessAudioBackend::Output(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return std::nullopt;
    return it->second.output;
}

}  // namespace Engine
