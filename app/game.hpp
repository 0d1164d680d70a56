#pragma once
// The game as a whole, for the executable and the tests: every content type
// of every subsystem, and the start of a run on a content pack.
#include <filesystem>

namespace Game {

// The runner's exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitFailedStart = 1;  // bad content, or another failure before the first frame
constexpr int kExitUsage = 2;
constexpr int kExitSavedDataLost = 3;       // changes to the saved data could not be written
constexpr int kExitDataDirectoryInUse = 4;  // another running game holds the data folder
constexpr int kExitGoalNotReached = 5;      // the autoplay missed a goal of its route

// Registers the content types of the platform and of every subsystem, and
// connects the services (ConnectServices).
void RegisterAllTypes();

// Connects the seams through which lower subsystems reach higher ones: the
// remote configuration, the unit UI holders and the overrides controller
// of units; and registers the input scripts' commands.
void ConnectServices();

// Prepares the platform for a run on the given content folder: types, the
// build list of scenes, the physics settings. Throws Engine::ContentError when the pack is bad,
// and std::runtime_error naming the folder when there is no such folder.
void Prepare(const std::filesystem::path& contentRoot);

// Quits the application: the game's quit handlers run, then the saved data
// is flushed. Answers the exit status: kExitOk, or kExitSavedDataLost when
// changes could not be written (the store has logged how many).
int Quit();

}  // namespace Game
