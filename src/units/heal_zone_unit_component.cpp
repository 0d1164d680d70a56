/*
 * Heals one character at a steady rhythm while it stays in the trigger. The trigger callbacks keep
 * the character and its set of colliders, and CustomUpdate turns elapsed time into heals while a
 * character is held. Update registration starts in OnEnable, and both OnDisable and OnDestroy end
 * it and clear the state.
 */
#include "units/heal_zone_unit_component.hpp"

#include "platform/object/game_object.hpp"
#include "platform/util/mathf.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/i_healable.hpp"

namespace Units {

void HealZoneUnitComponent::SetHealInfo(float newHealInterval, float newHealAmount) {
    currentInterval = newHealInterval;
    currentHealAmount = newHealAmount;
}

void HealZoneUnitComponent::OnEnable() { update_.Add(this); }

void HealZoneUnitComponent::OnDisable() {
    update_.Remove();
    Forget();
}

void HealZoneUnitComponent::OnDestroy() {
    update_.Remove();
    Forget();
}

void HealZoneUnitComponent::Forget() {
    character.Reset();
    collidersInside_.clear();
    currentTime = 0;
}

void HealZoneUnitComponent::OnTriggerEnter(Engine::Collider* other) {
    if (other == nullptr) return;
    auto* entered = other->gameObject()->GetComponent<MainCharacter>();
    if (entered == nullptr) return;
    // Colliders left from another character, or from one since destroyed, must go: their exit may
    // never come, and the set would then not become empty when the new character leaves.
    if (character.Get() != entered) collidersInside_.clear();
    collidersInside_.insert(other);
    character = entered;
    currentTime = 0;
}

void HealZoneUnitComponent::OnTriggerExit(Engine::Collider* other) {
    if (other == nullptr || other->gameObject()->GetComponent<MainCharacter>() == nullptr) return;
    collidersInside_.erase(other);
    if (collidersInside_.empty()) character.Reset();
}

void HealZoneUnitComponent::CustomUpdate(float deltaTime) {
    if (character.Get() == nullptr) {
        currentTime = 0;
        return;
    }
    currentTime += deltaTime;
    // With an interval of 2 and steps of 0.5 the fourth step heals. Time beyond the interval is
    // dropped, not carried over.
    if (currentInterval > currentTime) return;
    currentTime = 0;
    TryHeal();
}

void HealZoneUnitComponent::TryHeal() {
    MainCharacter* inside = character.Get();
    if (inside == nullptr) return;
    auto* health = inside->GetUnitComponent<HealthUnitComponent>();
    auto* healable = inside->GetUnitComponent<IHealable>();
    if (health == nullptr || healable == nullptr) return;
    // A heal skipped here still costs the wait, because currentTime was reset before the call.
    if (Engine::Mathf::Approximately(health->CurrentHealthFactor(), 1.0f)) return;
    healable->AddHealth(currentHealAmount);
}

}  // namespace Units
