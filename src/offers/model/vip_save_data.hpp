#pragma once
// VipSaveData: the VIP status and its timers ("vip_save_data_key"), a value
// record copied, never shared; the default is inactive with both times at the
// minimum date-time.
#include <boost/describe/class.hpp>

#include "platform/time/date_time.hpp"

namespace Core::Vip::Save {

struct VipSaveData {
    bool isVipActive = false;
    // When VIP ends (the game clock's local time).
    Engine::DateTime endVipBundleTime = Engine::DateTime::MinValue();
    // When the VIP weapon was last taken.
    Engine::DateTime lastTakeWeaponTime = Engine::DateTime::MinValue();
};
BOOST_DESCRIBE_STRUCT(VipSaveData, (), (isVipActive, endVipBundleTime, lastTakeWeaponTime))

}  // namespace Core::Vip::Save
