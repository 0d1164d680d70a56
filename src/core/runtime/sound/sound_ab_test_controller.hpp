#pragma once
// SoundAbTestController: the remote switch that silences the game. When the
// remote game configuration does not enable sounds ("is_sounds_enabled" is
// not 1, read through AbTestController), Initialize turns the sound
// manager's music switch and then its sound switch off, which also saves
// them off. With sounds enabled it changes nothing. Without a sound manager
// Initialize does nothing.
#include "core/sound/sound_manager.hpp"
#include "platform/object/object.hpp"

namespace Core::Sounds {

class SoundAbTestController {
public:
    explicit SoundAbTestController(FyrnCommon::SoundManager::SoundManager* soundManager) : soundManager(soundManager) {}

    void Initialize();

private:
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
};

}  // namespace Core::Sounds
