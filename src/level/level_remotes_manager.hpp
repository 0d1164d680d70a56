#pragma once
// LevelRemotesManager: the remote settings of the levels, cached. Only its
// teardown is here: the caches come with the remote level settings; until
// then there is nothing to drop.
namespace Level {

class LevelRemotesManager {
public:
    // Drops the cached remote level settings.
    static void Dispose() {}
};

}  // namespace Level
