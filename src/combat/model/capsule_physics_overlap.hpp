#pragma once
// CapsulePhysicsOverlap: the overlap of a capsule between the world points
// of `localPoint0` and `localPoint1` in `centerTransform` (read at each
// query), with `radius` in world units. Built from a capsule collider
// (`attachedCollider`; the points and radius follow shape_query_scale.hpp)
// or typed in content (then CheckContent refuses a negative radius). A
// query on a centre transform that is gone throws NullReferenceException.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "combat/model/i_physics_overlaper.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class CapsuleCollider;
class Transform;
}  // namespace Engine

namespace CustomOverlaps {

class CapsulePhysicsOverlap final : public IPhysicsOverlaper {
public:
    Engine::Ref<Engine::Transform> centerTransform;
    glm::vec3 localPoint0{0.0f};
    glm::vec3 localPoint1{0.0f};
    float radius = 0.0f;
    Engine::Ref<Engine::CapsuleCollider> attachedCollider;

    CapsulePhysicsOverlap() = default;
    explicit CapsulePhysicsOverlap(Engine::CapsuleCollider* collider);

    void RecalculateScale() override;
    void DrawEditorShape() override {}
    glm::vec3 HalfBoundsSize() const override { return glm::vec3(radius); }
    int OverlapNonAlloc(std::span<Engine::Collider*> results, int layerMask,
                        Engine::QueryTriggerInteraction queryTriggerInteraction) override;

    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(CapsulePhysicsOverlap, (), (centerTransform, localPoint0, localPoint1, radius), (), ())
};

}  // namespace CustomOverlaps
