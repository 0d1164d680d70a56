#include "app/game.hpp"

#include "core/core_types.hpp"
#include "platform/platform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "ui/ui_types.hpp"

namespace Game {

void RegisterAllTypes() {
    Engine::Platform::Initialize();
    Core::RegisterCoreTypes();
    UI::RegisterUiTypes();
}

void Prepare(const std::filesystem::path& contentRoot) {
    RegisterAllTypes();
    Engine::Resources::SetContentRoot(contentRoot);
    Engine::SceneManager::SetBuildScenes(Engine::Resources::ReadBuildList());
}

}  // namespace Game
