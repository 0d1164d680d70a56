#pragma once
// The developer console's input-script commands, in builds with the
// developer tools:
// - "<seconds> share-logs" (no words) writes the captured log to
//   "logs.txt" in the cache folder and shares it (FyrnConsole::ShareLogs);
// - "<seconds> show-template <path>" puts a copy of the content template
//   templates/<path>.json at the root of the active scene (a sample window
//   to look at or tap); a template that is missing or malformed logs one
//   error and nothing is made.
// In a build without them, a script line naming one of the developer
// commands (load-scene, share-logs, show-template) is an error of that line
// that says the command exists only in developer builds.
#include <string>
#include <vector>

namespace Game {

void RegisterConsoleCommands();

// The developer commands' names, each registered as a command whose every
// line is the error above (what a build without the developer tools
// registers).
const std::vector<std::string>& DeveloperOnlyCommands();
void RegisterDeveloperOnlyCommands();

}  // namespace Game
