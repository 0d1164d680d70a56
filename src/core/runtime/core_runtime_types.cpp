/*
 * Registers the runtime component types of the core, and one settings asset type, with the engine,
 * each under a text name. The names follow the C++ scopes with dots for the double colons, so
 * FyrnCommon::Audio::AudioPlayer becomes "FyrnCommon.Audio.AudioPlayer".
 */
#include "core/runtime/core_runtime_types.hpp"

#include "core/model/combat_data.hpp"
#include "core/runtime/audio/audio_player.hpp"
#include "core/runtime/audio/audio_source_controller.hpp"
#include "core/runtime/console/console_item.hpp"
#include "core/runtime/console/console_screen.hpp"
#include "core/runtime/fonts/font_manager.hpp"
#include "core/runtime/scene_loading/loading_controller.hpp"
#include "core/runtime/scene_loading/loading_windows.hpp"
#include "core/runtime/scene_loading/splash_screen.hpp"
#include "core/runtime/sound/game_sounds_controller.hpp"
#include "core/runtime/sound/sound_button.hpp"
#include "core/runtime/visual/blood_object.hpp"
#include "core/runtime/visual/line_drawer.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "ui/animations/base_animation.hpp"

namespace Core {

// Type and name are separate arguments, and the compiler does not compare them: renaming a class
// leaves its string as it was, and a mistyped string still builds. A new component needs its own
// line here and the include of its header above.
void RegisterCoreRuntimeTypes() {
    Engine::RegisterComponent<FyrnCommon::Audio::AudioPlayer>("FyrnCommon.Audio.AudioPlayer");
    Engine::RegisterComponent<FyrnCommon::Audio::AudioSourceController>("FyrnCommon.Audio.AudioSourceController");
    Engine::RegisterComponent<Core::HintLoadingWindow>("Core.HintLoadingWindow");
    Engine::RegisterComponent<Core::FadeLoadingWindow>("Core.FadeLoadingWindow");
    Engine::RegisterComponent<Core::LoadingController>("Core.LoadingController");
    Engine::RegisterComponent<Core::SplashScreen>("Core.SplashScreen");
    Engine::RegisterComponent<Core::SplashScreenController>("Core.SplashScreenController");
    Engine::RegisterComponent<Core::BloodObject>("Core.BloodObject");
    Engine::RegisterComponent<Core::LineDrawer>("Core.LineDrawer");
    Engine::RegisterComponent<Core::Sounds::GameSoundsController>("Core.Sounds.GameSoundsController");
    Engine::RegisterComponent<Core::Sounds::SoundButton>("Core.Sounds.SoundButton");
    Engine::RegisterComponent<FyrnCommon::Fonts::FontManager>("FyrnCommon.Fonts.FontManager");
#if HF_DEVELOPER_TOOLS
    // The console's types are registered only in builds with the developer tools; in others these
    // two names stay unknown to this function.
    Engine::RegisterComponent<FyrnCommon::InGameConsole::ConsoleItem>("FyrnCommon.InGameConsole.ConsoleItem");
#endif
#if HF_DEVELOPER_TOOLS
    Engine::RegisterComponent<FyrnCommon::InGameConsole::ConsoleScreen>("FyrnCommon.InGameConsole.ConsoleScreen");
#endif
    // Combat data is registered as a settings asset, through a different call from the components
    // above.
    Engine::RegisterSettingsAsset<Core::CombatData>("Core.CombatData");
}

}  // namespace Core
