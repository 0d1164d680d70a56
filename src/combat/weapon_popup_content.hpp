#pragma once
// The weapon kind's part of an item info popup: the rows of the damage,
// durability and speed stats of the weapon's template as its stat handlers
// give them (WeaponItems::GetWeaponStats), one row each. ItemPopupInfo
// adds it for BackpackItemType::Weapon.
namespace Inventory {
class IBackpackItem;
}
namespace UI {
class ItemPopupInfo;
}

namespace Combat {

void FillWeaponPopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info);

}  // namespace Combat
