#pragma once
// ColliderInfo: the description of a collider that a weapon keeps instead of
// the collider itself, so that the collider spawner
// (combat/physics/collider_spawner.hpp) can hang a pooled collider of that
// shape under the weapon while it lies in a level. A description is a
// record in content ({"type": "Colliders.ColliderInfos.BoxColliderInfo",
// "fields": {...}}), of one of the three kinds of this folder.
//
// SetupCollider, the common setup: the collider's transform goes under
// `parent`, and its local position, local Euler angles (degrees) and local
// scale become the description's. Each kind adds the setup of its shape.
// A description made from a collider (the kinds' constructors) takes the
// local placement of the collider's transform; an empty one has every
// vector zero except the scale (1, 1, 1).
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Colliders::ColliderInfos {

class ColliderInfo {
public:
    virtual ~ColliderInfo() = default;

    glm::vec3 localPosition{0.0f};
    glm::vec3 localRotation{0.0f};  // Euler angles, degrees
    glm::vec3 localScale{1.0f};
    glm::vec3 colliderCenter{0.0f};  // the collider's own centre

    // Draws the described collider in the editor's view at the place
    // `colliderParent` gives it: there is no editor here, so nothing.
    virtual void DrawEditorShape(Engine::Transform* colliderParent) const = 0;

    // The common setup (above); nothing without a collider.
    void SetupCollider(Engine::Collider* collider, Engine::Transform* parent) const;

    BOOST_DESCRIBE_CLASS(ColliderInfo, (), (localPosition, localRotation, localScale, colliderCenter), (), ())

protected:
    ColliderInfo() = default;
    // Takes the local placement of the collider's transform and `center`.
    ColliderInfo(const Engine::Collider& collider, const glm::vec3& center);
    ColliderInfo(const ColliderInfo&) = default;
    ColliderInfo& operator=(const ColliderInfo&) = default;
};

}  // namespace Colliders::ColliderInfos
