/*
 * Connects a level's teleport points to the sub-levels controller. The constructor does the setup:
 * it applies remote records, snapshots which points are active, then subscribes to each point's
 * use event, and every use is passed on to the controller. The static functions work apart from
 * any instance, turning points into records and putting records back onto points. Both directions
 * match a point to its record by save key.
 */
#include "level_objects/teleports/teleport_points_helper.hpp"

#include "level/model/level_remote_info.hpp"
#include "level/model/switchable_object_remote_infos.hpp"
#include "platform/object/game_object.hpp"

namespace LevelObjects {

TeleportPointsHelper::TeleportPointsHelper(const std::vector<Engine::Ref<TeleportPoint>>& points,
                                           ::Level::LevelSaver* saver, const ::Level::LevelRemoteInfo* remote,
                                           ::Level::SubLevelsLevelController* subLevels)
    : BaseObjectsHelper(saver, remote), subLevelsLevelController(subLevels) {
    const std::vector<TeleportPoint*> present = Present(points);
    if (subLevels == nullptr) {
        // Returning here leaves teleportPoints empty, so Dispose later has no subscriptions to
        // remove.
        for (TeleportPoint* point : present) point->gameObject()->SetActive(false);
        return;
    }
    for (TeleportPoint* point : present) {
        const ::Level::TeleportPointRemoteInfo* record =
            remote != nullptr ? FindEntry(remote->teleportPointRemoteInfos, point->SaveKey()) : nullptr;
        point->Initialize(record);
        // Activity is read only after Initialize has received the record, and the list is not
        // refreshed when a point is switched later.
        if (point->gameObject()->activeInHierarchy()) activeTeleportPoints.emplace_back(point);
    }
    for (TeleportPoint* point : present) {
        point->OnTeleportUsed.Add(this, &TeleportPointsHelper::TeleportUsed);
        teleportPoints.emplace_back(point);
    }
}

TeleportPointsHelper::~TeleportPointsHelper() { Dispose(); }

void TeleportPointsHelper::Dispose() {
    // An explicit Dispose is followed by the destructor's call, and the flag makes that second one
    // do nothing.
    if (isDisposed) return;
    isDisposed = true;
    BaseObjectsHelper::Dispose();
    for (const Engine::Ref<TeleportPoint>& entry : teleportPoints)
        if (TeleportPoint* point = entry.Get()) point->OnTeleportUsed.Remove(this, &TeleportPointsHelper::TeleportUsed);
    teleportPoints.clear();
}

void TeleportPointsHelper::TeleportUsed(TeleportPoint* teleportPoint) {
    if (::Level::SubLevelsLevelController* subLevels = subLevelsLevelController.Get())
        subLevels->UseTeleport(teleportPoint);
}

std::vector<::Level::TeleportPointRemoteInfo> TeleportPointsHelper::GetTeleportPointsRemoteInfo(
    const std::vector<TeleportPoint*>& points) {
    std::vector<::Level::TeleportPointRemoteInfo> records;
    for (const TeleportPoint* point : points) {
        if (point == nullptr) continue;
        ::Level::TeleportPointRemoteInfo record;
        record.id = point->SaveKey();
        // This is the point's own switch, not its state in the hierarchy: an active point under an
        // inactive parent is recorded as active, though the constructor would leave it out of the
        // active list.
        record.isActive = point->gameObject()->activeSelf();
        records.push_back(std::move(record));
    }
    return records;
}

void TeleportPointsHelper::TrySetOverridenTeleportPoints(
    const std::vector<TeleportPoint*>& points, const std::vector<::Level::TeleportPointRemoteInfo>& remoteInfos) {
    for (TeleportPoint* point : points)
        if (point != nullptr)
            if (const auto* record = FindEntry(remoteInfos, point->SaveKey())) point->SetRemoteInfoToTemplate(*record);
}

}  // namespace LevelObjects
