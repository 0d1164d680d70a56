#pragma once
// PushableUnitComponent: lets weapons and explosions push the unit's main
// rigidbody. Without a rigidbody the pushes do nothing.
#include "platform/object/object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/model/i_pushable.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseObject;

class PushableUnitComponent : public UnitComponent<BaseObject>, public IPushable {
public:
    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;

    // The world position of this component's own transform.
    glm::vec3 Position() const override;
    void Push(const glm::vec3& force, Engine::ForceMode forceMode = Engine::ForceMode::Impulse) override;
    void ExplosionPush(const glm::vec3& center, float force, float radius, float upwardModifier = 0,
                       Engine::ForceMode forceMode = Engine::ForceMode::Impulse) override;

private:
    Engine::Ref<Engine::Rigidbody> rigidbody_;
};

}  // namespace Units
