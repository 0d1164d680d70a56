#pragma once
// ILevelMissions: what a starting level asks of the missions: begin the
// story missions waiting for a scene load, and the daily missions. The
// missions implement it and bind it in the scene container; without a
// binding a level starts no missions.
namespace Level {

class ILevelMissions {
public:
    virtual ~ILevelMissions() = default;
    virtual void TryStartMissionAfterSceneLoad() = 0;
    virtual void TryStartDailyMissions() = 0;
};

}  // namespace Level
