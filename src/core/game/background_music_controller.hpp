#pragma once
// BackgroundMusicController: the music by scene and location, and the
// battle track of the player base under attack.
//
// Initialize clears the battle flag, follows BaseLevelManager's
// OnLevelCreated and SceneLoader's OnNewSceneStartLoading, and plays the
// music of the present scene: the current level's when the scene has a
// level manager, the map music when the scene is the world map. Dispose
// stops following them (also on destruction).
//
// A level's music is the backgroundMusic of its location's info (the
// location found by the level's key); a level without a location info
// leaves the music as it is. Playing a music key does nothing while the
// battle track plays; otherwise the current music fades out
// (backgroundMusicStopFadeDuration) and the key fades in
// (backgroundMusicPlayFadeDuration, to the volume drawn from its config)
// and becomes the current music; the same key is restarted this way too.
//
// A new scene starting to load clears the battle flag and, for the world
// map, plays the map music. The battle track plays and stops only in the
// player-base scene: TryPlayBaseBattleMusic plays baseBattleMusic and sets
// the flag; TryStopBaseBattleMusic clears it and plays the current level's
// music again.
//
// The current music is held by reference: once its sound ends or is
// removed the controller holds none.
#include "core/scene_loading/scene_type.hpp"
#include "core/sound/game_sounds_config.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/object/object.hpp"

namespace Level {
class Level;
}

namespace Core::Sounds {

class BackgroundMusicController {
public:
    BackgroundMusicController(FyrnCommon::SoundManager::SoundManager* soundManager,
                              const GameSoundsConfig* gameSoundsConfig)
        : soundManager(soundManager), gameSoundsConfig(gameSoundsConfig) {}
    ~BackgroundMusicController() { Dispose(); }
    BackgroundMusicController(const BackgroundMusicController&) = delete;
    BackgroundMusicController& operator=(const BackgroundMusicController&) = delete;

    void Initialize();
    void Dispose();

    void TryPlayBaseBattleMusic();
    void TryStopBaseBattleMusic();

    bool IsBaseBattleMusicPlaying() const { return isBaseBattleMusicPlaying; }
    FyrnCommon::SoundManager::AudioSourceWrapper* CurrentMusicWrapper() const { return currentMusicWrapper.Get(); }

private:
    void PlayLevelMusic(const ::Level::Level* level);
    void PlayMusic(const FYRNCommon::SoundManager::SoundKey& key);
    void PlayCurrentLevelMusic();
    void OnLevelCreated(::Level::Level* level);
    void OnNewSceneStartLoading(SceneType sceneType);

    Engine::Ref<FyrnCommon::SoundManager::AudioSourceWrapper> currentMusicWrapper;
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
    const GameSoundsConfig* gameSoundsConfig;
    bool isBaseBattleMusicPlaying = false;
    bool subscribed = false;
};

}  // namespace Core::Sounds
