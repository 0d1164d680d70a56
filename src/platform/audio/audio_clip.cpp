/*
 * Fills in a clip's length, channels, rate and frame count, either from numbers given by code
 * (Create) or from the header of its WAV file (LoadHeader), without reading samples.
 */
#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <limits>

#include "platform/audio/wav_header.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/resources/resources.hpp"

namespace Engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->samples_ = std::max(lengthSamples, 1);
    clip->channels_ = std::max(channels, 1);
    clip->frequency_ = std::max(frequency, 1);
    // Divided as double, then narrowed: 22050 frames at 44100 give 0.5 seconds. The minimum of 1
    // above rules out a division by zero.
    clip->length_ = static_cast<float>(static_cast<double>(clip->samples_) / clip->frequency_);
    return clip;
}

void AudioClip::LoadHeader(ContentReader& reader) {
    ContentReader::Scope scope(reader, "file");
    if (file.empty()) reader.Fail("an audio clip needs its WAV file");
    std::filesystem::path path;
    try {
        path = Resources::Resolve(file);
    } catch (const ContentError& e) {
        // Reported again through the reader so that the message names the WAV file.
        reader.Fail("the WAV file " + file + ": " + e.what());
    }
    std::string error;
    std::optional<WavInfo> info = ReadWavHeader(path, error);
    if (!info) reader.Fail("the WAV file " + file + " is unreadable: " + error);
    // Frame counts are kept as int; at 48000 Hz the limit is a little over 12 hours.
    if (info->frames > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        reader.Fail("the WAV file " + file + " is too long");
    // Assigned only after all checks, so a failed load leaves these fields unchanged.
    filePath_ = path;
    channels_ = info->channels;
    frequency_ = info->frequency;
    samples_ = static_cast<int>(info->frames);
    length_ = static_cast<float>(info->Length());
}

}  // namespace Engine
