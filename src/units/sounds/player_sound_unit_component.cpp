#include "units/sounds/player_sound_unit_component.hpp"

#include <algorithm>

#include "units/sounds/foot_steps_area.hpp"

namespace Units {

void PlayerSoundUnitComponent::AddFootStepsSoundArea(FootStepsArea* area) {
    if (area == nullptr) return;
    std::erase_if(footStepsAreas, [](const Engine::Ref<FootStepsArea>& a) { return !a; });
    if (std::any_of(footStepsAreas.begin(), footStepsAreas.end(),
                    [area](const Engine::Ref<FootStepsArea>& a) { return a.Get() == area; }))
        return;
    footStepsAreas.emplace_back(area);
    ChooseCurrentSound();
}

void PlayerSoundUnitComponent::RemoveFootStepsSoundArea(FootStepsArea* area) {
    std::erase_if(footStepsAreas, [](const Engine::Ref<FootStepsArea>& a) { return !a; });
    auto found = std::find_if(footStepsAreas.begin(), footStepsAreas.end(),
                              [area](const Engine::Ref<FootStepsArea>& a) { return a.Get() == area; });
    if (area == nullptr || found == footStepsAreas.end()) {
        ChooseCurrentSound();
        return;
    }
    footStepsAreas.erase(found);
    ChooseCurrentSound();
}

void PlayerSoundUnitComponent::ChooseCurrentSound() {
    currentFootStepSound =
        footStepsAreas.empty() ? defaultFootStepSound : footStepsAreas.back()->footStepSurfaceSoundKey;
}

}  // namespace Units
