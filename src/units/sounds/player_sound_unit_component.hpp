#pragma once
// PlayerSoundUnitComponent: the player character's voice and footsteps.
//
// Footstep areas: the list of the areas the player stands in, in order of
// entry. Adding an area already listed, or removing one that is not, does
// nothing. Adding one makes its surface key the current footstep sound;
// removing one makes the current sound the key of the last area still
// listed, else footStepsSound. Areas that were destroyed drop out of the
// list. ChangeFootStepSound sets the current sound; RevertFootStepSound
// sets it back to footStepsSound.
//
// After the character initialisation the list is emptied and the current
// sound is footStepsSound. With a footStepsSound and a tracker, each step
// the tracker reports plays the current sound while the unit exists, is
// not standing and the current key is not empty. On respawn (after the
// base hook) the current sound is footStepsSound again and the list empty.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/sound/foot_steps_tracker.hpp"
#include "platform/object/object.hpp"
#include "units/sounds/character_sound_unit_component.hpp"

namespace Units {

class FootStepsArea;

class PlayerSoundUnitComponent : public CharacterSoundUnitComponent {
public:
    SoundKey footStepsSound;
    Engine::Ref<Core::Sounds::FootStepsTracker> footStepsTracker;

    using CharacterSoundUnitComponent::Initialize;
    void Initialize(BaseObject* model) override;
    void Respawn() override;
    void OnDestroy() override;

    void AddFootStepsSoundArea(FootStepsArea* area);
    void RemoveFootStepsSoundArea(FootStepsArea* area);
    void ChangeFootStepSound(const SoundKey& key) { SetCurrent(key); }
    void RevertFootStepSound() { SetCurrent(footStepsSound); }
    // footStepsSound until something chose another.
    const SoundKey& CurrentFootStepSound() const { return hasCurrent ? currentFootStepSound : footStepsSound; }
    // The listed areas that still exist.
    int FootStepsAreasCount() const;

    BOOST_DESCRIBE_CLASS(PlayerSoundUnitComponent, (CharacterSoundUnitComponent), (footStepsSound, footStepsTracker),
                         (), ())

private:
    void OnFootStep();
    void SetCurrent(const SoundKey& key) {
        currentFootStepSound = key;
        hasCurrent = true;
    }

    SoundKey currentFootStepSound;
    bool hasCurrent = false;
    std::vector<Engine::Ref<FootStepsArea>> footStepsAreas;
    Engine::Subscription footStepSubscription;
};

}  // namespace Units
