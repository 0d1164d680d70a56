#pragma once
// LootingBodyPartInfo: a part cut off a dead body (by slicing or breaking)
// that gets a looting object of its own: the part's mesh (carried, not
// used by the loot), the transform the looting object becomes a child of
// and its local position there.
#include <glm/vec3.hpp>

#include "platform/object/object.hpp"

namespace Engine {
class Mesh;
class Transform;
}  // namespace Engine

namespace Behaviour {

class LootingBodyPartInfo {
public:
    LootingBodyPartInfo(Engine::Mesh* mesh, Engine::Transform* parentTransform, const glm::vec3& localPosition)
        : mesh_(mesh), parentTransform_(parentTransform), localPosition_(localPosition) {}

    Engine::Mesh* Mesh() const { return mesh_.Get(); }
    Engine::Transform* ParentTransform() const { return parentTransform_.Get(); }
    const glm::vec3& LocalPosition() const { return localPosition_; }

private:
    Engine::Ref<Engine::Mesh> mesh_;
    Engine::Ref<Engine::Transform> parentTransform_;
    glm::vec3 localPosition_{0.0f};
};

}  // namespace Behaviour
