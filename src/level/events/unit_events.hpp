#pragma once
// The scripted events that act on units:
// - MoveByNavMeshToPointEvent: each movement component walks its unit to
//   its destination's current position, not looking for enemies on the
//   way.
// - RotateUnitAndShotEvent: tweens the unit to look at the target's
//   position over rotateInfo's duration, turning only about the
//   constrained axis, world up as up, linked to the event's object. It
//   only turns; it does not fire.
// - RotateUnitEvent: turns the player (hasPlayer) with playerRotationModel,
//   then each listed unit with its model. A model waits rotationDelay
//   seconds of real time (linked to the unit's object), then sets the
//   unit's look direction: the world forward turned by rotationEulerAngles
//   when isDirectional, else from the unit to lookTarget.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "level/events/game_event.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/shortcuts.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace Behaviour {
class MoveByNavMeshComponent;
}
namespace Engine {
class Transform;
}
namespace Units {
class BaseObject;
}

namespace Level {

struct NavMeshPath {
    Engine::Ref<::Behaviour::MoveByNavMeshComponent> moveComponent;
    Engine::Ref<Engine::Transform> destination;
};
BOOST_DESCRIBE_STRUCT(NavMeshPath, (), (moveComponent, destination))

class MoveByNavMeshToPointEvent : public GameEvent {
public:
    std::vector<NavMeshPath> paths;

    BOOST_DESCRIBE_CLASS(MoveByNavMeshToPointEvent, (GameEvent), (paths), (), ())

protected:
    void HandleEvent() override;
};

class RotateUnitAndShotEvent : public GameEvent {
public:
    Engine::Ref<Units::BaseObject> unit;
    Engine::Ref<Engine::Transform> target;
    UI::TweenAnimationInfo rotateInfo;
    Engine::AxisConstraint lookAtAxisConstraint = Engine::AxisConstraint::None;

    BOOST_DESCRIBE_CLASS(RotateUnitAndShotEvent, (GameEvent), (unit, target, rotateInfo, lookAtAxisConstraint), (), ())

protected:
    void HandleEvent() override;
};

struct RotationModel {
    float rotationDelay = 0;
    bool isDirectional = false;
    Engine::Ref<Engine::Transform> lookTarget;
    glm::vec3 rotationEulerAngles{0.0f};
};
BOOST_DESCRIBE_STRUCT(RotationModel, (), (rotationDelay, isDirectional, lookTarget, rotationEulerAngles))

struct UnitRotationModel {
    Engine::Ref<Units::BaseObject> unit;
    RotationModel rotationModel;
};
BOOST_DESCRIBE_STRUCT(UnitRotationModel, (), (unit, rotationModel))

class RotateUnitEvent : public GameEvent {
public:
    bool hasPlayer = false;
    RotationModel playerRotationModel;
    std::vector<UnitRotationModel> rotationModels;

    BOOST_DESCRIBE_CLASS(RotateUnitEvent, (GameEvent), (hasPlayer, playerRotationModel, rotationModels), (), ())

protected:
    void HandleEvent() override;

private:
    static void Rotate(Units::BaseObject* unit, const RotationModel& model);
};

}  // namespace Level
