#pragma once
// IOpenedObject: a level object that opens once (a door, a gate, a repaired
// machine). Missions, hints, the base and the tutorial follow OnOpened,
// which is raised only when the player opens it live (never on a restore),
// and read whether it is open, where it stands and the point a hint shows.
#include <glm/vec3.hpp>

#include "platform/events/event.hpp"

namespace Engine {
class Transform;
}

namespace LevelObjects {

class IOpenedObject {
public:
    virtual ~IOpenedObject() = default;
    virtual Engine::Event<IOpenedObject&>& OnOpened() = 0;
    virtual glm::vec3 Position() const = 0;
    virtual bool IsOpened() const = 0;
    virtual Engine::Transform* HintPoint() const = 0;
};

}  // namespace LevelObjects
