/*
 * Runs the event system's raycast for one screen point, with pointer data in which this code sets
 * just the position.
 */
#include "core/helpers/event_system_raycaster.hpp"

namespace Core {

bool EventSystemRaycaster::RaycastAll(const Engine::UI::EventSystem* eventSystem, glm::vec2 screenPoint,
                                      std::vector<Engine::UI::RaycastResult>& hits) {
    // Cleared before the null check, so a reused vector keeps no hits from an earlier call.
    hits.clear();
    if (eventSystem == nullptr) return false;
    Engine::UI::PointerEventData eventData;
    eventData.position = screenPoint;
    eventSystem->RaycastAll(eventData, hits);
    return !hits.empty();
}

}  // namespace Core
