#pragma once
// AudioLoader: loads the audio player's assets by an authored path. The
// path is prepared by removing the old engine's resource prefix
// "Assets/Resources/" at its start and one ".mp3" or ".wav" extension at its
// end (nowhere else, so a folder named "wave.wavs" keeps its name); the
// asset is then the settings asset at that path (resources.hpp). Only
// paths inside the content folder load: an absolute path or one with ".."
// gives none and one error line, as does an asset file that is malformed.
#include <string>
#include <string_view>

#include "platform/object/object.hpp"

namespace FyrnCommon::Audio {

class AudioLoader {
public:
    static constexpr const char* CHUNK_PRE_PATH = "Assets/Resources/";
    static constexpr const char* MP3_EXTENSION = ".mp3";
    static constexpr const char* WAV_EXTENSION = ".wav";

    static std::string PrepareObjectPath(std::string_view path);
    // The asset at the prepared path as a T, or none.
    template <class T>
    static T* LoadObject(std::string_view path) {
        return dynamic_cast<T*>(LoadAsset(path));
    }

private:
    static Engine::Object* LoadAsset(std::string_view path);
};

}  // namespace FyrnCommon::Audio
