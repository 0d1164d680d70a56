#pragma once

namespace Level {

// Registers the scripted level events for content.
void RegisterLevelEventsTypes();

}  // namespace Level
