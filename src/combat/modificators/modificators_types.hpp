#pragma once

namespace Combat {

// Registers the weapon modificators and their visual data, which weapon
// templates, the weapon store and the remote weapon list name.
void RegisterModificatorsTypes();

}  // namespace Combat
