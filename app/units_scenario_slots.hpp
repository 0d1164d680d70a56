#pragma once
// The units scenario's equipment-slots part: the dresser's groups after the
// player part (its saved weapons), clothes, a bag and an accessory equipped
// through the dresser, a third crafted weapon with the slots full, the
// saved keys read again, the undress at death, a worn jacket wearing out
// and crashing, and a VIP player's weapon taken, held and lost on the
// scenario's own clock. Every line comes from an observer: the dresser's
// OnEquipped and OnUnEquipped, the cloth model's OnCurrentDurabilityChanged,
// the cloth's OnCrashed and the VIP weapon model's OnStateChanged.
#include <cstdio>

namespace Game {

void RunEquipmentSlotsScenario(std::FILE* out, int& frame);

}  // namespace Game
