/*
 * Forwards pushes to the rigidbody that the model reports as its main one at initialisation. The
 * reference is taken only then, so a unit that gets another main rigidbody needs Initialize again.
 */
#include "units/pushable_unit_component.hpp"

#include "platform/object/transform.hpp"
#include "units/base_object.hpp"

namespace Units {

void PushableUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    // A null model clears the reference, which turns later pushes into no-ops.
    rigidbody_ = model != nullptr ? model->MainRigidbody() : nullptr;
}

glm::vec3 PushableUnitComponent::Position() const { return transform()->position(); }

void PushableUnitComponent::Push(const glm::vec3& force, Engine::ForceMode forceMode) {
    if (!rigidbody_) return;
    rigidbody_->AddForce(force, forceMode);
    OnPushed.Raise(force, forceMode);
}

void PushableUnitComponent::ExplosionPush(const glm::vec3& center, float force, float radius, float upwardModifier,
                                          Engine::ForceMode forceMode) {
    // Adds the force without raising OnPushed. The rigidbody takes force before center, the
    // reverse of this method's own order.
    if (rigidbody_) rigidbody_->AddExplosionForce(force, center, radius, upwardModifier, forceMode);
}

}  // namespace Units
