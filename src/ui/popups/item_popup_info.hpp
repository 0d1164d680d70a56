#pragma once
// ItemPopupInfo: the info popup content of one backpack item (a PopupInfo
// with the item's key; it names no stats template), built anew
// each time a view asks for it: the item's name and description from its UI
// data, and what its kind adds (stats, a modifier icon, where it is found,
// its own popup template).
//
// The kinds' additions are made by the subsystems that own the kinds: each
// installs a filler for its BackpackItemType (SetContentFiller) at start-up;
// a kind without one shows only the name and the description.
//
// Create(key) makes the item from the registered stores (amount 1, no
// additional data, not crafted); a key that names no item gives none and
// logs one error, and the view shows no popup.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "ui/model/popup_info.hpp"

namespace Inventory {
class IBackpackItem;
class ItemData;
}  // namespace Inventory

namespace UI {

class ItemPopupInfo : public PopupInfo {
public:
    static constexpr const char* SPELL_BOOK_NAME_PATTERN = "{0}: {1} ({2})";
    using ContentFiller = std::function<void(const Inventory::IBackpackItem& item, ItemPopupInfo& info)>;

    explicit ItemPopupInfo(const Inventory::IBackpackItem& item);

    static std::shared_ptr<const ItemPopupInfo> Create(const std::string& itemKey);
    static std::shared_ptr<const ItemPopupInfo> Create(const Inventory::ItemData& itemData);

    // The filler of a kind's additions; an empty one removes it.
    static void SetContentFiller(Inventory::BackpackItemType type, ContentFiller filler);

    std::string key;
};

}  // namespace UI
