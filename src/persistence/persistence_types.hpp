#pragma once
namespace Persistence {

// Registers the content types and records of persistence and the remote
// configuration.
void RegisterPersistenceTypes();

}  // namespace Persistence
