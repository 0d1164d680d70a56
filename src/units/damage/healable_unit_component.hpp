#pragma once
// HealableUnitComponent: heals a unit through its health component. This is
// the part the character sounds listen to: AddHealth(amount) does nothing
// for an amount of 0 or less or while canHeal is off; otherwise it adds the
// amount to the health (clamped at the maximum) and raises OnHealed with
// the amount asked (not the part that fitted). canHeal is on after
// initialisation and respawn, off after a kill. The heal effect and the
// healing sources come with healing.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/core/base_object.hpp"
#include "units/core/unit_component.hpp"

namespace Units {

class HealthUnitComponent;

class HealableUnitComponent : public UnitComponent<BaseObject> {
public:
    bool canHeal = true;

    Engine::Event<float> OnHealed;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void Respawn() override;
    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;

    void AddHealth(float amount);

    BOOST_DESCRIBE_CLASS(HealableUnitComponent, (), (), (), ())

private:
    Engine::Ref<HealthUnitComponent> healthUnitComponent;
};

}  // namespace Units
