#pragma once
// ColliderResizer: new dimensions for a box or sphere collider, authored in
// building upgrade settings and applied to the collider it is given.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"

namespace Core {

struct ColliderResizer {
    glm::vec3 center{0.0f};
    glm::vec3 boxSize{0.0f};
    float radius = 0.0f;
    Engine::Ref<Engine::Collider> collider;  // set at run time, not authored

    void Initialize(Engine::Collider* target) { collider = target; }
    // A box collider gets center and boxSize, a sphere collider center and
    // radius; without a collider nothing happens; any other kind of
    // collider is an error log line.
    void Resize();
};
BOOST_DESCRIBE_STRUCT(ColliderResizer, (), (center, boxSize, radius))

}  // namespace Core
