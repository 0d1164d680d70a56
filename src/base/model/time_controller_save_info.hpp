#pragma once
// TimeControllerSaveInfo: when a timer of the base reward chest started, as
// the 64-bit binary form of the date-time; 0 = not started.
#include <boost/describe/class.hpp>
#include <cstdint>

namespace Base {

struct TimeControllerSaveInfo {
    std::int64_t lastTime = 0;
};
BOOST_DESCRIBE_STRUCT(TimeControllerSaveInfo, (), (lastTime))

}  // namespace Base
