#pragma once
// The primitive shapes the window front end draws for a mesh renderer that
// has no mesh of its own but a box, sphere or capsule collider on its
// object: triangle lists (three corners per triangle) in the object's local
// space, sized and placed as the collider is.
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class Collider;
}

namespace Frontend {

// The collider's shape as triangles, appended to `out`; nothing for a mesh
// collider or none.
void AppendColliderShape(const Engine::Collider* collider, std::vector<glm::vec3>& out);

}  // namespace Frontend
