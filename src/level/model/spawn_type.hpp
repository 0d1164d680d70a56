#pragma once
// SpawnType: when an enemy preset spawns its enemy. None never by itself
// (only when another feature asks), OnStart when the preset starts,
// AutoOcclusion when its footprint first meets the camera's, ManualOcclusion
// when a listener of its footprint asks. Saved as its number.
#include <boost/describe/enum.hpp>

namespace Level {

enum class SpawnType {
    None = 0,
    OnStart = 1,
    AutoOcclusion = 2,
    ManualOcclusion = 3,
};
BOOST_DESCRIBE_ENUM(SpawnType, None, OnStart, AutoOcclusion, ManualOcclusion)

}  // namespace Level
