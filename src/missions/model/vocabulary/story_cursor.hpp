#pragma once
// StoryCursor: where the player stands in the story missions: the 0-based
// chapter, the mission within it and the mission's position over all
// chapters. MissionsManager owns the story and moves the cursor; code below
// the missions subsystem (mission numbers, the conditions, the world map,
// the base) reads it here, so it needs nothing of the missions runtime.
namespace Missions {

class StoryCursor {
public:
    static int ChapterIndex();
    static int MissionIndex();
    static int GlobalMissionIndex();

    // Only MissionsManager moves the cursor.
    static void Set(int chapterIndex, int missionIndex, int globalMissionIndex);
};

}  // namespace Missions
