#pragma once

namespace Persistence {

// Makes the content types of persistence known to the content reader.
void RegisterPersistenceTypes();

}  // namespace Persistence
