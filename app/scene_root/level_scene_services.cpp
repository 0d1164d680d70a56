/*
 * Lets level code reach the game manager through an interface, so it needs no include of the layer
 * above; the calls are passed on and the object keeps no state.
 */
#include "app/scene_root/level_scene_services.hpp"

#include <memory>

#include "app/scene_root/game_manager.hpp"
#include "level/base_level_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object_api.hpp"

namespace Game {

Engine::Event<bool>& LevelSceneRoot::OnApplicationPause() { return Core::GameManager::OnApplicationPauseEvent(); }

Engine::Event<>& LevelSceneRoot::OnApplicationQuit() { return Core::GameManager::OnApplicationQuitEvent(); }

void LevelSceneRoot::SaveGeneralPlayerInfo() { Core::GameManager::SaveGeneralPlayerInfo(); }

bool LevelSceneRoot::IsTestLevel() const {
    // A scene without a level manager counts as no test level.
    const auto* manager = Engine::FindFirstObjectByType<Level::BaseLevelManager>();
    return manager != nullptr && manager->IsTestLevel();
}

void BindLevelSceneServices(Engine::DI::DiContainer& container) {
    container.BindOwned<Level::ILevelSceneRoot>(std::make_shared<LevelSceneRoot>());
}

}  // namespace Game
