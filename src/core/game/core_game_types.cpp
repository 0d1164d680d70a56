/*
 * Registers GameManager under a string name, and DebugController as well when HF_DEVELOPER_TOOLS
 * is non-zero; other builds leave it out.
 */
#include "core/game/core_game_types.hpp"

#include "core/game/debug_controller.hpp"
#include "core/game/game_manager.hpp"
#include "platform/resources/content_registration.hpp"

namespace Core {

void RegisterCoreGameTypes() {
    Engine::RegisterComponent<GameManager>("Core.GameManager");
#if HF_DEVELOPER_TOOLS
    Engine::RegisterComponent<DebugCore::DebugController>("DebugCore.DebugController");
#endif
}

}  // namespace Core
