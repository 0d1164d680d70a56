#pragma once
// SoundFactory: the game's sound services (application-wide, made by the
// application container with the game sounds' settings; it takes the sound
// manager from the container). This is the part the container makes; the
// background music and the remote silence switch come with the game sounds.
#include "core/sound/game_sounds_config.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/di/container.hpp"

namespace Core::Sounds {

class SoundFactory : public Engine::DI::IInjectable {
public:
    explicit SoundFactory(const GameSoundsConfig* gameSoundsConfig) : gameSoundsConfig(gameSoundsConfig) {}

    void Inject(const Engine::DI::DiContainer& container) override {
        soundManager = container.TryResolve<FyrnCommon::SoundManager::SoundManager>();
    }

    const GameSoundsConfig* gameSoundsConfig;
    FyrnCommon::SoundManager::SoundManager* soundManager = nullptr;
};

}  // namespace Core::Sounds
