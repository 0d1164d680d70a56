#pragma once
// HealableUnitComponent: a unit's IHealable over its health. A heal of more
// than 0 while the unit can heal (alive: true after initialisation and
// respawn, false after a kill) adds to the health (capped at the maximum),
// plays healEffect when set and raises OnHealed with the amount asked for,
// not the part that fitted. A dead unit is not healed.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/model/i_healable.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseObject;
class HealthUnitComponent;

class HealableUnitComponent : public UnitComponent<BaseObject>, public IHealable {
public:
    Engine::Ref<UI::EffectHandler> healEffect;

    Engine::Event<float> OnHealed;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;
    void Respawn() override;

    void AddHealth(float amount) override;
    bool CanHeal() const { return canHeal; }

    BOOST_DESCRIBE_CLASS(HealableUnitComponent, (), (healEffect), (), ())

private:
    Engine::Ref<HealthUnitComponent> health;
    bool canHeal = true;
};

}  // namespace Units
