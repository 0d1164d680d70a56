/*
 * Orders mission numbers by chapter and then mission, and compares them with the story cursor.
 */
#include "missions/model/vocabulary/mission_number.hpp"

#include "missions/model/vocabulary/story_cursor.hpp"

namespace Missions {

bool MissionNumber::IsLessOrEqualToCurrent() const {
    // The cursor counts from 0: chapter 1, mission 2 there means 2-3 here, so 1-9 and 2-3 pass
    // while 2-4 and 3-1 do not.
    const int currentChapter = StoryCursor::ChapterIndex() + 1;
    const int currentMission = StoryCursor::MissionIndex() + 1;
    if (chapterNumber > currentChapter) return false;
    if (chapterNumber == currentChapter && missionNumber > currentMission) return false;
    return true;
}

bool operator>(const MissionNumber& a, const MissionNumber& b) {
    if (a.chapterNumber != b.chapterNumber) return a.chapterNumber > b.chapterNumber;
    return a.missionNumber > b.missionNumber;
}

}  // namespace Missions
