#pragma once
// The facts of a WAV file that the audio layer needs, read from its RIFF
// header: the sample format, the channel count, the sample rate and the
// number of sample frames, so a clip knows its length without decoding its
// samples.
//
// Accepted: RIFF "WAVE" files with a "fmt " chunk of integer PCM (8, 16, 24
// or 32 bits), IEEE float (32 or 64 bits) or the extensible form of either,
// 1 to 8 channels, a sample rate of 1 Hz to 384 kHz, and a "data" chunk that
// lies inside the file. Chunks may come in any order; unknown chunks are
// skipped. Anything else is unreadable and gives the reason.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct WavInfo {
    int format = 0;  // 1: integer PCM, 3: IEEE float
    int channels = 0;
    int frequency = 0;  // samples per second
    int bitsPerSample = 0;
    std::uint64_t frames = 0;  // sample frames in the data chunk

    // Seconds of sound at normal speed.
    double Length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }
};

// The header of the bytes of a whole file, or none with the reason in `error`.
std::optional<WavInfo> ParseWavHeader(std::string_view bytes, std::string& error);
// The header of a file on disk, or none with the reason in `error` (a file
// that cannot be opened is unreadable too).
std::optional<WavInfo> ReadWavHeader(const std::filesystem::path& file, std::string& error);

}  // namespace Engine
