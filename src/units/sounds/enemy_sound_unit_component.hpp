#pragma once
// EnemySoundUnitComponent: an enemy's voice, plus the loops that play while
// it is alive. After the character initialisation: with a main controller
// (playerEntranceLoopSoundController) it follows the unit's death and
// switches the controller on; every additional controller is switched on.
// On the death it stops following it and switches the main and every
// additional controller off (only units with a main controller have this
// handler). On respawn (after the base hook), with a main controller, it
// follows the death again (never twice) and switches it on; every
// additional controller is switched on again.
#include <boost/describe/class.hpp>
#include <vector>

#include "units/sounds/character_sound_unit_component.hpp"

namespace Units {

class EnemySoundUnitComponent : public CharacterSoundUnitComponent {
public:
    Engine::Ref<PlayerEntranceLoopSoundController> playerEntranceLoopSoundController;
    std::vector<Engine::Ref<PlayerEntranceLoopSoundController>> additionalPlayerEntranceLoopSoundControllers;

    using CharacterSoundUnitComponent::Initialize;
    void Initialize(BaseObject* model) override;
    void Respawn() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(EnemySoundUnitComponent, (CharacterSoundUnitComponent),
                         (playerEntranceLoopSoundController, additionalPlayerEntranceLoopSoundControllers), (), ())

private:
    void FollowDeath();
    void SetAdditionalControllers(bool canPlay);
    void OnUnitKilled();

    Engine::Subscription deathSubscription;
};

}  // namespace Units
