#pragma once
// GameSoundsController: the scene component that pauses the game's sound
// effects while the update loop is locked and stops every sound when a new
// scene starts loading. It is made once per application from its template
// and kept across scene loads; the container gives it the sound manager.
//
// While it is active it follows the update loop's lock and SceneLoader's
// OnNewSceneStartLoading. On becoming active (and when it receives its
// sound manager while active) it applies the present state. On each lock
// change the sound manager's game pause becomes the opposite of the
// can-update state, and the Common sounds that cannot play on pause are
// paused with PAUSE_LOOP_SOUNDS_REASON on a lock and unpaused with it on the
// unlock; music is never paused. A new scene of type Game, PlayerBase or Map
// starting to load stops every active sound (the intro cartoon keeps them).
//
// It subscribes to the scene loader when it is made, before the sound
// factory starts the background music, so the sounds are stopped before
// the map's music starts.
#include <boost/describe/class.hpp>

#include "core/scene_loading/scene_type.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/update_listeners.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object.hpp"

namespace Core::Sounds {

class GameSoundsController : public BaseUpdateListener, public Engine::DI::IInjectable {
public:
    static constexpr const char* PAUSE_LOOP_SOUNDS_REASON = "Update stopped";

    void Inject(const Engine::DI::DiContainer& container) override;
    void SetSoundManager(FyrnCommon::SoundManager::SoundManager* manager);

    void OnEnable() override;
    void OnDisable() override;
    void Initialize(bool canUpdate) override;
    void UpdateManager_OnCanUpdateChange(bool canUpdate) override;

    BOOST_DESCRIBE_CLASS(GameSoundsController, (), (), (), ())

private:
    void SceneLoader_OnNewSceneStartLoading(SceneType sceneType);

    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
};

}  // namespace Core::Sounds
