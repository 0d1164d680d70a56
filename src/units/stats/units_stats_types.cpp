#include "units/stats/units_stats_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/ui/experience_bar.hpp"
#include "progression/ui/missions_announcers_panel.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "units/stats/durability_bar.hpp"
#include "units/stats/stat_data.hpp"
#include "units/stats/stats_items.hpp"
#include "units/stats/stats_visualisation.hpp"

namespace Windows {
namespace {

void RegisterWindowsPart() {
    Engine::RegisterSettingsAsset<Units::StatsItems>("Units.StatsItems");
    Engine::RegisterContentRecord<Units::ArmorStatData, Units::StatData>("Units.ArmorStatData");
    Engine::RegisterContentRecord<Units::DamageStatData, Units::StatData>("Units.DamageStatData");
    Engine::RegisterContentRecord<Units::HealthStatData, Units::StatData>("Units.HealthStatData");
    Engine::RegisterComponent<Units::DamageUiVisualisation>("Units.DamageUiVisualisation");
    Engine::RegisterComponent<Units::DefaultArmorUiVisualisation>("Units.DefaultArmorUiVisualisation");
    Engine::RegisterComponent<Units::HealthUiVisualisation>("Units.HealthUiVisualisation");
    Engine::RegisterComponent<Units::StatsVisualisationPanel>("Units.StatsVisualisationPanel");
    Engine::RegisterComponent<Units::DurabilityBar>("Units.DurabilityBar");
}

}  // namespace
}  // namespace Windows

namespace Units {

void RegisterUnitsStatsTypes() { ::Windows::RegisterWindowsPart(); }

}  // namespace Units
