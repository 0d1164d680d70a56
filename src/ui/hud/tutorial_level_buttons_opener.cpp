/*
 * Decides once, in the constructor, which HUD parts start hidden, and subscribes to the event that
 * will reveal each of them. The saved flags settle the holster and the backpack, while the craft
 * button depends on what can be crafted at that moment. Each handler ends its own subscription,
 * shows its part and stores the flag, so the part is not hidden again when a later opener reads
 * the savings.
 */
#include "ui/hud/tutorial_level_buttons_opener.hpp"

#include "crafting/craft/craft_controller.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/level.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "ui/hud/game_window.hpp"
#include "ui/hud/universal_window.hpp"
#include "units/base_object.hpp"
#include "units/main_character.hpp"
#include "units/unit_weapon_component.hpp"

namespace UI {

TutorialLevelButtonsOpener::TutorialLevelButtonsOpener(UniversalWindow* universal, GameWindow* game,
                                                       Level::Level* level)
    : universalWindow(universal), gameWindow(game), currentLevel(level) {
    // Without a level the three subscriptions stay empty, so Destroy has nothing to end.
    if (level == nullptr) return;
    const Persistence::GeneralSavings& savings = Persistence::SaveManager::GeneralSavings();
    if (!savings.ShouldShowWeaponHolster()) {
        if (GameWindow* window = gameWindow.Get()) window->HideWeaponHolsterImmediate();
        // The character or its weapon component may be missing; the holster is then hidden with no
        // event followed.
        if (Units::BaseObject* character = level->currentCharacter.Get())
            unitWeaponComponent = character->GetUnitComponent<Units::UnitWeaponComponent>();
        if (Units::UnitWeaponComponent* weapons = unitWeaponComponent.Get())
            weaponPicked = weapons->OnWeaponPicked.Subscribe(
                [this](Units::IWeapon* weapon) { WeaponComponent_OnWeaponPicked(weapon); });
    }
    if (!savings.ShouldShowBackpackButton()) {
        if (UniversalWindow* window = universalWindow.Get()) window->HideCraftBackpackButtonImmediate();
        if (GameWindow* window = gameWindow.Get()) window->HideEquipmentPanel();
        addedToBackpacks = Inventory::PlayerStorageController::OnAddToBackpacks().Subscribe(
            [this](const std::shared_ptr<Inventory::IBackpackItem>& item, int amount) {
                PlayerStorage_OnAddToBackpacks(item, amount);
            });
    }
    // This has to come after the backpack step, which hides the craft button too. In the other
    // order a craft button shown here would be hidden again at once.
    if (Crafting::CraftController::CanCraftAnyItem()) {
        if (UniversalWindow* window = universalWindow.Get()) window->ShowCraftButton();
        savings.SetShouldShowCraftButton(true);
    } else {
        craftableChanged = Crafting::CraftController::OnAvailableToCraftedItemsChanged().Subscribe(
            [this](const std::vector<std::string>& items) { Craft_OnAvailableToCraftedItemsChanged(items); });
    }
}

TutorialLevelButtonsOpener::~TutorialLevelButtonsOpener() { Destroy(); }

// Runs again from the destructor after an explicit call, so it must stay harmless when repeated.
// The handlers capture this object, which is why no subscription may outlive it.
void TutorialLevelButtonsOpener::Destroy() {
    craftableChanged.Reset();
    addedToBackpacks.Reset();
    weaponPicked.Reset();
}

void TutorialLevelButtonsOpener::WeaponComponent_OnWeaponPicked(Units::IWeapon* weapon) {
    if (weapon == nullptr) return;
    // The subscription ends before the reveal, so another pick raised by the work below cannot
    // enter this handler again.
    weaponPicked.Reset();
    Persistence::SaveManager::GeneralSavings().SetShouldShowWeaponHolster(true);
    if (GameWindow* window = gameWindow.Get()) window->ShowWeaponHolster();
}

// The first addition of anything is enough; neither the item nor the amount matters.
void TutorialLevelButtonsOpener::PlayerStorage_OnAddToBackpacks(
    const std::shared_ptr<Inventory::IBackpackItem>& /*item*/, int /*amount*/) {
    addedToBackpacks.Reset();
    if (UniversalWindow* window = universalWindow.Get()) window->ShowBackpackButton();
    if (GameWindow* window = gameWindow.Get()) window->ShowEquipmentPanel();
    Persistence::SaveManager::GeneralSavings().SetShouldShowBackpackButton(true);
}

void TutorialLevelButtonsOpener::Craft_OnAvailableToCraftedItemsChanged(const std::vector<std::string>& items) {
    // An empty list means that nothing can be crafted yet, so the subscription stays for the next
    // change.
    if (items.empty()) return;
    craftableChanged.Reset();
    if (UniversalWindow* window = universalWindow.Get()) window->ShowCraftButton();
    Persistence::SaveManager::GeneralSavings().SetShouldShowCraftButton(true);
}

}  // namespace UI
