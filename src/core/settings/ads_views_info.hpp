#pragma once
// AdsViewsInfo: the world views that offer a weapon or loot for a rewarded
// ad, each with the trigger that shows it. The components are those of the
// combat and behaviour subsystems, declared here only (see
// common_objects_data.hpp).
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"

namespace Behaviour {
class AdsLootUiView;
}
namespace Combat {
class AdsWeaponUi;
}  // namespace Combat
namespace FyrnCommon::Colliders {
class TriggerEventsTracker;
}  // namespace FyrnCommon::Colliders

namespace Core {

struct AdsViewsInfo {
    Engine::Ref<Combat::AdsWeaponUi> adsWeaponUiTemplate;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> showWeaponUiTrigger;
    Engine::Ref<Behaviour::AdsLootUiView> adsLootUiViewTemplate;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> showLootUiTrigger;
};
BOOST_DESCRIBE_STRUCT(AdsViewsInfo, (),
                      (adsWeaponUiTemplate, showWeaponUiTrigger, adsLootUiViewTemplate, showLootUiTrigger))

}  // namespace Core
