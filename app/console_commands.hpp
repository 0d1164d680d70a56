#pragma once
// The developer console's input-script command: in builds with the
// developer tools, "<seconds> share-logs" (no words) writes the captured
// log to "logs.txt" in the cache folder and shares it
// (FyrnConsole::ShareLogs). Elsewhere nothing is registered.
namespace Game {

void RegisterConsoleCommands();

}  // namespace Game
