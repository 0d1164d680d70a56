/*
 * Turns an authored path into a loaded asset: the text is trimmed, checked to stay within the
 * content folder and then passed to the resources. A refused path or malformed content is logged
 * and gives null, which LoadObject's cast passes on.
 */
#include "core/runtime/audio/audio_loader.hpp"

#include <filesystem>

#include "core/logging/custom_debug.hpp"
#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"

namespace FyrnCommon::Audio {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

namespace {
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}
}  // namespace

std::string AudioLoader::PrepareObjectPath(std::string_view path) {
    if (path.starts_with(CHUNK_PRE_PATH)) path.remove_prefix(std::string_view(CHUNK_PRE_PATH).size());
    // Stops after one extension, so "a.wav.mp3" becomes "a.wav" and not "a".
    for (std::string_view extension : {std::string_view(MP3_EXTENSION), std::string_view(WAV_EXTENSION)}) {
        if (EndsWith(path, extension)) {
            path.remove_suffix(extension.size());
            break;
        }
    }
    return std::string(path);
}

Engine::Object* AudioLoader::LoadAsset(std::string_view path) {
    std::string prepared = PrepareObjectPath(path);
    std::filesystem::path p(prepared);
    // Tested after trimming, since removing the prefix can expose a root: "Assets/Resources//x"
    // becomes "/x".
    bool outside = prepared.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory();
    for (const auto& part : p)
        if (part == "..") outside = true;
    if (outside) {
        CustomDebug::LogError("AudioLoader: " + Engine::Log::Printable(path) + " is no path inside the content folder");
        return nullptr;
    }
    // Content errors end here; other exceptions pass through to the caller.
    try {
        return Engine::Resources::LoadAsset(prepared);
    } catch (const Engine::ContentError& e) {
        CustomDebug::LogError(std::string("AudioLoader: ") + e.what());
        return nullptr;
    }
}

}  // namespace FyrnCommon::Audio
