/*
 * Clears the caller's list, lets the event system fill it and reports whether anything came back;
 * the element form only works out a screen point and hands over to the point form.
 */
#include "core/runtime/helpers/event_system_raycaster.hpp"

#include "core/logging/custom_debug.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/camera.hpp"

namespace Core {

bool EventSystemRaycaster::RaycastAll(const Engine::UI::EventSystem* eventSystem, glm::vec2 screenPoint,
                                      std::vector<Engine::UI::RaycastResult>& hits) {
    hits.clear();
    if (eventSystem == nullptr) return false;
    Engine::UI::PointerEventData eventData;
    eventData.position = screenPoint;
    eventSystem->RaycastAll(eventData, hits);
    return !hits.empty();
}

bool EventSystemRaycaster::RaycastAll(const Engine::UI::EventSystem* eventSystem, const Engine::Transform& element,
                                      const Engine::Camera* /*camera*/, std::vector<Engine::UI::RaycastResult>& hits) {
    // Cleared here too, because the return without a camera never reaches the point form, and a
    // reused list would keep its old hits.
    hits.clear();
    const Engine::Camera* main = Level::SingleCameraController::Instance()->MainCamera();
    if (main == nullptr) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "EventSystemRaycaster: the single camera controller has no main camera");
        return false;
    }
    // The cast to vec2 drops the depth; the raycast needs only x and y.
    return RaycastAll(eventSystem, glm::vec2(main->WorldToScreenPoint(element.position())), hits);
}

}  // namespace Core
