/*
 * Builds the helpers that dress a character, in a fixed sequence, and keeps a process-wide list of
 * the live initializers. The constructor stores each helper twice: in an owning pointer, and as a
 * raw pointer in one flat list that EquipVisualItems searches in creation order. Dispose shuts the
 * helpers down and takes the object off the process-wide list, but their memory stays until
 * destruction.
 */
#include "units/main_character_initializer.hpp"

#include <algorithm>

#include "core/architecture/game_extensions.hpp"
#include "inventory/model/i_equippable_item.hpp"
#include "platform/di/container.hpp"
#include "platform/util/static_reset.hpp"
#include "progression/player_upgrades_handler.hpp"
#include "units/main_character_saving.hpp"
#include "units/weapon_holster_manager.hpp"

namespace Units {
namespace {

std::vector<MainCharacterInitializer*>& AllInitializers() {
    static std::vector<MainCharacterInitializer*> all;
    // The initializer of a function-local static runs once, so the clearing callback is registered
    // a single time however often the list is asked for.
    static const bool registered = Engine::StaticReset::Register([] { all.clear(); });
    (void)registered;
    return all;
}

}  // namespace

const std::vector<MainCharacterInitializer*>& MainCharacterInitializer::AllCharacterInitializers() {
    return AllInitializers();
}

MainCharacterInitializer::MainCharacterInitializer(MainCharacter* character, bool shouldInitializeCraftWeapon,
                                                   bool isPreviewCharacter, bool shouldCopyingPlayableCharacter)
    : mainCharacter(character) {
    // With a null character the calls on it are skipped, yet the helpers are still made and the
    // object still joins the list.
    if (character != nullptr) {
        Engine::DI::DiContainer* container = Core::GameExtensions::Container();
        // The application container is only a fallback; with neither container, or no manager in
        // it, the holster step is skipped.
        if (container == nullptr) container = Core::GameExtensions::ApplicationContainer();
        if (WeaponHolsterManager* manager =
                container != nullptr ? container->TryResolve<WeaponHolsterManager>() : nullptr)
            manager->InitializeCharacter(character);
        character->InitializeRuntimeComponents();
        character->Initialize(nullptr);
    }
    clothes = std::make_unique<ClothesMainCharacterInitializer>(character, shouldCopyingPlayableCharacter);
    // Raw, non-owning pointer: it stays valid because the owning member is never reassigned after
    // construction.
    equippableItemCharacterInitializers.push_back(clothes.get());
    if (character != nullptr) {
        Progression::PlayerUpgradesHandler::InitializeCharacter(character);
        MainCharacterSaving::Instance().ApplySavedDataToCharacter(character);
    }
    armor = std::make_unique<ArmorMainCharacterInitializer>(character, shouldCopyingPlayableCharacter);
    equippableItemCharacterInitializers.push_back(armor.get());
    backpack = std::make_unique<BackpackMainCharacterInitializer>(character, shouldCopyingPlayableCharacter);
    equippableItemCharacterInitializers.push_back(backpack.get());
    if (shouldInitializeCraftWeapon) {
        craftWeapon = std::make_unique<CraftWeaponMainCharacterInitializer>(character, isPreviewCharacter,
                                                                            shouldCopyingPlayableCharacter);
        equippableItemCharacterInitializers.push_back(craftWeapon.get());
    }
    // Reads the reference again instead of the parameter, so a character destroyed during the
    // steps above is not called.
    if (MainCharacter* spawned = mainCharacter.Get()) spawned->UnitSpawned(true);
    // Joining last means that an exception in an earlier step leaves no pointer to a half-built
    // object in the list.
    AllInitializers().push_back(this);
}

// Inside a destructor a virtual call does not reach a derived override, so a derived class has to
// run its own clean-up from its own destructor.
MainCharacterInitializer::~MainCharacterInitializer() { MainCharacterInitializer::Dispose(); }

void MainCharacterInitializer::Dispose() {
    if (isDisposed) return;
    // Set before the helpers are disposed, so a call that comes back in from one of them returns
    // at once.
    isDisposed = true;
    if (armor) armor->Dispose();
    if (backpack) backpack->Dispose();
    if (craftWeapon) craftWeapon->Dispose();
    if (clothes) clothes->Dispose();
    // Erases by value, which does nothing if the list was already cleared.
    std::erase(AllInitializers(), this);
}

void MainCharacterInitializer::EquipVisualItems(const std::vector<ItemPtr>& items) {
    for (const ItemPtr& item : items) {
        // A null item also gives null here, so empty entries are skipped like items that cannot be
        // equipped.
        auto* equippable = dynamic_cast<const Inventory::IEquippableItem*>(item.get());
        if (equippable == nullptr) continue;
        Combat::EquipmentType type = equippable->EquipmentType();
        for (IEquippableItemCharacterInitializer* initializer : equippableItemCharacterInitializers) {
            const auto& types = initializer->EquipmentTypes();
            if (std::find(types.begin(), types.end(), type) == types.end()) continue;
            initializer->EquipItemsToVisual(item);
            // Stops at the first match: a type covered by both clothes and armour would go to the
            // clothes helper only.
            break;
        }
    }
}

}  // namespace Units
