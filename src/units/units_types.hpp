#pragma once
namespace Units {

// Registers the content types of the units subsystem.
void RegisterUnitsTypes();

}  // namespace Units
