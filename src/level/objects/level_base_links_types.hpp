#pragma once

namespace Level {

// Registers the base links and the remote level changes for content.
void RegisterLevelBaseLinksTypes();

}  // namespace Level
