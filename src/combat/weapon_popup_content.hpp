#pragma once
// The weapon kind's part of an item info popup: the damage, durability and
// speed stats of the weapon's template, one row per stat line. Installed
// as the ItemPopupInfo filler of BackpackItemType::Weapon at start-up.
namespace Inventory {
class IBackpackItem;
}
namespace UI {
class ItemPopupInfo;
}

namespace Combat {

void FillWeaponPopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info);
void InstallWeaponPopupContent();

}  // namespace Combat
