/*
 * Blocks a key while its watched wrapper exists and for a pause after it finishes: Watch records
 * the wrapper, its OnFinished moves the key into delays, and Update counts the pause down.
 */
#include "core/sound/sound_delays_controller.hpp"

#include <algorithm>

#include "core/sound/audio_source_wrapper.hpp"

namespace FyrnCommon::SoundManager {

bool SoundDelaysController::CanPlay(const std::string& key) {
    for (const DelayByKey& d : delays)
        if (d.key == key) return false;
    auto it = activeSounds.find(key);
    if (it == activeSounds.end()) return true;
    if (it->second.wrapper) return false;
    // The wrapper went away without finishing, so the stale entry is removed and no pause applies.
    activeSounds.erase(it);
    return true;
}

void SoundDelaysController::Watch(const std::string& key, AudioSourceWrapper& wrapper) {
    Watched& watched = activeSounds[key];
    watched.wrapper = &wrapper;
    watched.finished =
        wrapper.OnFinished.Subscribe([this, key](AudioSourceWrapper* finished) { OnWrapperFinished(key, finished); });
}

void SoundDelaysController::OnWrapperFinished(const std::string& key, AudioSourceWrapper* wrapper) {
    auto it = activeSounds.find(key);
    // Ignores a wrapper that a later Watch has replaced under the same key.
    if (it == activeSounds.end() || it->second.wrapper.Get() != wrapper) return;
    // Done before the erase, since key refers to the copy held by the handler being dropped.
    delays.push_back({key, wrapper->delayBetweenSounds});
    activeSounds.erase(it);  // drops the subscription too
}

void SoundDelaysController::Update(float deltaTime) {
    for (DelayByKey& d : delays) d.delay -= deltaTime;
    // Runs backwards so that an erase does not shift entries still to be visited.
    for (std::size_t i = delays.size(); i-- > 0;)
        if (delays[i].delay <= 0) delays.erase(delays.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace FyrnCommon::SoundManager
