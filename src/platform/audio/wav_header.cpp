/*
 * Walks the chunks of a RIFF file until it has both the format and the size of the sample data,
 * then checks the format and works out the frame count. ParseWavHeader and ReadWavHeader share
 * Parse; they differ in that the first holds the whole file and the second only its beginning.
 * Parse therefore takes the file's size apart from the bytes at hand: chunk bounds are checked
 * against the size, reads against the bytes.
 */
#include "platform/audio/wav_header.hpp"

#include <algorithm>
#include <fstream>

namespace Engine {
namespace {

constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 384000;
// A header larger than this is no header: the file is read up to here only.
constexpr std::size_t kMaxHeaderBytes = 1 << 20;

// Builds the value from the lowest byte up: 44 AC 00 00 in hex gives 0xAC44, which is 44100. The
// cast to unsigned char keeps bytes above 127 from being sign-extended. The caller checks that the
// bytes exist.
std::uint32_t Le32(std::string_view b, std::size_t at) {
    auto u = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24);
}
std::uint16_t Le16(std::string_view b, std::size_t at) {
    auto u = [&](std::size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at + i])); };
    return static_cast<std::uint16_t>(u(0) | (u(1) << 8));
}

// Walks the chunks of `bytes` (the file's first bytes) in a file of
// `fileSize` bytes.
std::optional<WavInfo> Parse(std::string_view bytes, std::uint64_t fileSize, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    std::optional<std::uint64_t> dataSize;
    int blockAlign = 0;
    std::uint64_t at = 12;
    // Ends as soon as both chunks are known, so whatever follows them is not looked at. Fewer than
    // 8 bytes left over cannot hold a chunk header and are ignored.
    while (at + 8 <= fileSize && (!haveFormat || !dataSize)) {
        // The chunk header lies inside the file but beyond the bytes that were read.
        if (at + 8 > bytes.size()) {
            error = "the header is too large or cut short";
            return std::nullopt;
        }
        std::string_view id = bytes.substr(static_cast<std::size_t>(at), 4);
        std::uint64_t size = Le32(bytes, static_cast<std::size_t>(at + 4));
        std::uint64_t body = at + 8;
        // The sum is made in 64 bits, so a size near the 32-bit limit cannot wrap around and pass.
        if (body + size > fileSize) {
            error = "the \"" + std::string(id) + "\" chunk runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) {
                error = "the \"fmt \" chunk is too short";
                return std::nullopt;
            }
            std::size_t b = static_cast<std::size_t>(body);
            info.format = Le16(bytes, b);
            info.channels = Le16(bytes, b + 2);
            // Capped so that the cast to int cannot turn negative; a capped rate then fails the
            // range check below.
            info.frequency = static_cast<int>(std::min<std::uint32_t>(Le32(bytes, b + 4), 0x7FFFFFFF));
            blockAlign = Le16(bytes, b + 12);
            info.bitsPerSample = Le16(bytes, b + 14);
            if (info.format == kFormatExtensible) {
                // The sub-format begins 24 bytes into the body, and its first two bytes are read,
                // hence 26.
                if (size < 40 || body + 26 > bytes.size()) {
                    error = "the extensible \"fmt \" chunk is too short";
                    return std::nullopt;
                }
                info.format = Le16(bytes, b + 24);  // the first two bytes of the sub-format GUID
            }
            haveFormat = true;
        } else if (id == "data") {
            dataSize = size;
        }
        // A body of 5 bytes at offset 20 puts the next chunk at 26. Only the size of the data
        // chunk is needed, so its samples may lie beyond the bytes read.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    if (!haveFormat) {
        error = "no \"fmt \" chunk";
        return std::nullopt;
    }
    if (!dataSize) {
        error = "no \"data\" chunk";
        return std::nullopt;
    }
    bool integer = info.format == kFormatPcm && (info.bitsPerSample == 8 || info.bitsPerSample == 16 ||
                                                 info.bitsPerSample == 24 || info.bitsPerSample == 32);
    bool floating = info.format == kFormatFloat && (info.bitsPerSample == 32 || info.bitsPerSample == 64);
    if (!integer && !floating) {
        error = "unsupported sample format " + std::to_string(info.format) + " with " +
                std::to_string(info.bitsPerSample) + " bits";
        return std::nullopt;
    }
    if (info.channels < 1 || info.channels > kMaxChannels) {
        error = "unsupported channel count " + std::to_string(info.channels);
        return std::nullopt;
    }
    if (info.frequency < 1 || info.frequency > kMaxFrequency) {
        error = "unsupported sample rate " + std::to_string(info.frequency);
        return std::nullopt;
    }
    // Stereo at 16 bits needs 2 * 16 / 8 = 4. With the checks above, this also makes sure that the
    // division below is never by zero.
    if (blockAlign != info.channels * info.bitsPerSample / 8) {
        error = "the block size does not match the channels and bits";
        return std::nullopt;
    }
    // A partial frame at the end is dropped: 176403 bytes in blocks of 4 give 44100 frames.
    info.frames = *dataSize / static_cast<std::uint64_t>(blockAlign);
    return info;
}

}  // namespace

std::optional<WavInfo> ParseWavHeader(std::string_view bytes, std::string& error) {
    return Parse(bytes, bytes.size(), error);
}

std::optional<WavInfo> ReadWavHeader(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // Directories and paths whose status cannot be read end up here too.
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no such file";
        return std::nullopt;
    }
    std::uint64_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::string head(static_cast<std::size_t>(std::min<std::uint64_t>(size, kMaxHeaderBytes)), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A short read fails here, before Parse could take the zero filler for file content.
    if (static_cast<std::size_t>(in.gcount()) != head.size()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return Parse(head, size, error);
}

}  // namespace Engine
