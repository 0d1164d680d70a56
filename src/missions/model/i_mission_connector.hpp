#pragma once
// IMissionConnector: the level-side link of a local mission. A level's
// local missions controller holds one per mission slot; it fills the
// level's copy of the mission with that level's objects (the events to
// start, the points to reach). KeyPrefix names the kind of connector in
// the slot keys the authoring step makes.
#include <string>

namespace Missions {

class IMission;

class IMissionConnector {
public:
    virtual ~IMissionConnector() = default;
    virtual std::string KeyPrefix() const = 0;
    virtual void FillMission(IMission& mission) = 0;
};

}  // namespace Missions
