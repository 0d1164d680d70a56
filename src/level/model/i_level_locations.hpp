#pragma once
// ILevelLocations: what a running level asks of the world map and of the
// levels' opening order: whether its location refreshes or is time-limited,
// moving its location on to the next level, whether the map can be opened,
// and the next level of the opening order. The world map implements it and
// binds it in the scene container; without a binding a level's location
// neither refreshes nor is time-limited, the map stays locked and there is
// no next level.
#include <string>

namespace Level {

class ILevelLocations {
public:
    virtual ~ILevelLocations() = default;
    // Of the location the level belongs to.
    virtual bool IsRefreshingLocation(const std::string& levelKey) const = 0;
    virtual bool IsTimeLimitedLocation(const std::string& levelKey) const = 0;
    // Moves the level's location on to its next level.
    virtual void TrySetNextLevelKey(const std::string& levelKey) = 0;
    virtual bool CanGoToMap() const = 0;
    // The level after this one in the opening order; empty when there is none.
    virtual std::string NextLevelKey(const std::string& levelKey) const = 0;
};

}  // namespace Level
