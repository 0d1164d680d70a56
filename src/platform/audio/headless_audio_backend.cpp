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

void HeadlessAudioBackend::Add(AudioCall call) {
    call.frame = Time::frameCount();
    call.time = Time::unscaledTimeAsDouble();
    if (record_.size() >= RecordLimit) record_.pop_front();
    record_.push_back(std::move(call));
}

std::string HeadlessAudioBackend::ClipOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? std::string() : it->second.clip;
}

void HeadlessAudioBackend::Play(const AudioSource& source, const AudioClip& clip, const AudioOutput& output) {
    AudioCall call;
    call.kind = AudioCallKind::Play;
    call.voice = source.voice();
    call.source = source.gameObject() != nullptr ? source.gameObject()->name() : std::string();
    call.clip = clip.name();
    if (const AudioMixerGroup* group = source.outputAudioMixerGroup.Get()) call.group = group->name();
    call.clipLength = clip.length();
    call.output = output;
    call.pitch = source.pitch;
    voices_[call.voice] = Voice{output, call.clip};
    Add(std::move(call));
}

void HeadlessAudioBackend::Note(AudioCallKind kind, int voice, bool endsVoice) {
    AudioCall call;
    call.kind = kind;
    call.voice = voice;
    call.clip = ClipOf(voice);
    if (endsVoice) voices_.erase(voice);
    Add(std::move(call));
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
