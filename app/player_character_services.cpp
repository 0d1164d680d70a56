/*
 * Fills one record of callbacks into progression, combat and level code and installs it for the
 * units code to call.
 */
#include "app/player_character_services.hpp"

#include <memory>

#include "combat/equipment_dresser.hpp"
#include "combat/mass_damage_controller.hpp"
#include "level/player_remote_config_applier.hpp"
#include "progression/player_upgrades_handler.hpp"
#include "units/base_character.hpp"
#include "units/player_character_services.hpp"

namespace Game {

void InstallPlayerCharacterServices() {
    Units::PlayerCharacterServices services;
    services.applyPlayerUpgrades = &Progression::PlayerUpgradesHandler::InitializeCharacter;
    // Hands the result of Subscribe back to the caller instead of dropping it here.
    services.subscribeOnEquipped = [](Units::PlayerCharacterServices::ItemHandler handler) {
        return Combat::EquipmentDresser::OnEquipped().Subscribe(std::move(handler));
    };
    services.subscribeOnUnEquipped = [](Units::PlayerCharacterServices::ItemHandler handler) {
        return Combat::EquipmentDresser::OnUnEquipped().Subscribe(std::move(handler));
    };
    // The return type is spelled out to convert the new controller to the interface pointer, which
    // the caller then owns.
    services.createMassDamageController =
        [](Units::BaseUnit* unit) -> std::unique_ptr<Units::IPlayerCharacterController> {
        return std::make_unique<Combat::MassDamageController>(unit);
    };
    // The applier lives for this call alone; constructing it is the whole job.
    services.applyRemoteConfig = [](Units::BaseCharacter* player) { Level::PlayerRemoteConfigApplier applier(player); };
    Units::PlayerCharacterServices::Install(std::move(services));
}

}  // namespace Game
