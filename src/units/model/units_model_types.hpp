#pragma once

namespace Units {

// Registers the content and saved types of this folder.
void RegisterUnitsModelTypes();

}  // namespace Units
