/*
 * Loads the remote configuration afresh from the defaults and the override file, moves four of its
 * fields into a copy of the live record and installs that copy in the SDK. The A/B test controller
 * is then disposed of and the weapon controller initialised again, after which that controller's
 * records are printed. The order matters: both steps come after the install, so that the printed
 * records reflect the new record. Nothing is kept here, as the state lives in the SDK and the
 * controllers.
 */
#include "app/units_scenario_remote.hpp"

#include <string>
#include <typeinfo>
#include <utility>

#include "app/scenario_lines.hpp"
#include "combat/weapon_remote_config_controller.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/sdk/nuvokit_game_config.hpp"
#include "platform/sdk/nuvokit_remote_config.hpp"
#include "platform/sdk/nuvokit_settings.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Game {
namespace {

// Keeps what follows the last dot: "A.B.C" gives "C", and a name without a dot comes back whole.
std::string ShortName(const std::type_info& type) {
    std::string name = Engine::TypeRegistry::FullNameOf(type);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

void PrintWeaponRecords(ScenarioLines& lines) {
    const Combat::WeaponRemoteConfigList* list = Combat::WeaponRemoteConfigController::WeaponRemoteConfigs();
    if (list == nullptr || list->weaponRemoteConfigs.empty()) {
        lines.Line("remote weapon records: none");
        return;
    }
    for (const Combat::WeaponRemoteConfig& config : list->weaponRemoteConfigs)
        for (const Combat::WeaponRemoteConfigByUnitType& byUnit : config.weaponSettingsByUnits) {
            std::string kinds;
            for (const auto& record : byUnit.overridingDatas) {
                if (record == nullptr) continue;
                // Through a reference typeid gives the dynamic type of a polymorphic record;
                // applied to the pointer it would give the same pointer type for each record.
                const auto& data = *record;
                kinds += (kinds.empty() ? "" : ", ") + ShortName(typeid(data));
            }
            lines.Line("remote weapon record of %s for %s: %s", config.weaponKey.c_str(),
                       std::string(Engine::EnumName(byUnit.unitType)).c_str(), kinds.c_str());
        }
    if (const Combat::WeaponRemoteConfig* fist =
            Combat::WeaponRemoteConfigController::GetPlayerFistWeaponRemoteConfig())
        lines.Line("remote record of the player's fist: %s, %zu unit types", fist->weaponKey.c_str(),
                   fist->weaponSettingsByUnits.size());
}

}  // namespace

void ApplyDeliveredRemoteRecords(ScenarioLines& lines) {
    const NuvoKit::NuvoKitSettings& settings = NuvoKit::NuvoKitSdk::Settings();
    NuvoKit::NuvoKitRemoteConfigLoad delivered = NuvoKit::NuvoKitRemoteConfig::Load(
        settings.remoteDefaultsPath, Engine::DataDirectory::Path() / settings.overrideFileName);
    const NuvoKit::NuvoKitGameConfig* live = NuvoKit::NuvoKitSdk::GameConfig();
    // Starts from a copy, so that the fields not overwritten below keep their live values; without
    // a live record they start at their defaults.
    NuvoKit::NuvoKitGameConfig config = live != nullptr ? *live : NuvoKit::NuvoKitGameConfig{};
    config.weapons_remote_configs = std::move(delivered.config.weapons_remote_configs);
    config.clothes_remote_configs = std::move(delivered.config.clothes_remote_configs);
    config.should_stack_fire_modificator = delivered.config.should_stack_fire_modificator;
    // The equipment's weapon slots: the published count.
    config.weapons_slots_remote_info = std::move(delivered.config.weapons_slots_remote_info);
    NuvoKit::NuvoKitSdk::SetGameConfig(std::move(config));
    // Comes after the new record is installed, so that nothing parsed from the earlier one is
    // carried on.
    Persistence::AbTestController::Dispose();
    Combat::WeaponRemoteConfigController::Initialize();
    PrintWeaponRecords(lines);
}

}  // namespace Game
