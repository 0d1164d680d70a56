#pragma once
// SoundAbTestController: the remote switch that silences the game. When the
// remote game configuration does not enable sounds, Initialize turns the
// sound manager's music switch and then its sound switch off, which also
// saves them off. With sounds enabled it changes nothing.
//
// The remote flag comes through SetRemoteSoundsEnabledSource, which
// start-up connects to the remote configuration; without a source sounds
// count as enabled. Without a sound manager Initialize does nothing.
#include <functional>

#include "core/sound/sound_manager.hpp"
#include "platform/object/object.hpp"

namespace Core::Sounds {

class SoundAbTestController {
public:
    explicit SoundAbTestController(FyrnCommon::SoundManager::SoundManager* soundManager) : soundManager(soundManager) {}

    static void SetRemoteSoundsEnabledSource(std::function<bool()> source);
    static bool IsRemoteSoundsEnabled();

    void Initialize();

private:
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
};

}  // namespace Core::Sounds
