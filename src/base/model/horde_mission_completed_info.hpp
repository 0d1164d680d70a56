#pragma once
// HordeMissionCompletedInfo: whether one siege reward stage is completed.
#include <boost/describe/class.hpp>

namespace Base {

struct HordeMissionCompletedInfo {
    bool isCompleted = false;
};
BOOST_DESCRIBE_STRUCT(HordeMissionCompletedInfo, (), (isCompleted))

}  // namespace Base
