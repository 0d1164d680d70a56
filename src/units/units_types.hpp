#pragma once

namespace Units {

// Registers the content and saved types of this folder.
void RegisterUnitsTypes();

}  // namespace Units
