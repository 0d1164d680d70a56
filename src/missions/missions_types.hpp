#pragma once
namespace Missions {

// Registers the records of the missions that data may name.
void RegisterMissionsTypes();

}  // namespace Missions
