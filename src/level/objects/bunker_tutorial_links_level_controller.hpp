#pragma once
// BunkerTutorialLinksLevelController: the bunker level's three objects that
// the bunker tutorial's steps follow: the main door to repair, the
// elevator's code lock and the elevator's teleport point. It does nothing
// of its own beyond the level controller's base steps.
#include <boost/describe/class.hpp>

#include "level/base_level_controller.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/interactive/locked_by_code_object_controller.hpp"
#include "level_objects/teleports/teleport_point.hpp"
#include "platform/object/object.hpp"

namespace Level {

class BunkerTutorialLinksLevelController : public BaseLevelController {
public:
    LevelObjects::FixableObject* MainDoorFixableObject() const { return mainDoorFixableObject.Get(); }
    void SetMainDoorFixableObject(LevelObjects::FixableObject* value) { mainDoorFixableObject = value; }
    LevelObjects::LockedByCodeObjectController* ElevatorRemoteControl() const { return elevatorRemoteControl.Get(); }
    void SetElevatorRemoteControl(LevelObjects::LockedByCodeObjectController* value) { elevatorRemoteControl = value; }
    LevelObjects::TeleportPoint* ElevatorTeleportPoint() const { return elevatorTeleportPoint.Get(); }
    void SetElevatorTeleportPoint(LevelObjects::TeleportPoint* value) { elevatorTeleportPoint = value; }

    BOOST_DESCRIBE_CLASS(BunkerTutorialLinksLevelController, (BaseLevelController), (), (),
                         (mainDoorFixableObject, elevatorRemoteControl, elevatorTeleportPoint))

private:
    Engine::Ref<LevelObjects::FixableObject> mainDoorFixableObject;
    Engine::Ref<LevelObjects::LockedByCodeObjectController> elevatorRemoteControl;
    Engine::Ref<LevelObjects::TeleportPoint> elevatorTeleportPoint;
};

}  // namespace Level
