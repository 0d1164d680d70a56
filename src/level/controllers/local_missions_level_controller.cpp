/*
 * Swaps the missions of a level's chapter slots for private clones while the level lives, so that
 * play changes the clones and not the shared mission data. Initialize builds each clone in a fixed
 * order (fill, key, start) and publishes the slot and clone pairs to MissionsManager in one call
 * at the end. OnDestroy withdraws the same pairs before it disposes the clones.
 */
#include "level/controllers/local_missions_level_controller.hpp"

#include <algorithm>
#include <utility>

#include "level/level.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/missions_savings.hpp"
#include "platform/log/log.hpp"

namespace Level {

void LocalMissionsLevelController::Initialize(Level* level, LevelSaver* levelSaver) {
    BaseLevelController::Initialize(level, levelSaver);
    const std::string& levelKey = level != nullptr ? level->LevelKey() : std::string();
    const auto slots = Missions::MissionsManager::GetLevelMissionInfos(levelKey);
    missionRewrite_.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::shared_ptr<Missions::MissionChapterInfo>& slot = slots[i];
        // A skipped slot still uses up its index: with slots 0, 1 and 2 and no mission in slot 1,
        // the clones get keys from 0 and 2, so a gap does not shift later keys.
        if (!slot || !slot->mission) continue;
        std::shared_ptr<Missions::IMission> clone = slot->mission->Clone();
        if (!clone) {
            Engine::Log::Error("Level " + Engine::Log::Printable(levelKey) + ": the local mission of slot " +
                               Engine::Log::Printable(slot->missionConnectorLink.connectorKey) +
                               " cannot be copied and does not play");
            continue;
        }
        const std::string& connectorKey = slot->missionConnectorLink.connectorKey;
        // Without an entry, or with an entry that has no connector, the clone starts with just the
        // data it was copied with.
        if (const LocalMissionInfo* info = FindInfo(connectorKey); info != nullptr && info->missionLevelConnector)
            info->missionLevelConnector->FillMission(*clone);
        clone->GenerateKey(static_cast<int>(i));
        const Missions::LocalMissionStartInfo startInfo =
            Missions::MissionsManager::GetLocalMissionStartInfo(levelKey, connectorKey);
        // The key is set before this call because the clone reads and writes its progress through
        // these two callbacks by mission id.
        clone->Initialize(
            startInfo.isCompleted, true,
            [](std::string_view missionId, const Engine::TypeInfo* type) {
                return Persistence::SaveManager::MissionsSavings().GetCurrentMissionSavedInfo(missionId, type);
            },
            [](std::string_view missionId, Missions::MissionSavedInfo& savedInfo) {
                Persistence::SaveManager::MissionsSavings().SetCurrentMissionSavedInfo(missionId, savedInfo);
            });
        clone->TryEnableToSendTutorialEvents(startInfo.analyticsTutorialName);
        localMissions_.push_back(clone);
        // A slot listed twice keeps its first clone as the rewrite; the second clone is still held
        // in localMissions_ and disposed with the rest.
        const bool known = std::any_of(missionRewrite_.begin(), missionRewrite_.end(),
                                       [&](const auto& entry) { return entry.first == slot; });
        if (!known) missionRewrite_.emplace_back(slot, clone);
    }
    Missions::MissionsManager::SetRewriteLocalMissions(missionRewrite_, false);
}

// The result points into localMissionInfos, so it must not be kept across a change of that list.
const LocalMissionInfo* LocalMissionsLevelController::FindInfo(const std::string& key) const {
    for (const LocalMissionInfo& info : localMissionInfos)
        if (info.connectorKey == key) return &info;
    return nullptr;
}

Missions::IMissionConnector* LocalMissionsLevelController::GetConnector(const std::string& key) const {
    const LocalMissionInfo* info = FindInfo(key);
    return info != nullptr ? info->missionLevelConnector.get() : nullptr;
}

void LocalMissionsLevelController::OnDestroy() {
    // The slots let go of the clones first, so none of them leads to a disposed mission.
    Missions::MissionsManager::SetRewriteLocalMissions(missionRewrite_, true);
    missionRewrite_.clear();
    // A copy: a disposed mission may reach back into this controller.
    const auto missions = std::move(localMissions_);
    localMissions_.clear();
    for (const auto& mission : missions) mission->Dispose();
}

}  // namespace Level
