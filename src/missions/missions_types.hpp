#pragma once

namespace Missions {

// Registers the content and saved types of this folder.
void RegisterMissionsTypes();

}  // namespace Missions
