#pragma once
// TeleportPointsHelper: the level objects controller's handler of the
// level's teleport points. Built at the level's start:
//   1. a level without a sub-levels controller has no doors: every point
//      goes inactive and nothing else happens;
//   2. otherwise each point takes the first remote record with its save key
//      (none without remote settings: the point keeps its authored state);
//      the points active in the hierarchy afterwards are the active ones;
//   3. every point, active or not, is followed: its use calls the sub-levels
//      controller's UseTeleport.
// Dispose stops following the points; a point destroyed before is skipped.
#include <vector>

#include "level/objects/base_objects_helper.hpp"
#include "level/objects/sub_levels_level_controller.hpp"
#include "level_objects/teleports/teleport_point.hpp"
#include "platform/object/object.hpp"

namespace Level {
struct TeleportPointRemoteInfo;
}

namespace LevelObjects {

class TeleportPointsHelper : public ::Level::BaseObjectsHelper {
public:
    TeleportPointsHelper(const std::vector<Engine::Ref<TeleportPoint>>& teleportPoints, ::Level::LevelSaver* levelSaver,
                         const ::Level::LevelRemoteInfo* levelRemoteInfo,
                         ::Level::SubLevelsLevelController* subLevelsLevelController);
    ~TeleportPointsHelper() override;

    void Dispose() override;
    const std::vector<Engine::Ref<TeleportPoint>>& ActiveTeleportPoints() const { return activeTeleportPoints; }

    // One record per point: its save key and whether its object is active.
    static std::vector<::Level::TeleportPointRemoteInfo> GetTeleportPointsRemoteInfo(
        const std::vector<TeleportPoint*>& teleportPoints);
    // Each point with a record of its key takes the record's state.
    static void TrySetOverridenTeleportPoints(const std::vector<TeleportPoint*>& teleportPoints,
                                              const std::vector<::Level::TeleportPointRemoteInfo>& remoteInfos);

private:
    void TeleportUsed(TeleportPoint* teleportPoint);

    std::vector<Engine::Ref<TeleportPoint>> teleportPoints;
    std::vector<Engine::Ref<TeleportPoint>> activeTeleportPoints;
    Engine::Ref<::Level::SubLevelsLevelController> subLevelsLevelController;
    bool isDisposed = false;
};

}  // namespace LevelObjects
