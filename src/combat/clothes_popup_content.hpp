#pragma once
// The clothes kind's part of an item info popup: the stat lines of the
// cloth's modification (the remote cloth configuration's first, else the
// local one's). Clothes without a modification show only their name and
// description. ItemPopupInfo adds it for BackpackItemType::Clothes.
namespace Inventory {
class IBackpackItem;
}
namespace UI {
class ItemPopupInfo;
}

namespace Combat {

void FillClothesPopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info);

}  // namespace Combat
