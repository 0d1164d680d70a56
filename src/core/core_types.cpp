#include "core/core_types.hpp"

#include "core/application/fyrn_common_project_settings.hpp"
#include "core/geometry/keep_world_rotation.hpp"
#include "core/singleton/singleton_default_objects.hpp"
#include "core/update/update_listeners.hpp"
#include "core/update/update_manager.hpp"
#include "platform/resources/content_reader.hpp"

namespace Core {

void RegisterCoreTypes() {
    Engine::RegisterSettingsAsset<FyrnCommon::Singleton::SingletonDefaultObjects>(
        "FyrnCommon.Singleton.SingletonDefaultObjects");
    Engine::RegisterSettingsAsset<FYRNCommon::CommonSettings::FyrnCommonProjectSettings>(
        "FYRNCommon.CommonSettings.FyrnCommonProjectSettings");
    Engine::RegisterComponent<UpdateManager>("Core.UpdateManager");
    Engine::RegisterComponent<AnimatorUpdateListener>("Core.AnimatorUpdateListener");
    Engine::RegisterComponent<KeepWorldRotation>("Core.KeepWorldRotation");
}

}  // namespace Core
