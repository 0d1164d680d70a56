#pragma once
// ElementAnimationPosition: an element moved by a restack of a unit's UI,
// from and to local positions under the stack's start point.
#include <glm/vec3.hpp>

#include "platform/object/object.hpp"

namespace Units {
class UnitUiElement;
}

namespace Behaviour {

struct ElementAnimationPosition {
    Engine::Ref<Units::UnitUiElement> element;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
};

}  // namespace Behaviour
