#pragma once
// The remote defaults of the savings: start-up connects the seam of the
// savings classes (Persistence::RemoteSavingsDefaults) to the remote game
// configuration, so a fresh install reads its revives ("revive_count_left")
// from maxReviveCount of the remote player-difficulty record and whether the
// first horde is over ("is_first_horde_passed") from shouldSkipTutorialHorde
// of the remote siege record. A value stored under those keys wins. The
// records are read when a default is asked for, through AbTestController
// and its caches.
namespace Game {

void InstallRemoteSavingsDefaults();

}  // namespace Game
