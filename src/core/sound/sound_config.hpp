#pragma once
// SoundConfig: one sound of the sound table, a settings asset: its clip
// variants (each play takes one at random), its type (common sound or
// music), output group, loop settings, the source settings applied to every
// play, its start delay, the pause it needs between two plays of its key,
// whether it may play while the game is paused and whether the global cap
// may evict it.
//
// A loop that changes clips (shouldChangeSoundsWhileLooping) plays a new
// random clip at intervals instead of looping one clip. The volume and
// pitch ranges are (minimum, maximum); both default to (1, 1), so a config
// made around a bare clip plays at volume 1 and pitch 1. The random draws
// include both ends of their range.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer_group.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/object/object.hpp"
#include "platform/resources/settings_asset.hpp"

namespace FYRNCommon::SoundManager::Configs {

using MinMaxValue = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue;

class SoundConfig : public Engine::SettingsAsset {
public:
    std::vector<Engine::Ref<Engine::AudioClip>> clips;
    SoundType soundType = SoundType::Common;
    Engine::Ref<Engine::AudioMixerGroup> outputGroup;
    bool loop = false;
    bool shouldChangeSoundsWhileLooping = false;
    MinMaxValue firstLoopSoundsInterval;
    MinMaxValue loopSoundsInterval;
    int priority = 128;
    glm::vec2 volumeRange{1.0f, 1.0f};
    glm::vec2 pitchRange{1.0f, 1.0f};
    float stereoPan = 0;
    float spatialBlend = 0;
    float dopplerLevel = 1;
    int spread = 0;
    Engine::AudioRolloffMode rolloffMode = Engine::AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    float startPlayDelay = 0;
    MinMaxValue delayBetweenSounds;
    bool canPlayOnGamePaused = true;
    bool shouldIgnoreLimit = false;

    // A random element of clips (it may be a missing clip); none when empty.
    Engine::AudioClip* RandomClip() const;
    float RandomVolume() const;
    float RandomPitch() const;
    float RandomLoopSoundsInterval() const;
    float FirstRandomLoopSoundsInterval() const;
    float RandomDelayBetweenSounds() const;
    void Initialize(std::vector<Engine::Ref<Engine::AudioClip>> newClips) { clips = std::move(newClips); }

    BOOST_DESCRIBE_CLASS(SoundConfig, (),
                         (clips, soundType, outputGroup, loop, shouldChangeSoundsWhileLooping, firstLoopSoundsInterval,
                          loopSoundsInterval, priority, volumeRange, pitchRange, stereoPan, spatialBlend, dopplerLevel,
                          spread, rolloffMode, minDistance, maxDistance, startPlayDelay, delayBetweenSounds,
                          canPlayOnGamePaused, shouldIgnoreLimit),
                         (), ())
};

}  // namespace FYRNCommon::SoundManager::Configs
