#pragma once
// BuildingSoundUnitComponent: a building's hit sound. At initialisation,
// when hitSoundKey is not empty and the unit has a damageable component, it
// follows that component's OnTryDealDamage (every attempt that passed the
// permission checks, also on a destroyed building) and plays hitSoundKey.
// The subscription lives as long as the component.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "units/sounds/base_sound_unit_component.hpp"

namespace Units {

class BuildingSoundUnitComponent : public BaseSoundUnitComponent {
public:
    SoundKey hitSoundKey;

    using BaseSoundUnitComponent::Initialize;
    void Initialize(BaseObject* model) override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(BuildingSoundUnitComponent, (), (hitSoundKey), (), ())

private:
    Engine::Subscription hitSubscription;
};

}  // namespace Units
