#pragma once
// OneTimeRewardedObjectsSaveData: the one-time rewarded objects already
// taken, per level ("one_time_opened_rewarded_objects_ids").
#include <boost/describe/class.hpp>
#include <vector>

#include "level/model/one_time_object_ids.hpp"

namespace Level {

struct OneTimeRewardedObjectsSaveData {
    std::vector<OneTimeObjectIds> objectsInfo;
};
BOOST_DESCRIBE_STRUCT(OneTimeRewardedObjectsSaveData, (), (objectsInfo))

}  // namespace Level
