#pragma once
// AdsViewsInfo: the world views that offer a weapon or loot for a rewarded
// ad, each with the trigger that shows it.
#include <boost/describe/class.hpp>

#include "behaviour/ads_loot_ui_view.hpp"
#include "combat/ads_weapon_ui.hpp"
#include "platform/object/object.hpp"
#include "units/trigger_events_tracker.hpp"

namespace Core {

struct AdsViewsInfo {
    Engine::Ref<Combat::AdsWeaponUi> adsWeaponUiTemplate;
    Engine::Ref<Combat::TriggerEventsTracker> showWeaponUiTrigger;
    Engine::Ref<Behaviour::AdsLootUiView> adsLootUiViewTemplate;
    Engine::Ref<Combat::TriggerEventsTracker> showLootUiTrigger;
};
BOOST_DESCRIBE_STRUCT(AdsViewsInfo, (),
                      (adsWeaponUiTemplate, showWeaponUiTrigger, adsLootUiViewTemplate, showLootUiTrigger))

}  // namespace Core
