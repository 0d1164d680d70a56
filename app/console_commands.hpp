#pragma once
// The developer console's input-script commands, in builds with the
// developer tools (elsewhere nothing is registered):
// - "<seconds> share-logs" (no words) writes the captured log to
//   "logs.txt" in the cache folder and shares it (FyrnConsole::ShareLogs);
// - "<seconds> show-template <path>" puts a copy of the content template
//   templates/<path>.json at the root of the active scene (a sample window
//   to look at or tap); a template that is missing or malformed logs one
//   error and nothing is made.
namespace Game {

void RegisterConsoleCommands();

}  // namespace Game
