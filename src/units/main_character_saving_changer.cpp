/*
 * Copies each reported health value into the shared MainCharacterSaving instance for as long as
 * the subscription lives.
 */
#include "units/main_character_saving_changer.hpp"

#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/main_character_saving.hpp"

namespace Units {

MainCharacterSavingChanger::MainCharacterSavingChanger(MainCharacter* character) : mainCharacter(character) {
    healthUnitComponent = character != nullptr ? character->GetUnitComponent<HealthUnitComponent>() : nullptr;
    if (HealthUnitComponent* health = healthUnitComponent.Get())
        healthChanged_ = health->OnHealthCountChanged.Subscribe([](HealthUnitComponent* changed) {
            if (changed == nullptr) return;
            MainCharacterSaving& saving = MainCharacterSaving::Instance();
            // The total health is the sum of both amounts, so a leftover heal would count twice:
            // current health 40 with 10 still healed would read as 50.
            saving.ResetHealableHealth();
            saving.HealthCountChanged(changed->CurrentHealth());
        });
}

void MainCharacterSavingChanger::Dispose() {
    // Ends the subscription before the references are let go.
    healthChanged_.Reset();
    healthUnitComponent.Reset();
    mainCharacter.Reset();
}

}  // namespace Units
