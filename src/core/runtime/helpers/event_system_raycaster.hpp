#pragma once
// EventSystemRaycaster: what lies under a screen point in the UI, through
// the event system's raycast (platform/ui/event_system.hpp); tutorials use
// it to check that the element they highlight can be reached. Fills `hits`
// (topmost first) and returns whether anything was hit; without an event
// system nothing is hit.
//
// The second form takes a UI element: its world position becomes a screen
// point through the main camera of the single camera controller (the
// camera argument is not used). Without such a camera nothing is hit, with
// one error line.
#include <glm/vec2.hpp>
#include <vector>

#include "platform/ui/event_system.hpp"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Core {

class EventSystemRaycaster {
public:
    static bool RaycastAll(const Engine::UI::EventSystem* eventSystem, glm::vec2 screenPoint,
                           std::vector<Engine::UI::RaycastResult>& hits);
    static bool RaycastAll(const Engine::UI::EventSystem* eventSystem, const Engine::Transform& element,
                           const Engine::Camera* camera, std::vector<Engine::UI::RaycastResult>& hits);
};

}  // namespace Core
