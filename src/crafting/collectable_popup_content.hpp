#pragma once
// The collectable kind's part of an item info popup: where the resource is
// found. One text lists the names of the base buildings whose converters
// make it (from the item's where-to-get record, in its order), then the
// names of the world-map locations that hold it, all joined by ", ". The
// popup gets one where-to-get entry with that text (an empty where-text),
// or an empty list when nothing makes or holds the item.
//
// A converter that stands in no base building (the VIP bench) adds no name.
// A building or location that the settings give no name logs one error and
// adds none.
#include <string>

namespace Inventory {
class CollectableItemData;
class IBackpackItem;
}  // namespace Inventory
namespace UI {
class ItemPopupInfo;
}

namespace Crafting {

// The joined names of where the item is found (empty when nowhere).
std::string WhereToGetText(const Inventory::CollectableItemData& data);
void FillCollectablePopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info);

}  // namespace Crafting
