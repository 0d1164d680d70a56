/*
 * Chooses and plays the player's footstep sound. Areas add and remove themselves in the list,
 * these changes pick the current key, and OnFootStep reads that key when the tracker reports a
 * step. The list holds references that can go empty, so both changing methods purge those before
 * they search it.
 */
#include "units/sounds/player_sound_unit_component.hpp"

#include <algorithm>

#include "units/sounds/foot_steps_area.hpp"

namespace Units {
namespace {

bool Gone(const Engine::Ref<FootStepsArea>& area) { return !area; }

}  // namespace

void PlayerSoundUnitComponent::Initialize(BaseObject* model) {
    CharacterSoundUnitComponent::Initialize(model);
    footStepsAreas.clear();
    // The areas the player stands in at once (overlapping floors): entering
    // one in the middle of a fight grows no list.
    constexpr std::size_t kOverlappingAreas = 4;
    footStepsAreas.reserve(kOverlappingAreas);
    SetCurrent(footStepsSound);
    footStepSubscription.Reset();
    // The key is checked once, here: if footStepsSound is empty now, no steps are followed and the
    // area sounds stay silent too.
    if (!footStepsSound.IsKeyEmpty())
        if (Core::Sounds::FootStepsTracker* tracker = footStepsTracker.Get())
            footStepSubscription = tracker->OnFootStep.Subscribe([this] { OnFootStep(); });
}

void PlayerSoundUnitComponent::Respawn() {
    CharacterSoundUnitComponent::Respawn();
    SetCurrent(footStepsSound);
    footStepsAreas.clear();
}

void PlayerSoundUnitComponent::OnDestroy() {
    footStepSubscription.Reset();
    CharacterSoundUnitComponent::OnDestroy();
}

void PlayerSoundUnitComponent::OnFootStep() {
    BaseObject* unit = AttachedObject();
    const SoundKey& current = CurrentFootStepSound();
    if (unit == nullptr || unit->IsStanding() || current.IsKeyEmpty()) return;
    PlaySound(current);
}

void PlayerSoundUnitComponent::AddFootStepsSoundArea(FootStepsArea* area) {
    if (area == nullptr) return;
    std::erase_if(footStepsAreas, Gone);
    // Entering an area that is still listed returns before SetCurrent, so it neither moves to the
    // end nor changes the sound.
    if (std::any_of(footStepsAreas.begin(), footStepsAreas.end(),
                    [area](const Engine::Ref<FootStepsArea>& a) { return a.Get() == area; }))
        return;
    footStepsAreas.emplace_back(area);
    SetCurrent(area->footStepSurfaceSoundKey);
}

void PlayerSoundUnitComponent::RemoveFootStepsSoundArea(FootStepsArea* area) {
    // An area being destroyed is already gone from its Ref: dropping it
    // counts as its removal.
    bool removed = std::erase_if(footStepsAreas, Gone) > 0;
    auto found = std::find_if(footStepsAreas.begin(), footStepsAreas.end(),
                              [area](const Engine::Ref<FootStepsArea>& a) { return a.Get() == area; });
    if (area != nullptr && found != footStepsAreas.end()) {
        footStepsAreas.erase(found);
        removed = true;
    }
    if (!removed) return;
    // After entering A and then B, leaving A keeps B's key, while leaving B first brings back A's.
    // The purge above ensures that back() refers to a living area.
    SetCurrent(footStepsAreas.empty() ? footStepsSound : footStepsAreas.back()->footStepSurfaceSoundKey);
}

int PlayerSoundUnitComponent::FootStepsAreasCount() const {
    // Areas destroyed since the last add or remove may still be listed, so only living references
    // are counted.
    return static_cast<int>(std::count_if(footStepsAreas.begin(), footStepsAreas.end(),
                                          [](const Engine::Ref<FootStepsArea>& a) { return static_cast<bool>(a); }));
}

}  // namespace Units
