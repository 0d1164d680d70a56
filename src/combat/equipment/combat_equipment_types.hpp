#pragma once

namespace Combat {

// Registers the content and saved types of this folder.
void RegisterCombatEquipmentTypes();

}  // namespace Combat
