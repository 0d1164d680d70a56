#pragma once
// ILevelMissions: what a level asks of the missions: begin the story
// missions waiting for a scene load, and the daily missions; and the level
// keys the current story mission is bound to (its local level and the level
// it locks on), which keep a level's record when the player leaves it. The
// missions implement it and bind it in the scene container; without a
// binding a level starts no missions and no mission binds a level.
#include <string>

namespace Level {

class ILevelMissions {
public:
    virtual ~ILevelMissions() = default;
    virtual void TryStartMissionAfterSceneLoad() = 0;
    virtual void TryStartDailyMissions() = 0;
    // Empty when the current story mission has none.
    virtual std::string LocalLevelKey() const = 0;
    virtual std::string LockOnLevelKey() const = 0;
};

}  // namespace Level
