#include "ui/bubbles/ui_bubbles_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "ui/bubbles/text_bubble.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/linked_ui/base_world_position_linked_ui_element.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"
#include "world_map/model/level_locations_data.hpp"
#include "world_map/model/loading_hints_data.hpp"
#include "world_map/model/temporary_locations_common_data.hpp"

namespace WorldMap {
namespace {

void RegisterWorldMapPart() {
    Engine::RegisterComponent<UI::TextBubble>("UI.TextBubble");
    Engine::RegisterComponent<UI::TextBubblesManager>("UI.TextBubblesManager");
}

}  // namespace
}  // namespace WorldMap

namespace UI {

void RegisterUiBubblesTypes() { ::WorldMap::RegisterWorldMapPart(); }

}  // namespace UI
