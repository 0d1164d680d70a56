#include "world_map/world_map_types.hpp"

#include "platform/resources/content_reader.hpp"
#include "world_map/base_world_position_linked_ui_element.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"
#include "world_map/speech_bubbles/text_bubble.hpp"
#include "world_map/speech_bubbles/text_bubbles_manager.hpp"

namespace WorldMap {

void RegisterWorldMapTypes() {
    Engine::RegisterComponent<BaseWorldPositionLinkedUiElement>("WorldMap.BaseWorldPositionLinkedUiElement");
    Engine::RegisterComponent<WorldPositionLinkedUiElements>("WorldMap.WorldPositionLinkedUiElements");
    Engine::RegisterComponent<UI::TextBubble>("UI.TextBubble");
    Engine::RegisterComponent<UI::TextBubblesManager>("UI.TextBubblesManager");
}

}  // namespace WorldMap
