/*
 * Makes the three HUD window classes known to the engine's component registry, each under a fixed
 * text name.
 */
#include "ui/hud/ui_hud_types.hpp"

#include "combat/equipment/equipment_game_ui_panel.hpp"
#include "crafting/craft/open_craft_button.hpp"
#include "inventory/open_backpack_button.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/ui/experience_bar.hpp"
#include "progression/ui/missions_announcers_panel.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/hud/game_window.hpp"
#include "ui/hud/mission_window.hpp"
#include "ui/hud/universal_window.hpp"
#include "windows/floating_joystick.hpp"
#include "windows/hud_components.hpp"

namespace UI {

void RegisterUiHudTypes() {
    // The names are string literals, so renaming a C++ class leaves its registered name as it was.
    // Anything that looks a component up by name depends on these strings staying the same.
    Engine::RegisterComponent<UI::UniversalWindow>("UI.UniversalWindow");
    Engine::RegisterComponent<UI::GameWindow>("UI.GameWindow");
    Engine::RegisterComponent<UI::MissionWindow>("UI.MissionWindow");
}

}  // namespace UI
