#pragma once
// RemoteSavingsDefaults: the two savings defaults that come from the remote
// game configuration: the revives a fresh player has (maxReviveCount of the
// player-difficulty record) and whether the tutorial horde is skipped
// (shouldSkipTutorialHorde of the siege record). The remote configuration
// installs its readers when it starts; until then the two records' own
// defaults answer: no revives, the tutorial horde not skipped.
#include <functional>

namespace Persistence {

class RemoteSavingsDefaults {
public:
    static int MaxReviveCount();
    static bool ShouldSkipTutorialHorde();
    // Empty functions restore the records' own defaults.
    static void SetSources(std::function<int()> maxReviveCount, std::function<bool()> shouldSkipTutorialHorde);
};

}  // namespace Persistence
