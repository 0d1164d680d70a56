#pragma once

namespace Combat {

// Registers the content types of this folder.
void RegisterCombatObjectsTypes();

}  // namespace Combat
