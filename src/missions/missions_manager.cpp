/*
 * Keeps the state of the story missions for the whole process behind static methods. The cursor
 * calls go on to StoryCursor, while everything else lives in one Progress object reached through
 * StoryProgress. The setters only store values: none of them raises OnMissionStarted or updates a
 * related field, so the caller keeps the cursor, the current slot and the level keys in step.
 */
#include "missions/missions_manager.hpp"

#include <map>
#include <string>
#include <utility>

#include "missions/model/mission_chapter_list.hpp"
#include "missions/model/vocabulary/story_cursor.hpp"
#include "platform/util/static_reset.hpp"

namespace Missions {
namespace {

// What the missions runtime keeps besides the cursor (StoryCursor).
struct Progress {
    int completedMissionsCount = 0;
    bool isCurrentMissionLocal = true;
    // Shared ownership keeps the slot alive behind the raw pointers that CurrentChapterInfo and
    // CurrentMission give out.
    std::shared_ptr<const MissionChapterInfo> currentChapterInfo;
    bool initialized = false;
    std::vector<Progression::LevelToExperience> levelToExperiences;
    int startAfterSceneLoadRequests = 0;
    std::string localLevelKey;
    std::string lockOnLevelKey;
    // Each list keeps the order in which records were added, which decides the match when
    // connector keys repeat.
    std::map<std::string, std::vector<LocalMissionStartInfo>> localMissionsStartInfosByLevelKey;
};

// The object is built on first use, and its reset is registered once along with it. The reset
// assigns a fresh Progress in place, so this reference stays good, but slots and start records
// held only here are released.
Progress& StoryProgress() {
    static Progress progress;
    static const bool registered = Engine::StaticReset::Register([] { progress = Progress{}; });
    (void)registered;
    return progress;
}

}  // namespace

Engine::Event<IMission*, MissionChapterInfo*>& MissionsManager::OnMissionStarted() {
    static Engine::Event<IMission*, MissionChapterInfo*> event;
    // The reset clears the event instead of replacing it, so references handed out earlier still
    // name the same event.
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

// Touches only the flag and the experience table; the cursor, the counts, the current slot and the
// local start records survive both this and Dispose.
void MissionsManager::Initialize() {
    StoryProgress().initialized = true;
    StoryProgress().levelToExperiences.clear();
}

void MissionsManager::Dispose() {
    StoryProgress().initialized = false;
    StoryProgress().levelToExperiences.clear();
}

bool MissionsManager::IsInitialized() { return StoryProgress().initialized; }

std::vector<Progression::LevelToExperience> MissionsManager::LevelToExperiences() {
    return StoryProgress().levelToExperiences;
}

int MissionsManager::GlobalMissionIndex() { return StoryCursor::GlobalMissionIndex(); }
int MissionsManager::CurrentChapterIndex() { return StoryCursor::ChapterIndex(); }
int MissionsManager::CurrentMissionIndex() { return StoryCursor::MissionIndex(); }

// The three values are passed on without a check against each other. With five missions in the
// first chapter, the third mission of the second chapter is (1, 2, 7).
void MissionsManager::SetCursor(int chapterIndex, int missionIndex, int globalMissionIndex) {
    StoryCursor::Set(chapterIndex, missionIndex, globalMissionIndex);
}

int MissionsManager::CompletedMissionsCount() { return StoryProgress().completedMissionsCount; }
void MissionsManager::SetCompletedMissionsCount(int count) { StoryProgress().completedMissionsCount = count; }

bool MissionsManager::IsCurrentMissionLocal() { return StoryProgress().isCurrentMissionLocal; }
void MissionsManager::SetIsCurrentMissionLocal(bool isLocal) { StoryProgress().isCurrentMissionLocal = isLocal; }

// The pointer is borrowed: replacing the slot or resetting the statics can end its life, so don't
// keep it across either.
const MissionChapterInfo* MissionsManager::CurrentChapterInfo() { return StoryProgress().currentChapterInfo.get(); }
IMission* MissionsManager::CurrentMission() {
    const MissionChapterInfo* info = CurrentChapterInfo();
    return info != nullptr ? info->mission.get() : nullptr;
}
void MissionsManager::SetCurrentChapterInfo(std::shared_ptr<const MissionChapterInfo> chapterInfo) {
    StoryProgress().currentChapterInfo = std::move(chapterInfo);
}

void MissionsManager::TryStartMissionAfterSceneLoad() { ++StoryProgress().startAfterSceneLoadRequests; }
int MissionsManager::StartAfterSceneLoadRequests() { return StoryProgress().startAfterSceneLoadRequests; }

// Both getters return references to the stored strings, so a later setter call changes what a held
// reference reads; copy the key to keep it.
const std::string& MissionsManager::LocalLevelKey() { return StoryProgress().localLevelKey; }
const std::string& MissionsManager::LockOnLevelKey() { return StoryProgress().lockOnLevelKey; }
void MissionsManager::SetLocalLevelKey(std::string levelKey) { StoryProgress().localLevelKey = std::move(levelKey); }
void MissionsManager::SetLockOnLevelKey(std::string levelKey) { StoryProgress().lockOnLevelKey = std::move(levelKey); }

std::vector<std::shared_ptr<MissionChapterInfo>> MissionsManager::GetLevelMissionInfos(const std::string& levelKey) {
    std::vector<std::shared_ptr<MissionChapterInfo>> infos;
    const auto& byLevel = StoryProgress().localMissionsStartInfosByLevelKey;
    // A lookup with find leaves the map unchanged for an unknown level, where operator[] would add
    // an empty list.
    const auto found = byLevel.find(levelKey);
    if (found == byLevel.end()) return infos;
    // The slots are shared, not copied, and a record without a slot yields a null entry.
    for (const LocalMissionStartInfo& startInfo : found->second) infos.push_back(startInfo.missionInfo);
    return infos;
}

LocalMissionStartInfo MissionsManager::GetLocalMissionStartInfo(const std::string& levelKey,
                                                                const std::string& connectorKey) {
    const auto& byLevel = StoryProgress().localMissionsStartInfosByLevelKey;
    const auto found = byLevel.find(levelKey);
    if (found == byLevel.end()) return {};
    // Records without a slot are skipped before their key is read. The returned record is a copy,
    // but its missionInfo still points to the shared slot.
    for (const LocalMissionStartInfo& startInfo : found->second)
        if (startInfo.missionInfo && startInfo.missionInfo->missionConnectorLink.connectorKey == connectorKey)
            return startInfo;
    return {};
}

// The copies in the list are ignored when shouldSetNull is true, so the same list serves to set
// the rewrites and later to clear them. Entries without a slot are skipped.
void MissionsManager::SetRewriteLocalMissions(const MissionRewrite& rewrite, bool shouldSetNull) {
    for (const auto& [slot, mission] : rewrite)
        if (slot) slot->SetRewriteMission(shouldSetNull ? nullptr : mission);
}

// The first record for a level creates its list. Duplicates are not filtered out, so adding a
// record twice makes GetLevelMissionInfos return its slot twice.
void MissionsManager::AddLocalMissionStartInfo(const std::string& levelKey, LocalMissionStartInfo startInfo) {
    StoryProgress().localMissionsStartInfosByLevelKey[levelKey].push_back(std::move(startInfo));
}

}  // namespace Missions
