#include "level/camera/level_camera_types.hpp"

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
#include "level/camera/game_camera_controller.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "level/camera/virtual_camera.hpp"
#include "platform/resources/content_registration.hpp"

namespace Core {
namespace {

void RegisterCorePart() {
    Engine::RegisterComponent<Level::SingleCameraController>("Level.SingleCameraController");
    Engine::RegisterComponent<Level::GameCameraController>("Level.GameCameraController");
    Engine::RegisterComponent<Level::VirtualCamera>("Level.VirtualCamera");
}

}  // namespace
}  // namespace Core

namespace Level {

void RegisterLevelCameraTypes() { ::Core::RegisterCorePart(); }

}  // namespace Level
