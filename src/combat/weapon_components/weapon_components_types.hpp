#pragma once

namespace Combat {

// Registers the content types of the weapon components folder.
void RegisterWeaponComponentsTypes();

}  // namespace Combat
