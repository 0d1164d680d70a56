#pragma once
// PushableUnitComponent: lets weapons and explosions push the unit's main
// rigidbody. Without a rigidbody the pushes do nothing.
//
// OnPushed reports each push that reached the rigidbody, with the force and
// its mode as they were added (a weapon's push is an impulse, whatever its
// size, zero included). It is raised after the force is added; nothing of
// the component is touched after it, so a handler may destroy the unit.
#include <glm/vec3.hpp>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/model/i_pushable.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseObject;

class PushableUnitComponent : public UnitComponent<BaseObject>, public IPushable {
public:
    Engine::Event<const glm::vec3&, Engine::ForceMode> OnPushed;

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
