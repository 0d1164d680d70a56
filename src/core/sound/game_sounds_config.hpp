#pragma once
// GameSoundsConfig: the game's own sounds over the sound manager (a
// settings asset reached as a singleton): sounds other features play, and
// the music of the map and of the base under attack with its fades.
#include <boost/describe/class.hpp>

#include "core/singleton/settings_asset_singleton.hpp"
#include "core/sound/sound_key.hpp"

namespace Core::Sounds {

class GameSoundsConfig : public FyrnCommon::Singleton::SettingsAssetSingleton<GameSoundsConfig> {
public:
    FYRNCommon::SoundManager::SoundKey takeWeaponLoopSound;
    FYRNCommon::SoundManager::SoundKey missionUiAppearSound;
    FYRNCommon::SoundManager::SoundKey missionUiCompletedSound;
    float backgroundMusicPlayFadeDuration = 3;
    float backgroundMusicStopFadeDuration = 3;
    FYRNCommon::SoundManager::SoundKey mapSceneMusic;
    FYRNCommon::SoundManager::SoundKey baseBattleMusic;

    BOOST_DESCRIBE_CLASS(GameSoundsConfig, (),
                         (takeWeaponLoopSound, missionUiAppearSound, missionUiCompletedSound,
                          backgroundMusicPlayFadeDuration, backgroundMusicStopFadeDuration, mapSceneMusic,
                          baseBattleMusic),
                         (), ())
};

}  // namespace Core::Sounds
