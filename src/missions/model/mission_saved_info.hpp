#pragma once
// MissionSavedInfo: the saved progress of the running mission; mission types
// save subclasses with more fields, registered as MissionSavedInfo records so
// that the progress is read back as the mission's own class.
#include <boost/describe/class.hpp>
#include <string>
#include <utility>

namespace Missions {

class MissionSavedInfo {
public:
    // The save key of the mission that owns the record.
    std::string missionId;
    float currentProgress = 0.0f;
    float maxProgress = 0.0f;

    MissionSavedInfo() = default;
    MissionSavedInfo(std::string missionId, float currentProgress, float maxProgress)
        : missionId(std::move(missionId)), currentProgress(currentProgress), maxProgress(maxProgress) {}
    MissionSavedInfo(const MissionSavedInfo&) = default;
    MissionSavedInfo& operator=(const MissionSavedInfo&) = default;
    virtual ~MissionSavedInfo() = default;

    BOOST_DESCRIBE_CLASS(MissionSavedInfo, (), (missionId, currentProgress, maxProgress), (), ())
};

}  // namespace Missions
