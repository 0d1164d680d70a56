/*
 * Binds C++ types to the text names they are registered under, one call per type, with separate
 * calls for settings assets and for components. The names are literals, independent of the C++
 * names: renaming a class leaves its registered name as it was, while a changed literal still
 * compiles and registers a different name.
 */
#include "core/core_types.hpp"

#include "core/application/fyrn_common_project_settings.hpp"
#include "core/camera/camera_scaler.hpp"
#include "core/geometry/keep_world_rotation.hpp"
#include "core/haptics/haptic_settings.hpp"
#include "core/haptics/haptics_manager.hpp"
#include "core/input/touch_manager.hpp"
#include "core/optimisation/scene_object_optimiser.hpp"
#include "core/quality/fps_display.hpp"
#include "core/quality/quality_optimiser.hpp"
#include "core/quality/quality_settings_database.hpp"
#include "core/scene_loading/start_up_settings.hpp"
#include "core/singleton/singleton_default_objects.hpp"
#include "core/sound/audio_source_wrapper.hpp"
#include "core/sound/foot_steps_tracker.hpp"
#include "core/sound/game_sounds_config.hpp"
#include "core/sound/sound_config.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/sound/sound_manager_config.hpp"
#include "core/update/update_listeners.hpp"
#include "core/update/update_manager.hpp"
#include "core/visual/animator_trigger_setter.hpp"
#include "core/visual/create_line_renderer_copy.hpp"
#include "core/visual/global_light_controller.hpp"
#include "core/visual/material_mixer.hpp"
#include "core/visual/mesh_swapper.hpp"
#include "core/visual/sprite_animation_sequence.hpp"
#include "core/visual/swap_uv.hpp"
#include "platform/resources/content_registration.hpp"

namespace Core {

void RegisterCoreTypes() {
    // Here the literal is the full C++ name with a dot for each double colon.
    Engine::RegisterSettingsAsset<FyrnCommon::Singleton::SingletonDefaultObjects>(
        "FyrnCommon.Singleton.SingletonDefaultObjects");
    // FYRNCommon and FyrnCommon are two separate namespaces, as C++ is case-sensitive, and the
    // literals keep the same difference. A mix-up inside a literal is not caught by the compiler.
    Engine::RegisterSettingsAsset<FYRNCommon::CommonSettings::FyrnCommonProjectSettings>(
        "FYRNCommon.CommonSettings.FyrnCommonProjectSettings");
    // Short type names are looked up from inside namespace Core, but the literal has to spell the
    // prefix out.
    Engine::RegisterComponent<UpdateManager>("Core.UpdateManager");
    Engine::RegisterComponent<AnimatorUpdateListener>("Core.AnimatorUpdateListener");
    Engine::RegisterComponent<KeepWorldRotation>("Core.KeepWorldRotation");
    Engine::RegisterComponent<MaterialMixer>("Core.MaterialMixer");
    Engine::RegisterSettingsAsset<FYRNCommon::SoundManager::Configs::SoundConfig>(
        "FYRNCommon.SoundManager.Configs.SoundConfig");
    Engine::RegisterSettingsAsset<FYRNCommon::SoundManager::Configs::SoundManagerConfig>(
        "FYRNCommon.SoundManager.Configs.SoundManagerConfig");
    // The wrapper and the manager below use the FyrnCommon prefix, while the two sound configs
    // above use FYRNCommon, so the four sound names do not share one root.
    Engine::RegisterComponent<FyrnCommon::SoundManager::AudioSourceWrapper>(
        "FyrnCommon.SoundManager.AudioSourceWrapper");
    Engine::RegisterComponent<FyrnCommon::SoundManager::SoundManager>("FyrnCommon.SoundManager.SoundManager");
    Engine::RegisterComponent<FyrnCommon::Managers::HapticsManager>("FyrnCommon.Managers.HapticsManager");
    Engine::RegisterSettingsAsset<Haptics::HapticSettings>("Haptics.HapticSettings");
    Engine::RegisterComponent<TouchManager>("Core.TouchManager");
    // This literal starts at Quality, without Core in front, whereas Sounds::GameSoundsConfig
    // below is registered with Core. The prefix cannot be worked out from the template argument
    // alone.
    Engine::RegisterSettingsAsset<Quality::Implementations::QualitySettingsDatabase>(
        "Quality.Implementations.QualitySettingsDatabase");
    Engine::RegisterComponent<FyrnCommon::QualitySettings::Core::ChangeObjectByQualityOptimiser>(
        "FyrnCommon.QualitySettings.Core.ChangeObjectByQualityOptimiser");
    Engine::RegisterComponent<FpsDisplay>("Core.FpsDisplay");
    Engine::RegisterComponent<FyrnCommon::Camera::CameraScaler>("FyrnCommon.Camera.CameraScaler");
    Engine::RegisterSettingsAsset<Sounds::GameSoundsConfig>("Core.Sounds.GameSoundsConfig");
    Engine::RegisterSettingsAsset<StartUpSettings>("Core.StartUpSettings");
    Engine::RegisterComponent<Sounds::FootStepsTracker>("Core.Sounds.FootStepsTracker");
    // The literal has one segment more than the type written here: SceneObjectOptimiser appears
    // twice, and the target type below carries the same extra segment.
    Engine::RegisterComponent<Optimisation::SceneObjectOptimiser>(
        "Optimisation.SceneObjectOptimiser.SceneObjectOptimiser");
    Engine::RegisterComponent<Optimisation::SceneObjectOptimiserTarget>(
        "Optimisation.SceneObjectOptimiser.SceneObjectOptimiserTarget");
    Engine::RegisterComponent<MeshSwapper>("Core.MeshSwapper");
    Engine::RegisterComponent<SwapUv>("Core.SwapUv");
    Engine::RegisterComponent<SpriteAnimationSequence>("Core.SpriteAnimationSequence");
    Engine::RegisterComponent<CreateLineRendererCopy>("Core.CreateLineRendererCopy");
    Engine::RegisterComponent<GlobalLightController>("Core.GlobalLightController");
    // Registered as a settings asset, unlike the components just above it; the header's folder
    // does not decide which call is used.
    Engine::RegisterSettingsAsset<AnimatorTriggerSetter>("Core.AnimatorTriggerSetter");
}

}  // namespace Core
