#pragma once
// The views that show an item info popup when pressed or clicked.
// BaseShowingItemInfoPopupUiItem carries the popup settings of a view (on
// or off, hold or click, the rect the popup points at) and hides its popup
// on drag; ShowingItemInfoPopupUiItem shows the item popup of its key (the
// set key, else the key of its item record), built anew each time.
#include <boost/describe/class.hpp>
#include <string>

#include "inventory/model/item_data.hpp"
#include "platform/object/behaviour.hpp"
#include "ui/model/popup_info.hpp"

namespace UI {

class BaseShowingItemInfoPopupUiItem : public Engine::Behaviour, public IPopupInfoUser {
public:
    bool shouldShowPopup = true;
    UI::ShowType showType = UI::ShowType::Hold;
    Engine::Ref<Engine::UI::RectTransform> spawnPopUpPoint;

    bool ShouldShowPopup() const override { return shouldShowPopup; }
    bool ShouldHideOnDrag() const override { return true; }
    UI::ShowType ShowType() const override { return showType; }
    Engine::UI::RectTransform* SpawnPopUpPoint() const override { return spawnPopUpPoint.Get(); }
    bool IsPopupShown() const override { return isPopupShown; }
    void SetIsPopupShown(bool shown) override { isPopupShown = shown; }

    BOOST_DESCRIBE_CLASS(BaseShowingItemInfoPopupUiItem, (), (shouldShowPopup, showType, spawnPopUpPoint), (), ())

private:
    bool isPopupShown = false;
};

class ShowingItemInfoPopupUiItem : public BaseShowingItemInfoPopupUiItem {
public:
    Inventory::ItemData itemToShow;
    std::string key;

    std::string InfoPopupItemKey() const { return !key.empty() ? key : itemToShow.itemKey; }
    std::shared_ptr<const IPopupInfo> PopupInfo() const override;
    void SetKey(std::string value) { key = std::move(value); }

    BOOST_DESCRIBE_CLASS(ShowingItemInfoPopupUiItem, (BaseShowingItemInfoPopupUiItem), (itemToShow, key), (), ())
};

}  // namespace UI
