/*
 * Makes the unit stats types known to the engine by passing them, one call per type, to its
 * registration templates. The settings asset, the stat records and the UI components go through
 * different calls, and nothing is kept here.
 */
#include "units/stats/units_stats_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "units/stats/durability_bar.hpp"
#include "units/stats/stat_data.hpp"
#include "units/stats/stats_items.hpp"
#include "units/stats/stats_visualisation.hpp"

namespace Units {

void RegisterUnitsStatsTypes() {
    Engine::RegisterSettingsAsset<Units::StatsItems>("Units.StatsItems");
    // StatData is passed as a second type for the three stat records, which ties them to one
    // common type; the components below are registered by their own type alone.
    Engine::RegisterContentRecord<Units::ArmorStatData, Units::StatData>("Units.ArmorStatData");
    Engine::RegisterContentRecord<Units::DamageStatData, Units::StatData>("Units.DamageStatData");
    Engine::RegisterContentRecord<Units::HealthStatData, Units::StatData>("Units.HealthStatData");
    Engine::RegisterComponent<Units::DamageUiVisualisation>("Units.DamageUiVisualisation");
    Engine::RegisterComponent<Units::DefaultArmorUiVisualisation>("Units.DefaultArmorUiVisualisation");
    Engine::RegisterComponent<Units::HealthUiVisualisation>("Units.HealthUiVisualisation");
    Engine::RegisterComponent<Units::StatsVisualisationPanel>("Units.StatsVisualisationPanel");
    Engine::RegisterComponent<Units::DurabilityBar>("Units.DurabilityBar");
}

}  // namespace Units
