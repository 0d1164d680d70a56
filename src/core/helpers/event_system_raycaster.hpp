#pragma once
// EventSystemRaycaster: what lies under a screen point in the UI, through
// the event system's raycast (platform/ui/event_system.hpp); tutorials use
// it to check that the element they highlight can be reached. Fills `hits`
// (topmost first) and returns whether anything was hit; without an event
// system nothing is hit.
#include <glm/vec2.hpp>
#include <vector>

#include "platform/ui/event_system.hpp"

namespace Core {

class EventSystemRaycaster {
public:
    static bool RaycastAll(const Engine::UI::EventSystem* eventSystem, glm::vec2 screenPoint,
                           std::vector<Engine::UI::RaycastResult>& hits);
};

}  // namespace Core
