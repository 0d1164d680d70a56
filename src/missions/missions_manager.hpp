#pragma once
// MissionsManager: the cursor of the story missions and the event of their
// starts, which the common library's conditions, the analytics and start-up
// use. Initialize marks the service up with an empty experience table, and
// Dispose takes it down. The cursor itself is core's StoryCursor, so that
// the foundation can read it; MissionsManager is the one that moves it.
#include <memory>
#include <string>
#include <vector>

#include "missions/model/mission_chapter_list.hpp"
#include "platform/events/event.hpp"
#include "progression/model/level_to_experience.hpp"

namespace Missions {

class MissionsManager {
public:
    static void Initialize();
    static void Dispose();
    static bool IsInitialized();
    // The experience table built by Initialize (a new list on each read).
    static std::vector<Progression::LevelToExperience> LevelToExperiences();

    // Raised each time a story mission starts, with the mission and its chapter.
    static Engine::Event<IMission*, MissionChapterInfo*>& OnMissionStarted();

    // The 0-based position of the current story mission over all chapters:
    // the missions of every earlier chapter plus the index in the current one.
    static int GlobalMissionIndex();
    // The cached 0-based indexes of the current chapter and of the mission
    // within it.
    static int CurrentChapterIndex();
    static int CurrentMissionIndex();

    // Moves the cursor; the missions runtime calls it when it reads the
    // saved indexes and before it announces a mission start.
    static void SetCursor(int chapterIndex, int missionIndex, int globalMissionIndex);

    // The count of completed story missions (saved by the missions
    // runtime; 0 until it exists).
    static int CompletedMissionsCount();
    static void SetCompletedMissionsCount(int count);
    // Whether the current story mission is bound to a level (true until
    // the missions runtime says otherwise).
    static bool IsCurrentMissionLocal();
    static void SetIsCurrentMissionLocal(bool isLocal);
    // The slot of the chain at the cursor; none until the chain is read.
    static const MissionChapterInfo* CurrentChapterInfo();
    // The current story mission: the mission of the current slot; none
    // without a slot or mission.
    static IMission* CurrentMission();
    // Until the missions runtime reads the chain, whoever needs a current
    // slot sets it.
    static void SetCurrentChapterInfo(std::shared_ptr<const MissionChapterInfo> chapterInfo);

    // A scene with a level has loaded: the current story mission starts now,
    // or when loading finishes. The requests are counted.
    static void TryStartMissionAfterSceneLoad();
    static int StartAfterSceneLoadRequests();
    // The level the current story mission plays in, and the level locked
    // while it runs; empty when it has none (the missions runtime sets them).
    static const std::string& LocalLevelKey();
    static const std::string& LockOnLevelKey();
    static void SetLocalLevelKey(std::string levelKey);
    static void SetLockOnLevelKey(std::string levelKey);

    // The local mission slots bound to a level, in chain order; an empty
    // list for a level with none.
    static std::vector<std::shared_ptr<MissionChapterInfo>> GetLevelMissionInfos(const std::string& levelKey);
    // The start record of the level's first slot whose connector key is
    // connectorKey; an empty record (no slot, not completed, no name) when
    // there is none.
    static LocalMissionStartInfo GetLocalMissionStartInfo(const std::string& levelKey, const std::string& connectorKey);
    // Sets every listed slot's RewriteMission to its level copy, or clears
    // it with shouldSetNull.
    static void SetRewriteLocalMissions(const MissionRewrite& rewrite, bool shouldSetNull);
    // Until the missions runtime reads the chain, whoever needs local slots
    // adds their start records here, per level and in chain order.
    static void AddLocalMissionStartInfo(const std::string& levelKey, LocalMissionStartInfo startInfo);
};

}  // namespace Missions
