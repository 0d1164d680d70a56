#pragma once
// TutorialLevelButtonsOpener: in the tutorial level, keeps the weapon
// holster, the backpack and craft buttons and the equipment panel hidden
// until the player first picks up a weapon, first gets an item or first can
// craft something, and records each reveal in the general savings. Made by
// the tutorial level's controller once the level has initialised and both
// the overlay and the game window are open; Destroy is called when that
// controller is destroyed.
//
// Made with a level:
// 1. weapon holster not yet to be shown (ShouldShowWeaponHolster false):
//    it is hidden at once and the current character's weapon component's
//    OnWeaponPicked is followed;
// 2. backpack button not yet to be shown: the overlay's backpack and craft
//    buttons and the equipment panel are hidden at once and the player
//    storage's OnAddToBackpacks is followed;
// 3. an item can be crafted now: the craft button shows and
//    ShouldShowCraftButton is set; otherwise the craftable items are
//    followed.
// Made without a level it does nothing. Each handler stops following its
// event once it has acted: a picked weapon (not none) sets
// ShouldShowWeaponHolster and shows the holster; items added show the
// backpack button and the equipment panel and set ShouldShowBackpackButton;
// a non-empty list of craftable items shows the craft button and sets
// ShouldShowCraftButton. A weapon event without a weapon changes nothing
// and keeps the subscription. Destroy stops following every event (the
// weapon component's too, while it exists, so no handler outlives the
// opener); so does the destructor. Windows closed in the meantime are left
// alone.
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/i_backpack_item.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Level {
class Level;
}

namespace Units {
class IWeapon;
class UnitWeaponComponent;
}  // namespace Units

namespace UI {

class GameWindow;
class UniversalWindow;

class TutorialLevelButtonsOpener {
public:
    TutorialLevelButtonsOpener(UniversalWindow* universalWindow, GameWindow* gameWindow, Level::Level* level);
    ~TutorialLevelButtonsOpener();
    TutorialLevelButtonsOpener(const TutorialLevelButtonsOpener&) = delete;
    TutorialLevelButtonsOpener& operator=(const TutorialLevelButtonsOpener&) = delete;

    void Destroy();

    bool IsFollowingWeapon() const { return weaponPicked.IsActive(); }
    bool IsFollowingStorage() const { return addedToBackpacks.IsActive(); }
    bool IsFollowingCraft() const { return craftableChanged.IsActive(); }

private:
    void WeaponComponent_OnWeaponPicked(Units::IWeapon* weapon);
    void PlayerStorage_OnAddToBackpacks(const std::shared_ptr<Inventory::IBackpackItem>& item, int amount);
    void Craft_OnAvailableToCraftedItemsChanged(const std::vector<std::string>& items);

    Engine::Ref<UniversalWindow> universalWindow;
    Engine::Ref<GameWindow> gameWindow;
    Engine::Ref<Level::Level> currentLevel;
    Engine::Ref<Units::UnitWeaponComponent> unitWeaponComponent;
    Engine::Subscription weaponPicked;
    Engine::Subscription addedToBackpacks;
    Engine::Subscription craftableChanged;
};

}  // namespace UI
