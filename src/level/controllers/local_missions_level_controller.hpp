#pragma once
// LocalMissionsLevelController: plays the story missions bound to this
// level as live copies. Initialize takes the level's slots from the chain
// (MissionsManager::GetLevelMissionInfos, in chain order) and, for the slot
// at index i: clones its mission (a mission that gives no clone is skipped
// with one error), lets the connector of the first entry whose connectorKey
// equals the slot's connector key fill the clone, keys it with
// GenerateKey(i), starts it with the slot's start record (completed or not,
// as a local mission, its progress read and written in the missions
// savings), lets it send tutorial analytics under the record's name, and
// keeps it. Then every slot's RewriteMission becomes its clone.
//
// When the controller is destroyed every slot's RewriteMission is cleared
// and every clone disposed, in the order they were made.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "level/base_level_controller.hpp"
#include "level/model/local_mission_info.hpp"
#include "missions/model/mission_chapter_list.hpp"

namespace Level {

class LocalMissionsLevelController : public BaseLevelController {
public:
    std::vector<LocalMissionInfo> localMissionInfos;

    const std::vector<LocalMissionInfo>& LocalMissionInfos() const { return localMissionInfos; }
    // The live copies, in the order they were made.
    const std::vector<std::shared_ptr<Missions::IMission>>& LocalMissions() const { return localMissions_; }

    void Initialize(Level* level, LevelSaver* levelSaver) override;
    // The connector of the first entry whose connectorKey is key, or none.
    Missions::IMissionConnector* GetConnector(const std::string& key) const;

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(LocalMissionsLevelController, (BaseLevelController), (localMissionInfos), (), ())

private:
    const LocalMissionInfo* FindInfo(const std::string& key) const;

    std::vector<std::shared_ptr<Missions::IMission>> localMissions_;
    Missions::MissionRewrite missionRewrite_;
};

}  // namespace Level
