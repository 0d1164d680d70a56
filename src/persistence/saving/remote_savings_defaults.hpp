#pragma once
// RemoteSavingsDefaults: the two savings defaults that come from the remote
// game configuration: the revives a fresh player has (maxReviveCount of the
// player-difficulty record) and whether the tutorial horde is skipped
// (shouldSkipTutorialHorde of the siege record). They are read when a
// default is asked for, through AbTestController and its caches, so they
// are defined beside it (persistence/remote/remote_savings_defaults.cpp):
// the savings that ask them are read by the runtime only.
namespace Persistence {

class RemoteSavingsDefaults {
public:
    static int MaxReviveCount();
    static bool ShouldSkipTutorialHorde();
};

}  // namespace Persistence
