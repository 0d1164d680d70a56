#include "app/game.hpp"

#include "core/core_types.hpp"
#include "level/level_types.hpp"
#include "persistence/persistence_types.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "ui/ui_types.hpp"
#include "units/units_types.hpp"

namespace Game {

void RegisterAllTypes() {
    Engine::Platform::Initialize();
    Core::RegisterCoreTypes();
    Persistence::RegisterPersistenceTypes();
    UI::RegisterUiTypes();
    Units::RegisterUnitsTypes();
    Level::RegisterLevelTypes();
}

void Prepare(const std::filesystem::path& contentRoot) {
    RegisterAllTypes();
    Engine::Resources::SetContentRoot(contentRoot);
    Engine::SceneManager::SetBuildScenes(Engine::Resources::ReadBuildList());
}

}  // namespace Game
