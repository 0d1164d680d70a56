#pragma once
// PhysicsRaycast: the base of the raycasters, over the kind of collider
// whose shape they cast. Each is built from its collider, reads its sizes
// with RecalculateScale (combat/model/shape_query_scale.hpp) and casts from
// the collider's place at the time of the call.
#include "combat/model/i_physics_raycaster.hpp"
#include "platform/object/object.hpp"

namespace CustomRaycasts {

template <class TCollider>
class PhysicsRaycast : public IPhysicsRaycaster {
public:
    Engine::Ref<TCollider> collider;

protected:
    explicit PhysicsRaycast(TCollider* collider) : collider(collider) {}
};

}  // namespace CustomRaycasts
