#pragma once
// IPhysicsOverlaper: a reusable overlap query of a box, sphere or capsule
// shape where it stands at the time of the query. Built once from a
// collider (OverlaperHelper, combat/physics/overlaper_helper.hpp) or typed
// in by hand in content; the owner refreshes its sizes from the collider
// with RecalculateScale when it asks for it. A query allocates nothing: it
// writes into the caller's buffer, as the platform's overlaps do.
#include <glm/vec3.hpp>
#include <span>

#include "platform/physics/physics_types.hpp"

namespace Engine {
class Collider;
}  // namespace Engine

namespace CustomOverlaps {

class IPhysicsOverlaper {
public:
    virtual ~IPhysicsOverlaper() = default;

    // Re-reads the collider's size and its world scale (shape_query_scale.hpp);
    // a shape typed in by hand keeps its values.
    virtual void RecalculateScale() = 0;
    // Draws the shape in the editor's view: there is no editor here, so it
    // draws nothing.
    virtual void DrawEditorShape() = 0;
    // Half the size of the shape's box of bounds.
    virtual glm::vec3 HalfBoundsSize() const = 0;
    // The colliders the shape touches now, written into `results`; their
    // number.
    virtual int OverlapNonAlloc(std::span<Engine::Collider*> results, int layerMask,
                                Engine::QueryTriggerInteraction queryTriggerInteraction) = 0;
};

}  // namespace CustomOverlaps
