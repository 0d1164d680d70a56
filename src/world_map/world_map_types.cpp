#include "world_map/world_map_types.hpp"

#include "platform/resources/content_reader.hpp"
#include "world_map/base_world_position_linked_ui_element.hpp"

namespace WorldMap {

void RegisterWorldMapTypes() {
    Engine::RegisterComponent<BaseWorldPositionLinkedUiElement>("WorldMap.BaseWorldPositionLinkedUiElement");
}

}  // namespace WorldMap
