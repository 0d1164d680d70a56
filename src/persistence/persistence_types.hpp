#pragma once

namespace Persistence {

// Registers the content and saved types of this folder.
void RegisterPersistenceTypes();

}  // namespace Persistence
