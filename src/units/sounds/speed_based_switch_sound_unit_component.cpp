/*
 * Turns each reported displacement into a speed and sets two loop controllers from it, one with
 * the result of the comparison and one with its opposite.
 */
#include "units/sounds/speed_based_switch_sound_unit_component.hpp"

#include <glm/geometric.hpp>
#include <limits>

#include "platform/time/time.hpp"
#include "units/base_unit.hpp"

namespace Units {

void SpeedBasedSwitchSoundUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    moveSubscription.Reset();
    // A null model, or one that is not a BaseUnit, gives null here, and the component then follows
    // nothing.
    auto* unit = dynamic_cast<BaseUnit*>(model);
    attachedUnit = unit;
    if (unit != nullptr)
        moveSubscription = unit->OnMove.Subscribe([this](const glm::vec3& displacement) { OnMove(displacement); });
}

void SpeedBasedSwitchSoundUnitComponent::OnDestroy() {
    moveSubscription.Reset();
    UnitComponent<BaseObject>::OnDestroy();
}

float SpeedBasedSwitchSoundUnitComponent::SpeedOf(const glm::vec3& displacement, float frameDuration) {
    const float distance = glm::length(displacement);
    if (frameDuration <= 0) return std::numeric_limits<float>::infinity();
    return distance / frameDuration;
}

void SpeedBasedSwitchSoundUnitComponent::OnMove(const glm::vec3& displacement) {
    // The duration has to match the kind of step in which the move is raised, or the speed comes
    // out wrong.
    const float frame = Engine::Time::inFixedTimeStep() ? Engine::Time::fixedDeltaTime() : Engine::Time::deltaTime();
    // A length of 0.5 over 0.25 seconds is a speed of 2, which counts as fast at a threshold of 2.
    // SetCanPlay ignores an unchanged value, so calling it on each move restarts nothing.
    const bool isFast = SpeedOf(displacement, frame) >= speedToChangeSound;
    if (PlayerEntranceLoopSoundController* fast = greaterEqualSpeedController.Get()) fast->SetCanPlay(isFast);
    if (PlayerEntranceLoopSoundController* slow = lessSpeedController.Get()) slow->SetCanPlay(!isFast);
}

}  // namespace Units
