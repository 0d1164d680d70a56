#pragma once
// LevelItemElement: an item cell of the location windows (the items a
// location holds and may drop, the items an auto loot brought). A tap
// opens the item info popup of the cell, built on first use and kept.
//
// Initialize(item): the item's icon, its amount and its item popup.
// Initialize(icon, popup builder, amount): an amount below 1 hides the
// amount; otherwise it is shown and its text's layout rebuilt. Show(delay)
// and Hide play the cell's animation when it has one.
#include <boost/describe/class.hpp>
#include <functional>
#include <memory>

#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "ui/popups/showing_item_info_popup_ui_item.hpp"

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Inventory {
class IBackpackItem;
}

namespace UI {
class BaseAnimation;
}

namespace WorldMap {

class LevelItemElement : public UI::BaseShowingItemInfoPopupUiItem {
public:
    using PopupBuilder = std::function<std::shared_ptr<const UI::IPopupInfo>()>;

    Engine::Ref<Engine::UI::Image> itemImage;
    Engine::Ref<UI::BaseAnimation> showHideAnimation;
    Engine::Ref<Engine::UI::Text> amountText;
    Engine::Ref<Engine::GameObject> amountContainer;

    void Initialize(const std::shared_ptr<Inventory::IBackpackItem>& item);
    void Initialize(const Engine::Ref<Engine::Sprite>& icon, PopupBuilder createPopupInfo, int amount);
    void Show(float delay);
    void Hide();

    std::shared_ptr<const UI::IPopupInfo> PopupInfo() const override;
    int Amount() const { return amount; }
    const std::shared_ptr<Inventory::IBackpackItem>& Item() const { return item; }

    BOOST_DESCRIBE_CLASS(LevelItemElement, (UI::BaseShowingItemInfoPopupUiItem),
                         (itemImage, showHideAnimation, amountText, amountContainer), (), ())

private:
    PopupBuilder createPopupInfo;
    mutable std::shared_ptr<const UI::IPopupInfo> cachedPopupInfo;
    std::shared_ptr<Inventory::IBackpackItem> item;
    int amount = 0;
};

}  // namespace WorldMap
