#include "units/sounds/player_sound_unit_component.hpp"

#include <algorithm>

#include "units/sounds/foot_steps_area.hpp"

namespace Units {
namespace {

bool Gone(const Engine::Ref<FootStepsArea>& area) { return !area; }

}  // namespace

void PlayerSoundUnitComponent::AddFootStepsSoundArea(FootStepsArea* area) {
    if (area == nullptr) return;
    std::erase_if(footStepsAreas, Gone);
    if (std::any_of(footStepsAreas.begin(), footStepsAreas.end(),
                    [area](const Engine::Ref<FootStepsArea>& a) { return a.Get() == area; }))
        return;
    footStepsAreas.emplace_back(area);
}

void PlayerSoundUnitComponent::RemoveFootStepsSoundArea(FootStepsArea* area) {
    std::erase_if(footStepsAreas, Gone);
    auto found = std::find_if(footStepsAreas.begin(), footStepsAreas.end(),
                              [area](const Engine::Ref<FootStepsArea>& a) { return a.Get() == area; });
    if (area != nullptr && found != footStepsAreas.end()) footStepsAreas.erase(found);
}

const FYRNCommon::SoundManager::SoundKey& PlayerSoundUnitComponent::CurrentFootStepSound() const {
    for (auto it = footStepsAreas.rbegin(); it != footStepsAreas.rend(); ++it)
        if (const FootStepsArea* area = it->Get()) return area->footStepSurfaceSoundKey;
    return defaultFootStepSound;
}

int PlayerSoundUnitComponent::FootStepsAreasCount() const {
    return static_cast<int>(std::count_if(footStepsAreas.begin(), footStepsAreas.end(),
                                          [](const Engine::Ref<FootStepsArea>& a) { return static_cast<bool>(a); }));
}

}  // namespace Units
