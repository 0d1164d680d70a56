#pragma once
// InstallPlayerCharacterServices connects what the set-up of a main
// character asks of the subsystems above the units
// (Units::PlayerCharacterServices): the gym upgrades (PlayerUpgradesHandler),
// the equipment slots' events (EquipmentDresser), the playable character's
// mass damage controller and the level's applier of the remote difficulty
// settings (PlayerRemoteConfigApplier).
namespace Game {

void InstallPlayerCharacterServices();

}  // namespace Game
