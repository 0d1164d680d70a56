/*
 * Makes the random draws for a play; nothing is remembered, so a caller that needs the same value
 * twice must store it.
 */
#include "core/sound/sound_config.hpp"

#include "platform/util/random.hpp"

namespace FYRNCommon::SoundManager::Configs {

Engine::AudioClip* SoundConfig::RandomClip() const {
    if (clips.empty()) return nullptr;
    // The upper end must be exclusive here: three clips give Range(0, 3), and index 3 would lie
    // past the end.
    return clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))].Get();
}

float SoundConfig::RandomVolume() const { return Engine::Random::Range(volumeRange.x, volumeRange.y); }
float SoundConfig::RandomPitch() const { return Engine::Random::Range(pitchRange.x, pitchRange.y); }
float SoundConfig::RandomLoopSoundsInterval() const { return loopSoundsInterval.RandomValue(false); }
float SoundConfig::FirstRandomLoopSoundsInterval() const { return firstLoopSoundsInterval.RandomValue(false); }
float SoundConfig::RandomDelayBetweenSounds() const { return delayBetweenSounds.RandomValue(false); }

}  // namespace FYRNCommon::SoundManager::Configs
