/*
 * Makes the three audio types known to the content system, with a reader of its own for clips so
 * that their header is loaded along with their fields.
 */
#include "platform/audio/audio_types.hpp"

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer_group.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/resources/content_registration.hpp"

namespace Engine {
namespace {

// A clip's fields, then its WAV header.
void ReadClipContent(Object* object, const JsonNode& fields, ContentReader& reader) {
    detail::ReadObjectContent<AudioClip>(object, fields, reader);
    // The cast relies on this reader being set only on the TypeInfo whose createAsset makes an
    // AudioClip.
    static_cast<AudioClip*>(object)->LoadHeader(reader);
}

}  // namespace

void RegisterAudioTypes() {
    // Filled in by hand because the clip needs ReadClipContent as its reader.
    TypeInfo clip;
    clip.fullName = "Engine.AudioClip";
    clip.type = typeid(AudioClip);
    clip.kind = TypeKind::SettingsAsset;
    clip.createAsset = []() -> std::unique_ptr<Object> { return std::make_unique<AudioClip>(); };
    clip.readContent = &ReadClipContent;
    TypeRegistry::Add(std::move(clip));
    RegisterSettingsAsset<AudioMixerGroup>("Engine.AudioMixerGroup");
    RegisterComponent<AudioSource>("Engine.AudioSource");
}

}  // namespace Engine
