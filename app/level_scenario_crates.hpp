#pragma once
// The level scenario's crate visit in shop_01.
//
// AddCrateVisit adds its route steps: from the start the player walks
// through the mud puddle to crate_1 and stands still beside it until the
// chest window opens; it taps take-all and the window's close button,
// taps the HUD's backpack button and closes the backpack window. At the
// rewarded crate it stands until the rewarded ad has closed and the window
// opens, closes it, steps off and back on (the ad is asked once in a
// visit), takes all and closes it, and walks back to the start.
//
// WatchLevelCrates prints, at each level creation, each listed container
// (key, whether it is active, its contents, whether the player can start
// its interaction, and for a rewarded one whether its ad was watched in
// this visit); each container's OnLootOpened and OnItemsChanged; each
// rewarded ad's close; at each close of a container's window, the pockets'
// stacks by key; and when a level goes, the SDK stand-in's "chest_opened"
// records not printed before.
//
// The window lookups the visits share: whether the chest or backpack window
// is shown, and the rects of the chest
// window's take-all and close buttons, the HUD's backpack button and the
// backpack window's close button, or none while their window is not shown.
//
// Stacks writes items as "key xN, ..." ("empty" for none; items with an
// empty key are left out); Contents is a container's current stacks so.
#include <memory>
#include <string>

#include "inventory/model/item_data.hpp"
#include "level_objects/looting/looting_object.hpp"

namespace Engine::UI {
class RectTransform;
}

namespace Game {

class LevelRoute;
class ScenarioLines;

void AddCrateVisit(LevelRoute& route);

class LevelCratesLines {
public:
    virtual ~LevelCratesLines() = default;
};

std::unique_ptr<LevelCratesLines> WatchLevelCrates(ScenarioLines& lines);

template <class Items, class Key, class Amount>
std::string Stacks(const Items& items, Key key, Amount amount) {
    std::string text;
    for (const auto& item : items)
        if (const std::string itemKey = key(item); !itemKey.empty())
            text += (text.empty() ? "" : ", ") + itemKey + " x" + std::to_string(amount(item));
    return text.empty() ? "empty" : text;
}

std::string Contents(const LevelObjects::LootingObject& chest);

bool ChestWindowShown();
bool ChestWindowHidden();
bool BackpackWindowShown();
bool BackpackWindowHidden();
Engine::UI::RectTransform* TakeAllButton();
Engine::UI::RectTransform* ChestCloseButton();
// The chest window shown holds nothing the pockets could take.
bool ChestTakenAll();
Engine::UI::RectTransform* HudBackpackButton();
Engine::UI::RectTransform* BackpackCloseButton();

}  // namespace Game
