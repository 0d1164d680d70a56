#pragma once

namespace Progression {

// Registers the content and saved types of this folder.
void RegisterProgressionTypes();

}  // namespace Progression
