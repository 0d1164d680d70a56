#pragma once
// The described audio of the older audio player (audio_player.hpp): a unit
// is a clip with its kind, mixer group, play settings and the units that
// play with it; AudioInfo holds the settings, AudioAnimationInfos the
// volume ramps for starting and stopping. Priority is kept but not applied.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer_group.hpp"
#include "platform/object/object.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace FyrnCommon::Audio {

enum class InGameAudioType { Sound = 0, Background = 1 };
BOOST_DESCRIBE_ENUM(InGameAudioType, Sound, Background)

struct AudioAnimationInfos {
    UI::TweenAnimationInfo enableAudioAnimationInfo;
    UI::TweenAnimationInfo disableAudioAnimationInfo;
};
BOOST_DESCRIBE_STRUCT(AudioAnimationInfos, (), (enableAudioAnimationInfo, disableAudioAnimationInfo))

struct AudioInfo {
    float delayBetweenSameSounds = 0;
    float delayToPlaySound = 0;
    float pitch = 1;
    int priority = 128;
    float minVolume = 0;
    float maxVolume = 0;
    bool isRandomPitch = false;
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue randomPitchValue;
    bool loop = false;
    bool isRewriteSoundAnimationInfo = false;
    AudioAnimationInfos audioAnimationInfo;
};
BOOST_DESCRIBE_STRUCT(AudioInfo, (),
                      (delayBetweenSameSounds, delayToPlaySound, pitch, priority, minVolume, maxVolume, isRandomPitch,
                       randomPitchValue, loop, isRewriteSoundAnimationInfo, audioAnimationInfo))

struct AudioUnit {
    InGameAudioType inGameAudioType = InGameAudioType::Sound;
    std::string clipPath;
    Engine::Ref<Engine::AudioClip> clip;
    std::vector<AudioUnit> additionalClipsToPlay;
    Engine::Ref<Engine::AudioMixerGroup> audioMixerGroup;
    AudioInfo audioInfo;

    AudioUnit() = default;
    AudioUnit(InGameAudioType type, std::string clipPath, Engine::AudioClip* clip, std::vector<AudioUnit> additional,
              Engine::AudioMixerGroup* group, AudioInfo info)
        : inGameAudioType(type),
          clipPath(std::move(clipPath)),
          clip(clip),
          additionalClipsToPlay(std::move(additional)),
          audioMixerGroup(group),
          audioInfo(std::move(info)) {}
};
BOOST_DESCRIBE_STRUCT(AudioUnit, (),
                      (inGameAudioType, clipPath, clip, additionalClipsToPlay, audioMixerGroup, audioInfo))

}  // namespace FyrnCommon::Audio
