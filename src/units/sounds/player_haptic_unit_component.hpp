#pragma once
// PlayerHapticUnitComponent: the player character's haptics. At
// initialisation it finds the damageable component; the unit's kill plays
// the player-death preset and each hit of the damageable component the
// player-hit preset (HapticSettings, through HapticsManager, which applies
// the player's switch and the minimum delay between haptics).
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/base_object.hpp"
#include "units/unit_component.hpp"

namespace Units {

class DamageableUnitComponent;

class PlayerHapticUnitComponent : public UnitComponent<BaseObject> {
public:
    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(PlayerHapticUnitComponent, (), (), (), ())

private:
    Engine::Ref<DamageableUnitComponent> damageableUnitComponent;
    Engine::Subscription killedSubscription;
    Engine::Subscription hitSubscription;
};

}  // namespace Units
