#include "core/core_types.hpp"

#include "core/application/fyrn_common_project_settings.hpp"
#include "core/geometry/keep_world_rotation.hpp"
#include "core/settings/combat_data.hpp"
#include "core/settings/common_objects_data.hpp"
#include "core/singleton/singleton_default_objects.hpp"
#include "core/update/update_listeners.hpp"
#include "core/update/update_manager.hpp"
#include "core/visual/material_mixer.hpp"
#include "platform/resources/content_reader.hpp"

namespace Core {

void RegisterCoreTypes() {
    Engine::RegisterSettingsAsset<FyrnCommon::Singleton::SingletonDefaultObjects>(
        "FyrnCommon.Singleton.SingletonDefaultObjects");
    Engine::RegisterSettingsAsset<FYRNCommon::CommonSettings::FyrnCommonProjectSettings>(
        "FYRNCommon.CommonSettings.FyrnCommonProjectSettings");
    Engine::RegisterSettingsAsset<CommonObjectsData>("Core.CommonObjectsData");
    Engine::RegisterSettingsAsset<CombatData>("Core.CombatData");
    Engine::RegisterComponent<UpdateManager>("Core.UpdateManager");
    Engine::RegisterComponent<AnimatorUpdateListener>("Core.AnimatorUpdateListener");
    Engine::RegisterComponent<KeepWorldRotation>("Core.KeepWorldRotation");
    Engine::RegisterComponent<MaterialMixer>("Core.MaterialMixer");
}

}  // namespace Core
