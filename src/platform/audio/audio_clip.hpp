#pragma once
// AudioClip: a sound asset, authored as settings/<path>.json of type
// "Engine.AudioClip" with the content-relative path of its WAV file:
//
//   {"type": "Engine.AudioClip", "fields": {"file": "audio/click.wav"}}
//
// When the clip loads, the WAV header (wav_header.hpp) gives its length,
// channels, sample rate and sample frames; the samples themselves are read
// only by a backend that plays them (the device backend). A missing file,
// a path outside the content folder or an unreadable header is a
// ContentError that names the asset and the WAV file.
//
// Code may make a clip without a file (Create): it has a length and plays
// on the clock, silently on a device.
#include <boost/describe/class.hpp>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/resources/settings_asset.hpp"

namespace Engine {

class ContentReader;

class AudioClip : public SettingsAsset {
public:
    // The WAV file, relative to the content folder; empty for a made clip.
    std::string file;

    // Seconds at normal speed.
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames.
    int samples() const { return samples_; }
    // The file on disk; empty for a made clip.
    const std::filesystem::path& filePath() const { return filePath_; }

    // A clip of `lengthSamples` frames at `frequency` with no file. Lengths
    // and rates below 1 are taken as 1.
    static std::unique_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);

    // Content loading: reads the header of `file` into the clip, or fails
    // through the reader.
    void LoadHeader(ContentReader& reader);

    BOOST_DESCRIBE_CLASS(AudioClip, (), (file), (), ())

private:
    float length_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    int samples_ = 0;
    std::filesystem::path filePath_;
};

}  // namespace Engine
