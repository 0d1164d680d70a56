#pragma once
// MissionDifficulty: the difficulty a mission's announcer shows.
#include <boost/describe/enum.hpp>

namespace Missions {

enum class MissionDifficulty : int { None = 0, Easy = 1, Medium = 2, Hard = 3, SuperHard = 4 };
BOOST_DESCRIBE_ENUM(MissionDifficulty, None, Easy, Medium, Hard, SuperHard)

}  // namespace Missions
