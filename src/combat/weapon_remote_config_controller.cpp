/*
 * Keeps the current remote weapon list, an index of it by weapon key, and the slots record in one
 * shared state. Initialize fills them, and the getters return pointers or references into that
 * state, so a configuration obtained earlier must not be used after the list is replaced.
 */
#include "combat/weapon_remote_config_controller.hpp"

#include <unordered_map>

#include "persistence/remote/ab_test_controller.hpp"
#include "platform/util/static_reset.hpp"

namespace Combat {
namespace {

struct ControllerState {
    std::shared_ptr<const WeaponRemoteConfigList> list;
    // Points into list, which has to stay alive as long as this index is filled.
    std::unordered_map<std::string, const WeaponRemoteConfig*> configsByKey;
    Combat::WeaponsSlotsRemoteInfo slots;
};

ControllerState& State() {
    static ControllerState state;
    static const bool registered = Engine::StaticReset::Register([] { state = ControllerState{}; });
    (void)registered;
    return state;
}

}  // namespace

void WeaponRemoteConfigController::Initialize() {
    const auto slots = Persistence::AbTestController::WeaponsSlotsRemoteInfo();
    Initialize(Persistence::AbTestController::WeaponRemoteConfigs());
    // A missing slots record gives the default one, so values from an earlier initialization don't
    // linger.
    State().slots = slots != nullptr ? *slots : Combat::WeaponsSlotsRemoteInfo{};
}

void WeaponRemoteConfigController::Initialize(std::shared_ptr<const WeaponRemoteConfigList> list) {
    ControllerState& state = State();
    // Cleared before the list is replaced, as dropping the old list may free the records it points
    // to. A null list thus leaves every key without a configuration.
    state.configsByKey.clear();
    state.list = std::move(list);
    if (state.list == nullptr) return;
    // emplace keeps the first configuration of a repeated key.
    for (const WeaponRemoteConfig& config : state.list->weaponRemoteConfigs)
        state.configsByKey.emplace(config.weaponKey, &config);
}

const WeaponRemoteConfig* WeaponRemoteConfigController::GetWeaponRemoteConfig(const std::string& weaponKey) {
    const ControllerState& state = State();
    const auto found = state.configsByKey.find(weaponKey);
    return found == state.configsByKey.end() ? nullptr : found->second;
}

const WeaponRemoteConfigList* WeaponRemoteConfigController::WeaponRemoteConfigs() { return State().list.get(); }

const WeaponRemoteConfig* WeaponRemoteConfigController::GetPlayerFistWeaponRemoteConfig() {
    const ControllerState& state = State();
    return state.list == nullptr ? nullptr : &state.list->playerFistWeaponRemoteConfig;
}

const Combat::WeaponsSlotsRemoteInfo& WeaponRemoteConfigController::WeaponsSlotsRemoteInfo() { return State().slots; }

void WeaponRemoteConfigController::SetWeaponsSlotsRemoteInfo(const Combat::WeaponsSlotsRemoteInfo& info) {
    State().slots = info;
}

}  // namespace Combat
