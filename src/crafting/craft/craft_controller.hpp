#pragma once
// CraftController: the static craft service, with what the HUD follows: the
// craft window's events (OnCraftWindowShow at the end of opening it,
// OnCraftWindowHided when it has hidden), whether any item can be crafted
// now, and the event of the items craftable now. SetAvailableToCraftItems
// sets the list and raises the event when it changes.
//
// The craft's two moments: OnItemPrepareToCraft just before a craft takes
// its ingredients, and OnItemCrafted after it made the item (the recipe and
// the item it put into the player's storage, none when it made none).
//
// Start-up calls Initialize (it starts to follow the player storage and
// takes the saved crafted items) and its teardown Dispose (it stops).
#include <string>
#include <vector>

#include "platform/events/event.hpp"

namespace Inventory {
class IBackpackItem;
}
namespace UI {
class BaseWindow;
}

namespace Crafting {

class ICraftedItem;

class CraftController {
public:
    static void Initialize();
    static void Dispose();
    static bool IsInitialized();

    static Engine::Event<UI::BaseWindow*>& OnCraftWindowShow();
    static Engine::Event<>& OnCraftWindowHided();
    static Engine::Event<const std::vector<std::string>&>& OnAvailableToCraftedItemsChanged();
    static Engine::Event<const ICraftedItem&, Inventory::IBackpackItem*>& OnItemCrafted();
    static Engine::Event<const ICraftedItem&>& OnItemPrepareToCraft();

    // True when the list of items craftable now is not empty.
    static bool CanCraftAnyItem();
    // The keys of the items craftable now.
    static const std::vector<std::string>& AvailableToCraftItems();
    static void SetAvailableToCraftItems(std::vector<std::string> itemKeys);
};

}  // namespace Crafting
