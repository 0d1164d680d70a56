/*
 * Compares 1-based chapter and mission numbers, chapter first, with each other and with the story
 * cursor.
 */
#include "missions/mission_number.hpp"

#include "missions/missions_manager.hpp"

namespace Missions {

bool MissionNumber::IsLessOrEqualToCurrent() const {
    // The cursor is 0-based: indexes 1 and 2 mean chapter 2, mission 3. Then 2/3 and 1/9 pass,
    // while 2/4 does not.
    const int currentChapter = MissionsManager::CurrentChapterIndex() + 1;
    const int currentMission = MissionsManager::CurrentMissionIndex() + 1;
    if (chapterNumber > currentChapter) return false;
    if (chapterNumber == currentChapter && missionNumber > currentMission) return false;
    return true;
}

bool operator>(const MissionNumber& a, const MissionNumber& b) {
    if (a.chapterNumber != b.chapterNumber) return a.chapterNumber > b.chapterNumber;
    return a.missionNumber > b.missionNumber;
}

}  // namespace Missions
