#pragma once
// CharacterSoundUnitComponent: a character's voice. At initialisation:
//   1. with a takeDamageSound and a damageable component, each hit whose
//      modificator is one of HitSoundsModificatorTypes (None, Stun) and
//      whose owner is not the unit itself plays takeDamageSound (damage
//      ticks of fire, electricity and bleeding, and self-inflicted hits,
//      make no sound);
//   2. with a healSound and a healable component, each heal plays it;
//   3. the unit's kill (OnUnitKilled) plays deathSoundKey and stops the
//      current state loop sound;
//   4. with an animation component, each state it enters is looked up in
//      enterStateSounds;
//   5. every loop entry's controller that is not the current one is
//      switched off (CanPlay false).
// An animation state change first stops the current state loop sound. A
// loop entry then becomes current and is switched on; when it asks for it
// (shouldStopOnAnyEnemyNear) any raise of the unit's OnAnyEnemyNear stops
// it. A single entry plays its soundKey. A state without an entry plays
// nothing. Stopping the current loop sound ends its OnAnyEnemyNear
// subscription, switches its controller off and forgets it. Kill (after
// the base hook) stops it too.
//
// Subscriptions are tokens held by the component, so none outlives it.
#include <boost/describe/class.hpp>
#include <map>
#include <vector>

#include "platform/events/event.hpp"
#include "units/model/animation_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"
#include "units/sounds/base_sound_unit_component.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"

namespace Units {

struct EnterStateSound {
    bool isLoopSound = false;
    Engine::Ref<PlayerEntranceLoopSoundController> loopSoundController;
    bool shouldStopOnAnyEnemyNear = false;
    FYRNCommon::SoundManager::SoundKey soundKey;
};
BOOST_DESCRIBE_STRUCT(EnterStateSound, (), (isLoopSound, loopSoundController, shouldStopOnAnyEnemyNear, soundKey))

class CharacterSoundUnitComponent : public BaseSoundUnitComponent {
public:
    SoundKey deathSoundKey;
    SoundKey takeDamageSound;
    SoundKey healSound;
    std::map<AnimationType, EnterStateSound> enterStateSounds;

    // The hit modificators that make the take-damage sound.
    static const std::vector<ModificatorType>& HitSoundsModificatorTypes();

    using BaseSoundUnitComponent::Initialize;
    void Initialize(BaseObject* model) override;
    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;
    void OnDestroy() override;

    PlayerEntranceLoopSoundController* CurrentStateLoopSoundController() const {
        return currentStateLoopSoundController.Get();
    }

    BOOST_DESCRIBE_CLASS(CharacterSoundUnitComponent, (), (deathSoundKey, takeDamageSound, healSound, enterStateSounds),
                         (), ())

protected:
    void StopCurrentStateLoopSound();

private:
    void OnHit(const DamageableInfo& info);
    void OnAnimationStateChanged(AnimationType state);

    Engine::Ref<PlayerEntranceLoopSoundController> currentStateLoopSoundController;
    Engine::Subscription hitSubscription;
    Engine::Subscription healSubscription;
    Engine::Subscription killedSubscription;
    Engine::Subscription stateSubscription;
    Engine::Subscription enemyNearSubscription;
};

}  // namespace Units
