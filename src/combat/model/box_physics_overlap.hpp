#pragma once
// BoxPhysicsOverlap: the overlap of an oriented box. Its centre is the
// world point of `localCenter` in `centerTransform`, its orientation the
// transform's world rotation, both read at each query; `halfExtents` are
// in world units. Built from a box collider (`attachedCollider`, whose
// transform is the centre transform and whose centre is `localCenter`), or
// typed in content with the first three fields (then CheckContent refuses a
// negative half extent). A query on a centre transform that is gone throws
// NullReferenceException, as reaching through any empty reference does.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "combat/model/i_physics_overlaper.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class BoxCollider;
class Transform;
}  // namespace Engine

namespace CustomOverlaps {

class BoxPhysicsOverlap final : public IPhysicsOverlaper {
public:
    Engine::Ref<Engine::Transform> centerTransform;
    glm::vec3 localCenter{0.0f};
    glm::vec3 halfExtents{0.0f};
    Engine::Ref<Engine::BoxCollider> attachedCollider;  // none for a typed-in shape

    BoxPhysicsOverlap() = default;
    explicit BoxPhysicsOverlap(Engine::BoxCollider* collider);
    BoxPhysicsOverlap(Engine::Transform* centerTransform, const glm::vec3& localCenter, const glm::vec3& halfExtents);

    void RecalculateScale() override;
    void DrawEditorShape() override {}
    glm::vec3 HalfBoundsSize() const override { return halfExtents; }
    int OverlapNonAlloc(std::span<Engine::Collider*> results, int layerMask,
                        Engine::QueryTriggerInteraction queryTriggerInteraction) override;

    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(BoxPhysicsOverlap, (), (centerTransform, localCenter, halfExtents), (), ())
};

}  // namespace CustomOverlaps
