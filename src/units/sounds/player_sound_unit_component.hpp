#pragma once
// PlayerSoundUnitComponent: the player character's sound component. This
// is the part the footstep areas use: the list of the areas the player
// stands in and the footstep sound they choose. Adding an area that is
// already listed, or removing one that is not, does nothing. The current
// footstep sound is the surface key of the last listed area, or the
// component's defaultFootStepSound when none is left. Areas that were
// destroyed drop out of the list. The playing of the steps comes with
// the player's sounds.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/sound/sound_key.hpp"
#include "platform/object/object.hpp"
#include "units/core/base_object.hpp"
#include "units/core/unit_component.hpp"

namespace Units {

class FootStepsArea;

class PlayerSoundUnitComponent : public UnitComponent<BaseObject> {
public:
    FYRNCommon::SoundManager::SoundKey defaultFootStepSound;

    void AddFootStepsSoundArea(FootStepsArea* area);
    void RemoveFootStepsSoundArea(FootStepsArea* area);
    // The surface key of the last listed area that still exists, else the
    // default.
    const FYRNCommon::SoundManager::SoundKey& CurrentFootStepSound() const;
    // The listed areas that still exist.
    int FootStepsAreasCount() const;

    BOOST_DESCRIBE_CLASS(PlayerSoundUnitComponent, (), (defaultFootStepSound), (), ())

private:
    std::vector<Engine::Ref<FootStepsArea>> footStepsAreas;
};

}  // namespace Units
