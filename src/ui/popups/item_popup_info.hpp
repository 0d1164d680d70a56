#pragma once
// ItemPopupInfo: the info popup content of one backpack item (a PopupInfo
// with the item's key; it names no stats template), built anew
// each time a view asks for it: the item's name and description from its UI
// data, and what its kind adds (stats, a modifier icon, where it is found,
// its own popup template).
//
// The kinds' additions are made by the subsystems that own the kinds: the
// weapons' and the clothes' by combat, the first-aid kits' by the units,
// the collectables' by crafting and the spell books' by the skills; any
// other kind shows only the name and the description.
//
// Create(key) makes the item from the registered stores (amount 1, no
// additional data, not crafted); a key that names no item gives none and
// logs one error, and the view shows no popup.
#include <memory>
#include <string>
#include <vector>

#include "ui/model/popup_info.hpp"

namespace Inventory {
class IBackpackItem;
class ItemData;
}  // namespace Inventory

namespace UI {

class ItemPopupInfo : public PopupInfo {
public:
    static constexpr const char* SPELL_BOOK_NAME_PATTERN = "{0}: {1} ({2})";

    explicit ItemPopupInfo(const Inventory::IBackpackItem& item);

    static std::shared_ptr<const ItemPopupInfo> Create(const std::string& itemKey);
    static std::shared_ptr<const ItemPopupInfo> Create(const Inventory::ItemData& itemData);

    std::string key;
};

}  // namespace UI
