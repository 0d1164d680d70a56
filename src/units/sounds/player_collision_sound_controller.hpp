#pragma once
// PlayerCollisionSoundController: plays collisionSound when the player
// character collides with its object (after the checker's own bookkeeping).
// An empty key plays nothing; so does a collision before the sound manager
// is known (it is injected when the object is created).
#include <boost/describe/class.hpp>

#include "core/sound/sound_key.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object.hpp"
#include "units/player_entrance_checker.hpp"

namespace Units {

class PlayerCollisionSoundController : public CollisionPlayerEntranceChecker, public Engine::DI::IInjectable {
public:
    FYRNCommon::SoundManager::SoundKey collisionSound;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Awake() override;
    void OnEnter(Units::MainCharacter* character) override;

    BOOST_DESCRIBE_CLASS(PlayerCollisionSoundController, (), (collisionSound), (), ())

private:
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
};

}  // namespace Units
