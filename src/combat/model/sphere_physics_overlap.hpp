#pragma once
// SpherePhysicsOverlap: the overlap of a sphere at the world point of
// `localCenter` in `centerTransform` (read at each query), with the radius
// CurrentRadius. Built from a sphere collider (`attachedCollider`) or typed
// in content with the first three fields (then CheckContent refuses a
// negative radius).
//
// CurrentRadius is the radius the query uses: the first read while none is
// stored stores the current `radius`; SetCurrentRadius stores any value.
// A later RecalculateScale changes `radius` (and HalfBoundsSize) but not a
// stored CurrentRadius. A query on a centre transform that is gone throws
// NullReferenceException.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "combat/model/i_physics_overlaper.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class SphereCollider;
class Transform;
}  // namespace Engine

namespace CustomOverlaps {

class SpherePhysicsOverlap final : public IPhysicsOverlaper {
public:
    Engine::Ref<Engine::Transform> centerTransform;
    glm::vec3 localCenter{0.0f};
    float radius = 0.0f;  // world units
    Engine::Ref<Engine::SphereCollider> attachedCollider;
    std::optional<float> currentRadius;

    SpherePhysicsOverlap() = default;
    explicit SpherePhysicsOverlap(Engine::SphereCollider* collider);

    float CurrentRadius();
    void SetCurrentRadius(float value) { currentRadius = value; }

    void RecalculateScale() override;
    void DrawEditorShape() override {}
    glm::vec3 HalfBoundsSize() const override { return glm::vec3(radius); }
    int OverlapNonAlloc(std::span<Engine::Collider*> results, int layerMask,
                        Engine::QueryTriggerInteraction queryTriggerInteraction) override;

    std::string CheckContent() const;

    BOOST_DESCRIBE_CLASS(SpherePhysicsOverlap, (), (centerTransform, localCenter, radius), (), ())
};

}  // namespace CustomOverlaps
