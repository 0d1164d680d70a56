#pragma once
// HideChestSaveInfo: the countdown until an unopened reward chest
// disappears.
#include <boost/describe/class.hpp>

#include "base/model/time_controller_save_info.hpp"

namespace Base {

struct HideChestSaveInfo {
    TimeControllerSaveInfo timeInfo;
    bool wasTimerStarted = false;
};
BOOST_DESCRIBE_STRUCT(HideChestSaveInfo, (), (timeInfo, wasTimerStarted))

}  // namespace Base
