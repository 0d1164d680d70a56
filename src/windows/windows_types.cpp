#include "windows/windows_types.hpp"

#include "combat/equipment/equipment_panel.hpp"
#include "crafting/craft/open_craft_button.hpp"
#include "inventory/currency/views/currency_bar.hpp"
#include "inventory/open_backpack_button.hpp"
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
#include "ui/game_windows/hud_components.hpp"
#include "windows/debug/debug_controller.hpp"
#include "windows/floating_joystick.hpp"
#include "windows/game_window.hpp"
#include "windows/mission_window.hpp"
#include "windows/stats/durability_bar.hpp"
#include "windows/stats/stat_data.hpp"
#include "windows/stats/stats_items.hpp"
#include "windows/stats/stats_visualisation.hpp"
#include "windows/universal_window.hpp"

namespace Windows {

void RegisterWindowsTypes() {
    Engine::RegisterComponent<FloatingJoystick>("Windows.FloatingJoystick");
    Engine::RegisterComponent<UI::UniversalWindow>("UI.UniversalWindow");
    Engine::RegisterComponent<UI::GameWindow>("UI.GameWindow");
    Engine::RegisterComponent<UI::MissionWindow>("UI.MissionWindow");
    // The character stats and the durability bar.
    Engine::RegisterSettingsAsset<Units::StatsItems>("Units.StatsItems");
    Engine::RegisterContentRecord<Units::ArmorStatData, Units::StatData>("Units.ArmorStatData");
    Engine::RegisterContentRecord<Units::DamageStatData, Units::StatData>("Units.DamageStatData");
    Engine::RegisterContentRecord<Units::HealthStatData, Units::StatData>("Units.HealthStatData");
    Engine::RegisterComponent<Units::DamageUiVisualisation>("Units.DamageUiVisualisation");
    Engine::RegisterComponent<Units::DefaultArmorUiVisualisation>("Units.DefaultArmorUiVisualisation");
    Engine::RegisterComponent<Units::HealthUiVisualisation>("Units.HealthUiVisualisation");
    Engine::RegisterComponent<Units::StatsVisualisationPanel>("Units.StatsVisualisationPanel");
    Engine::RegisterComponent<Units::DurabilityBar>("Units.DurabilityBar");
#if HF_DEVELOPER_TOOLS
    Engine::RegisterComponent<DebugCore::DebugController>("DebugCore.DebugController");
#endif
}

}  // namespace Windows
