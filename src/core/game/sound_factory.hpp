#pragma once
// SoundFactory: the game's sound services, one per application, made by
// the application container with the game sounds' settings; it takes the
// sound manager from the container. Initialize (run by the container once
// it is made) starts the background music, then applies the remote switch
// that may silence the game; Dispose stops the music's subscriptions.
//
// Features that play or stop the base's battle track reach the music
// through BackgroundMusicController().
#include <memory>

#include "core/game/background_music_controller.hpp"
#include "core/runtime/sound/sound_ab_test_controller.hpp"
#include "core/sound/game_sounds_config.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/di/container_hooks.hpp"

namespace Core::Sounds {

class SoundFactory : public Engine::DI::IInjectable, public Engine::DI::IInitializable, public Engine::DI::IDisposable {
public:
    explicit SoundFactory(const GameSoundsConfig* gameSoundsConfig) : gameSoundsConfig(gameSoundsConfig) {}

    void Inject(const Engine::DI::DiContainer& container) override {
        Create(container.TryResolve<FyrnCommon::SoundManager::SoundManager>());
    }
    // Makes the two controllers over the sound manager (the container's
    // Inject does this; tests may call it themselves).
    void Create(FyrnCommon::SoundManager::SoundManager* soundManager);
    void Initialize() override;
    void Dispose() override;

    Sounds::BackgroundMusicController* BackgroundMusicController() const { return backgroundMusicController.get(); }

    const GameSoundsConfig* gameSoundsConfig;

private:
    std::unique_ptr<Sounds::BackgroundMusicController> backgroundMusicController;
    std::unique_ptr<SoundAbTestController> soundAbTestController;
};

}  // namespace Core::Sounds
