#pragma once
// The scripted events that act on objects of the level:
// - BreakObjectsEvent: for each entry, after the entry's delay in seconds
//   of real time (linked to the event's object) the breakable object
//   breaks.
// - DestroyObjectEvent: destroys every listed object, in list order.
// - LocalMoveObjectsEvent: for each entry, tweens the transform's local
//   position from where it is to there plus the offset, with moveInfo's
//   duration, ease, delay and time mode; the tween's id is the moved
//   transform and it is linked to the moved object.
// - SpawnEvent: for each entry, creates the template at the spawn point's
//   position with no rotation.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "level/events/game_event.hpp"
#include "platform/object/object.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace BreakableObject {
class BreakableObject;
}
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Level {

struct BreakableObjectDelay {
    Engine::Ref<BreakableObject::BreakableObject> breakableObject;
    float delay = 0;
};
BOOST_DESCRIBE_STRUCT(BreakableObjectDelay, (), (breakableObject, delay))

class BreakObjectsEvent : public GameEvent {
public:
    std::vector<BreakableObjectDelay> breakableObjects;

    BOOST_DESCRIBE_CLASS(BreakObjectsEvent, (GameEvent), (breakableObjects), (), ())

protected:
    void HandleEvent() override;
};

class DestroyObjectEvent : public GameEvent {
public:
    std::vector<Engine::Ref<Engine::GameObject>> objectsToDestroy;

    BOOST_DESCRIBE_CLASS(DestroyObjectEvent, (GameEvent), (objectsToDestroy), (), ())

protected:
    void HandleEvent() override;
};

struct ObjectToMove {
    Engine::Ref<Engine::Transform> transformToMove;
    glm::vec3 offsetVector{0.0f};
};
BOOST_DESCRIBE_STRUCT(ObjectToMove, (), (transformToMove, offsetVector))

class LocalMoveObjectsEvent : public GameEvent {
public:
    std::vector<ObjectToMove> objectsToMove;
    UI::TweenAnimationInfo moveInfo;

    BOOST_DESCRIBE_CLASS(LocalMoveObjectsEvent, (GameEvent), (objectsToMove, moveInfo), (), ())

protected:
    void HandleEvent() override;
};

struct ObjectToSpawnInfo {
    Engine::Ref<Engine::GameObject> objectToSpawn;
    Engine::Ref<Engine::Transform> spawnPoint;
};
BOOST_DESCRIBE_STRUCT(ObjectToSpawnInfo, (), (objectToSpawn, spawnPoint))

class SpawnEvent : public GameEvent {
public:
    std::vector<ObjectToSpawnInfo> objectsToSpawn;

    BOOST_DESCRIBE_CLASS(SpawnEvent, (GameEvent), (objectsToSpawn), (), ())

protected:
    void HandleEvent() override;
};

}  // namespace Level
