#pragma once
// HordeMissionCompletedInfoList: the siege reward stages, entry i for
// requirement i.
#include <boost/describe/class.hpp>
#include <vector>

#include "base/model/horde_mission_completed_info.hpp"

namespace Base {

struct HordeMissionCompletedInfoList {
    std::vector<HordeMissionCompletedInfo> rewardReceivedInfos;
};
BOOST_DESCRIBE_STRUCT(HordeMissionCompletedInfoList, (), (rewardReceivedInfos))

}  // namespace Base
