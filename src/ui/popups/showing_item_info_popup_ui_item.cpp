/*
 * Asks for the item popup record of the view's current key on every call and stores none.
 */
#include "ui/popups/showing_item_info_popup_ui_item.hpp"

#include "ui/popups/item_popup_info.hpp"

namespace UI {

std::shared_ptr<const IPopupInfo> ShowingItemInfoPopupUiItem::PopupInfo() const {
    return ItemPopupInfo::Create(InfoPopupItemKey());
}

}  // namespace UI
