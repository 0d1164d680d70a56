#pragma once

namespace Core {

// Registers the content and saved types of this folder.
void RegisterCoreTypes();

}  // namespace Core
