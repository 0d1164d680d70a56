#pragma once
// Registers the content types of combat and equipment.
namespace Combat {
void RegisterCombatTypes();
}
