#pragma once
// MissionNumber: a story mission by chapter and mission, both counted from 1,
// compared with the story cursor (story_cursor.hpp).
#include <boost/describe/class.hpp>

namespace Missions {

struct MissionNumber {
    int chapterNumber = 0;
    int missionNumber = 0;

    // False exactly when this number lies after the current story mission:
    // a later chapter than the current one, or the current chapter and a
    // later mission.
    bool IsLessOrEqualToCurrent() const;
    bool IsGreaterThanCurrent() const { return !IsLessOrEqualToCurrent(); }
};
BOOST_DESCRIBE_STRUCT(MissionNumber, (), (chapterNumber, missionNumber))

// Chapter first, then mission.
bool operator>(const MissionNumber& a, const MissionNumber& b);

}  // namespace Missions
