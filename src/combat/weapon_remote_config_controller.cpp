#include "combat/weapon_remote_config_controller.hpp"

#include "platform/util/static_reset.hpp"

namespace Combat {
namespace {

std::shared_ptr<const WeaponRemoteConfigList>& List() {
    static std::shared_ptr<const WeaponRemoteConfigList> list;
    static const bool registered = Engine::StaticReset::Register([] { list.reset(); });
    (void)registered;
    return list;
}

}  // namespace

void WeaponRemoteConfigController::Initialize(std::shared_ptr<const WeaponRemoteConfigList> list) {
    List() = std::move(list);
}

const WeaponRemoteConfig* WeaponRemoteConfigController::GetWeaponRemoteConfig(const std::string& weaponKey) {
    if (List() == nullptr) return nullptr;
    for (const WeaponRemoteConfig& config : List()->weaponRemoteConfigs)
        if (config.weaponKey == weaponKey) return &config;
    return nullptr;
}

const WeaponRemoteConfigList* WeaponRemoteConfigController::ConfigList() { return List().get(); }

const WeaponRemoteConfig* WeaponRemoteConfigController::PlayerFistWeaponRemoteConfig() {
    return List() == nullptr ? nullptr : &List()->playerFistWeaponRemoteConfig;
}

}  // namespace Combat
