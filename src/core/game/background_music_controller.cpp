/*
 * Picks the track to play as levels are created and scenes load, and fades from the old one to the
 * new. Initialize, the event handlers and the battle methods all ask PlayMusic for a track, and it
 * refuses while the battle flag is set. The order around that flag therefore matters: clear it
 * before asking for ordinary music, and set it only after asking for the battle track. The event
 * subscriptions are bound to this object and have to be removed before it goes away.
 */
#include "core/game/background_music_controller.hpp"

#include "core/logging/custom_debug.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "platform/log/log.hpp"
#include "platform/util/format.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace Core::Sounds {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;
using FYRNCommon::SoundManager::SoundKey;

void BackgroundMusicController::Initialize() {
    // Cleared first, or the PlayMusic calls below would be refused when Initialize runs again
    // during a battle.
    isBaseBattleMusicPlaying = false;
    // Keeps a repeated Initialize from adding the same handlers again.
    if (!subscribed) {
        ::Level::BaseLevelManager::OnLevelCreated().Add(this, &BackgroundMusicController::OnLevelCreated);
        SceneLoader::OnNewSceneStartLoading().Add(this, &BackgroundMusicController::OnNewSceneStartLoading);
        subscribed = true;
    }
    if (::Level::BaseLevelManager::IsInstanceExist()) PlayCurrentLevelMusic();
    if (SceneLoader::IsCurrentMapScene() && gameSoundsConfig != nullptr) PlayMusic(gameSoundsConfig->mapSceneMusic);
}

void BackgroundMusicController::Dispose() {
    // Makes a second call do nothing, such as the destructor's after an explicit Dispose.
    if (!subscribed) return;
    ::Level::BaseLevelManager::OnLevelCreated().Remove(this, &BackgroundMusicController::OnLevelCreated);
    SceneLoader::OnNewSceneStartLoading().Remove(this, &BackgroundMusicController::OnNewSceneStartLoading);
    subscribed = false;
}

void BackgroundMusicController::PlayCurrentLevelMusic() {
    if (!::Level::BaseLevelManager::IsInstanceExist()) return;
    PlayLevelMusic(::Level::BaseLevelManager::Instance()->CurrentLevel());
}

void BackgroundMusicController::PlayLevelMusic(const ::Level::Level* level) {
    if (level == nullptr) return;
    const WorldMap::LocationType location = WorldMap::LevelLocationsDataHandler::GetLocationByLevel(level->levelKey);
    if (const WorldMap::LocationInfo* info = WorldMap::LevelLocationsData::GetLocationInfo(location))
        PlayMusic(info->backgroundMusic);
}

void BackgroundMusicController::PlayMusic(const SoundKey& key) {
    if (isBaseBattleMusicPlaying || !soundManager || gameSoundsConfig == nullptr) return;
    if (FyrnCommon::SoundManager::AudioSourceWrapper* current = currentMusicWrapper.Get())
        soundManager->StopSoundWithFade(current, gameSoundsConfig->backgroundMusicStopFadeDuration);
    // The result replaces the old reference even when it is empty, so the outgoing track is no
    // longer followed from here on.
    currentMusicWrapper = soundManager->PlaySoundWithFade(key, gameSoundsConfig->backgroundMusicPlayFadeDuration);
    if (currentMusicWrapper)
        CustomDebug::Log("BackgroundMusicController: music " + Engine::Log::Printable(key.key) + " fades in over " +
                         Engine::Format("{0}", gameSoundsConfig->backgroundMusicPlayFadeDuration) + " s");
}

void BackgroundMusicController::OnLevelCreated(::Level::Level* level) { PlayLevelMusic(level); }

void BackgroundMusicController::OnNewSceneStartLoading(SceneType sceneType) {
    // Cleared for every scene type and before the map check, since a flag left from a battle would
    // block the map music.
    isBaseBattleMusicPlaying = false;
    if (sceneType == SceneType::Map && gameSoundsConfig != nullptr) PlayMusic(gameSoundsConfig->mapSceneMusic);
}

void BackgroundMusicController::TryPlayBaseBattleMusic() {
    if (!SceneLoader::IsCurrentBaseScene() || isBaseBattleMusicPlaying || gameSoundsConfig == nullptr) return;
    PlayMusic(gameSoundsConfig->baseBattleMusic);
    // Set after PlayMusic, which would otherwise refuse the battle track itself. From here on, the
    // music of a newly created level is refused until the flag is cleared.
    isBaseBattleMusicPlaying = true;
}

void BackgroundMusicController::TryStopBaseBattleMusic() {
    if (!SceneLoader::IsCurrentBaseScene() || !isBaseBattleMusicPlaying) return;
    // Cleared before the call, or PlayMusic would refuse the level's music and the battle track
    // would go on.
    isBaseBattleMusicPlaying = false;
    PlayCurrentLevelMusic();
}

}  // namespace Core::Sounds
