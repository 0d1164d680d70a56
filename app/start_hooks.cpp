/*
 * Runs the game's static initialisers one after another, in a fixed order. The last one begins the
 * long start-up, which may still be waiting for the SDK when RunStartHooks returns, so its return
 * does not mean that the game is ready.
 */
#include "app/start_hooks.hpp"

#include <string>

#include "app/static_objects_initializer.hpp"
#include "core/runtime/console/fyrn_console.hpp"
#include "core/runtime/fonts/font_manager.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "persistence/sdk/nuvokit_app.hpp"
#include "platform/log/log.hpp"
#include "ui/popups/items_info_popup_manager.hpp"

namespace Game {
namespace {

// The name is logged before the call, so a hook that throws is the last one logged here; the
// exception passes on and the later hooks do not run.
template <class F>
void Hook(const char* name, F&& hook) {
    Engine::Log::Info(std::string("start hook: ") + name);
    hook();
}

}  // namespace

void RunStartHooks() {
    Hook("FyrnConsole.Initialize", [] { FyrnCommon::Console::FyrnConsole::Initialize(); });
    Hook("NuvoKitApp.init", [] { Persistence::NuvoKitApp::init(); });
    Hook("FontManager.Initialize", [] { FyrnCommon::Fonts::FontManager::Initialize(); });
    Hook("ItemsInfoPopupManager.Initialize", [] { UI::ItemsInfoPopupManager::Initialize(); });
    Hook("SceneLoader.Initialize", [] { Core::SceneLoader::Initialize(); });
    Hook("StaticObjectsInitializer.TryInitialize", [] { StaticObjectsInitializer::TryInitialize(); });
}

}  // namespace Game
