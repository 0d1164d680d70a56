/*
 * Passes trigger contacts of the camera's volume on to an ITriggeredByCameraBounds component on
 * the other collider's own object; enter and exit share one lookup, and a collider with no object
 * or no such component is ignored.
 */
#include "level/camera/camera_bounds.hpp"

#include "level/model/i_triggered_by_camera_bounds.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"

namespace Level {
namespace {

ITriggeredByCameraBounds* Triggered(Engine::Collider* other) {
    if (other == nullptr || other->gameObject() == nullptr) return nullptr;
    return other->gameObject()->GetComponent<ITriggeredByCameraBounds>();
}

}  // namespace

void CameraBounds::OnTriggerEnter(Engine::Collider* other) {
    if (ITriggeredByCameraBounds* triggered = Triggered(other)) triggered->Enter();
}

void CameraBounds::OnTriggerExit(Engine::Collider* other) {
    if (ITriggeredByCameraBounds* triggered = Triggered(other)) triggered->Exit();
}

}  // namespace Level
