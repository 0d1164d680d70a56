#pragma once
// SoundDelaysController: the pause between two plays of one key. A key
// whose config asks for a pause may play when it is neither playing nor
// resting. While its wrapper plays the key is watched; when the wrapper is
// removed the key rests for the wrapper's drawn delay, counted down by the
// game's scaled delta time each frame (after the removals). So a watched
// key never overlaps itself.
//
// A watched wrapper that was destroyed without being removed (its scene
// object destroyed by someone else) no longer holds its key.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace FyrnCommon::SoundManager {

class AudioSourceWrapper;

struct DelayByKey {
    std::string key;
    float delay = 0;
};

class SoundDelaysController {
public:
    bool CanPlay(const std::string& key);
    void Watch(const std::string& key, AudioSourceWrapper& wrapper);
    void Update(float deltaTime);

    const std::vector<DelayByKey>& Delays() const { return delays; }

private:
    struct Watched {
        Engine::Ref<AudioSourceWrapper> wrapper;
        Engine::Subscription finished;
    };
    void OnWrapperFinished(const std::string& key, AudioSourceWrapper* wrapper);

    std::vector<DelayByKey> delays;
    std::unordered_map<std::string, Watched> activeSounds;
};

}  // namespace FyrnCommon::SoundManager
