/*
 * Turns two signals into calls on one sound manager: the update loop's lock becomes a pause, and
 * the start of a scene load becomes a full stop. The manager may arrive after the component is
 * enabled, so each handler does nothing without one, and SetSoundManager applies the current lock
 * state when the first one arrives.
 */
#include "core/runtime/sound/game_sounds_controller.hpp"

#include <string>

#include "core/logging/custom_debug.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/update/update_manager.hpp"
#include "platform/serialization/reflection.hpp"

namespace Core::Sounds {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;
using FyrnCommon::SoundManager::SoundManager;
using FYRNCommon::SoundManager::SoundType;

void GameSoundsController::Inject(const Engine::DI::DiContainer& container) {
    SetSoundManager(container.TryResolve<SoundManager>());
}

void GameSoundsController::SetSoundManager(SoundManager* manager) {
    const bool wasKnown = static_cast<bool>(soundManager);
    soundManager = Engine::Ref<SoundManager>(manager);
    // wasKnown limits this catching up to the step from no manager to a manager, so a repeated
    // injection does not apply the state again.
    if (!wasKnown && soundManager && isActiveAndEnabled()) Initialize(UpdateManager::Instance()->CanUpdate());
}

void GameSoundsController::OnEnable() {
    SceneLoader::OnNewSceneStartLoading().Add(this, &GameSoundsController::SceneLoader_OnNewSceneStartLoading);
    BaseUpdateListener::OnEnable();
}

void GameSoundsController::OnDisable() {
    BaseUpdateListener::OnDisable();
    SceneLoader::OnNewSceneStartLoading().Remove(this, &GameSoundsController::SceneLoader_OnNewSceneStartLoading);
}

void GameSoundsController::Initialize(bool canUpdate) {
    SoundManager* manager = soundManager.Get();
    if (manager == nullptr) return;
    manager->SetIsGamePaused(!canUpdate);
    if (!canUpdate) manager->PauseAllInGameSounds(SoundType::Common, PAUSE_LOOP_SOUNDS_REASON);
}

void GameSoundsController::UpdateManager_OnCanUpdateChange(bool canUpdate) {
    SoundManager* manager = soundManager.Get();
    if (manager == nullptr) return;
    // The flag is inverted: canUpdate false, a locked loop, gives a paused game.
    manager->SetIsGamePaused(!canUpdate);
    if (canUpdate)
        manager->UnpauseAllInGameSounds(SoundType::Common, PAUSE_LOOP_SOUNDS_REASON);
    else
        manager->PauseAllInGameSounds(SoundType::Common, PAUSE_LOOP_SOUNDS_REASON);
}

void GameSoundsController::SceneLoader_OnNewSceneStartLoading(SceneType sceneType) {
    // Other types, None included, leave the sounds playing. The stop comes as loading starts, so
    // it does not cut off sounds that the new scene starts once loaded.
    if (sceneType != SceneType::Game && sceneType != SceneType::PlayerBase && sceneType != SceneType::Map) return;
    SoundManager* manager = soundManager.Get();
    if (manager == nullptr) return;
    manager->StopAll();
    CustomDebug::Log(std::string("GameSoundsController: every sound stopped for the new scene ") +
                     std::string(Engine::EnumName(sceneType)));
}

}  // namespace Core::Sounds
