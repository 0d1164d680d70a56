/*
 * Adds one sound to the collision checker, played through a manager that is injected at Awake.
 */
#include "units/sounds/player_collision_sound_controller.hpp"

#include "core/architecture/game_extensions.hpp"

namespace Units {

using FyrnCommon::SoundManager::SoundManager;

void PlayerCollisionSoundController::Inject(const Engine::DI::DiContainer& container) {
    soundManager = Engine::Ref<SoundManager>(container.TryResolve<SoundManager>());
}

void PlayerCollisionSoundController::Awake() { Core::GameExtensions::InjectSelf(this); }

void PlayerCollisionSoundController::OnEnter(Units::MainCharacter* character) {
    // If the base call destroys this object, the reference tests false and no member is read
    // afterwards.
    Engine::Ref<PlayerCollisionSoundController> self(this);
    CollisionPlayerEntranceChecker::OnEnter(character);
    if (!self || collisionSound.IsKeyEmpty()) return;
    if (SoundManager* manager = soundManager.Get()) manager->Play(collisionSound);
}

}  // namespace Units
