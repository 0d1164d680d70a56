#pragma once
// WeaponTrailInfo and DefaultWeaponInfo: the weapon store's default trail
// effects, which weapons without their own trails show.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Inventory {

struct WeaponTrailInfo {
    std::vector<Engine::Ref<Engine::GameObject>> trailEffects;
};
BOOST_DESCRIBE_STRUCT(WeaponTrailInfo, (), (trailEffects))

struct DefaultWeaponInfo {
    WeaponTrailInfo weaponTrailInfo;
};
BOOST_DESCRIBE_STRUCT(DefaultWeaponInfo, (), (weaponTrailInfo))

}  // namespace Inventory
