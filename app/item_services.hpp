#pragma once
// What the inventory needs from above it.
//
// InstallItemServices connects the inventory's seams to the services above
// it: the remote records the items read (through AbTestController and its
// caches, when they are asked for), the healing service of the first-aid
// kits, and the spells' extra-damage condition of the weapon data factory.
namespace Game {

void InstallItemServices();

}  // namespace Game
