#pragma once
// VipRemoteConfig: the VIP status ("vip_remote_info"): whether VIP exists,
// the condition under which it may be offered (none: always), the VIP
// weapon and its times, the converter speed bonus, the VIP storage and the
// extra spell slot.
#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>

#include "core/conditions/condition.hpp"
#include "core/timers/duration_settings.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"

namespace Vip::Configs {

struct VipRemoteConfig {
    bool isVipAvailable = false;
    std::shared_ptr<FYRNCommon::Conditions::Creators::IConditionCreator> vipAvailabilityInUiCondition;
    Core::DurationSettings vipWeaponReloadTime;
    std::string vipWeaponKey;
    std::optional<Core::DurationSettings> weaponDuration;
    float speedAddedPercent = 0;  // a fraction: 0.25 is 25 %
    std::optional<Inventory::BackpackInfo> vipStorage;
    bool hasAdditionalSkillSlot = false;
};
BOOST_DESCRIBE_STRUCT(VipRemoteConfig, (),
                      (isVipAvailable, vipAvailabilityInUiCondition, vipWeaponReloadTime, vipWeaponKey, weaponDuration,
                       speedAddedPercent, vipStorage, hasAdditionalSkillSlot))

}  // namespace Vip::Configs
