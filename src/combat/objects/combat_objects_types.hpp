#pragma once

namespace Combat {

// Registers the content types of this folder: the weapon-switching unit
// components and the explosive and breakable props.
void RegisterCombatObjectsTypes();

}  // namespace Combat
