/*
 * Injects itself from the container during Initialize, then hands its unit to the resolved manager
 * if that unit is a main character.
 */
#include "units/register_unit_component.hpp"

#include "core/architecture/game_extensions.hpp"
#include "units/characters_manager.hpp"
#include "units/main_character.hpp"

namespace Units {

void RegisterUnitComponent::Inject(const Engine::DI::DiContainer& container) {
    charactersManager = container.TryResolve<CharactersManager>();
    // The manager is held as a raw pointer, so this weak handle is what tells whether it may still
    // be used.
    managerLifetime_ = container.Lifetime();
}

void RegisterUnitComponent::Initialize(BaseObject* model) {
    Core::GameExtensions::InjectSelf(this);
    UnitComponent<BaseObject>::Initialize(model);
    // The manager dies with its scene's container.
    if (managerLifetime_.expired()) charactersManager = nullptr;
    // The cast gives null for a null model as well as for other kinds of unit.
    if (auto* character = dynamic_cast<MainCharacter*>(model); character != nullptr && charactersManager != nullptr)
        charactersManager->SetMainCharacter(character);
}

}  // namespace Units
