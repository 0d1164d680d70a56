#pragma once
// The first-aid kit kind's part of an item info popup: one stat row per
// line of the kit's heal details (the kit's own heal, then each additional
// heal that skills add). A kit without additional heals shows no stats.
// ItemPopupInfo adds it for BackpackItemType::FirstAidKit.
namespace Inventory {
class IBackpackItem;
}
namespace UI {
class ItemPopupInfo;
}

namespace Units {

void FillFirstAidKitPopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info);

}  // namespace Units
