/*
 * Builds two controllers over one sound manager and starts them in a fixed order, the music before
 * the remote switch.
 */
#include "core/game/sound_factory.hpp"

namespace Core::Sounds {

void SoundFactory::Create(FyrnCommon::SoundManager::SoundManager* soundManager) {
    backgroundMusicController = std::make_unique<Sounds::BackgroundMusicController>(soundManager, gameSoundsConfig);
    soundAbTestController = std::make_unique<SoundAbTestController>(soundManager);
}

void SoundFactory::Initialize() {
    // Without an earlier Create, both controllers are made over a null manager, so the calls below
    // have objects to run on.
    if (!backgroundMusicController) Create(nullptr);
    backgroundMusicController->Initialize();
    soundAbTestController->Initialize();
}

void SoundFactory::Dispose() {
    if (backgroundMusicController) backgroundMusicController->Dispose();
}

}  // namespace Core::Sounds
