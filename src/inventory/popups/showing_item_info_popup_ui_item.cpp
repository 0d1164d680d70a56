/*
 * Passes the key from InfoPopupItemKey to ItemPopupInfo::Create and returns what that gives.
 */
#include "inventory/popups/showing_item_info_popup_ui_item.hpp"

#include "inventory/popups/item_popup_info.hpp"

namespace UI {

std::shared_ptr<const IPopupInfo> ShowingItemInfoPopupUiItem::PopupInfo() const {
    return ItemPopupInfo::Create(InfoPopupItemKey());
}

}  // namespace UI
