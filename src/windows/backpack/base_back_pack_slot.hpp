#pragma once
// BaseBackPackSlot: the view of one item slot of a backpack-type window, a
// UI object with a rect. It shows an item and amount (or its empty look,
// or a fake slot's look), carries the group it belongs to, and raises the
// player's taps, action buttons and drags; the window gathers them.
//
// Taps (Tap): the first raises OnClicked and opens a double-tap window of
// the delay it was initialised with (real time); a second tap inside it
// raises OnDoubleClicked instead. A delay of 0 or less turns double taps
// off. Select shows the action buttons (SetActions gives them), Deselect
// hides them. A slot can be dragged (ISlidableItem) when it holds an item
// and is no fake slot. The looks are the window views' (virtual hooks that
// do nothing here; SetAmount only stores the amount, see
// simple_backpack_slot.hpp for the slot that shows its item).
//
// The group pointer is valid while the window's controller lives; slot
// views are rebuilt after every move, so no one keeps them across one.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/model/vocabulary/equipment_type.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_action_type.hpp"
#include "inventory/model/vocabulary/backpack_item_type.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/model/i_slidable_item.hpp"

namespace Windows {

class ItemsGroup;

class BaseBackPackSlot : public Engine::Behaviour, public UI::ISlidableItem {
public:
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;
    // (source name, extra amount) badges.
    using ExtraAmounts = std::vector<std::pair<std::string, int>>;

    Engine::Event<BaseBackPackSlot*> OnClicked;
    Engine::Event<BaseBackPackSlot*> OnDoubleClicked;
    Engine::Event<BaseBackPackSlot*, Inventory::ItemActionType> OnActionButtonClicked;
    Engine::Event<BaseBackPackSlot*, const Engine::UI::PointerEventData&> OnStartSlide;

    const ItemPtr& BackpackItem() const { return backpackItem_; }
    Windows::ItemsGroup* ItemsGroup() const { return itemsGroup_; }
    std::string ItemKey() const { return backpackItem_ ? backpackItem_->Key() : std::string(); }
    Inventory::BackpackItemType BackpackItemType() const;
    int Amount() const { return amount_; }
    bool IsSelected() const { return isSelected_; }
    bool IsFakeSlot() const { return isFakeSlot_; }
    void SetFakeSlot(bool isFake) { isFakeSlot_ = isFake; }
    const Inventory::ItemActions& Actions() const { return actions_; }
    const ExtraAmounts& ExtraAmount() const { return extraAmounts_; }
    float DoubleClickDelay() const { return doubleClickDelay_; }

    virtual void Initialize(ItemPtr item, int amount, Windows::ItemsGroup* itemsGroup, bool isAnimated,
                            float doubleClickDelay);
    virtual void SetAmount(int amount) { amount_ = amount; }
    virtual void Select(Engine::Object* overridenVisual = nullptr, int overridenSiblingIndex = -1);
    void Deselect() override;
    virtual void SetActions(Inventory::ItemActions actions) { actions_ = std::move(actions); }
    virtual void StartHighlightAnimation() {}
    virtual void ShowExtraAmount(ExtraAmounts amounts) { extraAmounts_ = std::move(amounts); }

    // The player's input on the view.
    void Tap();
    void PressActionButton(Inventory::ItemActionType action) { OnActionButtonClicked.Raise(this, action); }
    void BeginDrag(const Engine::UI::PointerEventData& data) { OnStartSlide.Raise(this, data); }
    void Drag(const Engine::UI::PointerEventData& data) { onSlide_.Raise(this, data); }
    void EndDrag(const Engine::UI::PointerEventData& data) { onSlideEnded_.Raise(this, data); }

    // UI::ISlidableItem.
    SlideEvent& OnSlide() override { return onSlide_; }
    SlideEvent& OnSlideEnded() override { return onSlideEnded_; }
    bool CanSlide() const override { return backpackItem_ != nullptr && !isFakeSlot_; }
    Engine::UI::RectTransform* RectTransform() const override;
    void Destroy() override;

    BOOST_DESCRIBE_CLASS(BaseBackPackSlot, (), (), (), ())

private:
    ItemPtr backpackItem_;
    int amount_ = 0;
    Windows::ItemsGroup* itemsGroup_ = nullptr;
    bool isSelected_ = false;
    bool isFakeSlot_ = false;
    float doubleClickDelay_ = -1;
    float lastTapTime_ = -1;
    Inventory::ItemActions actions_;
    ExtraAmounts extraAmounts_;
    SlideEvent onSlide_;
    SlideEvent onSlideEnded_;
};

// EquippedSlot: a slot of the worn equipment, of one equipment type; a
// blocked slot (a slot only VIP players may use) shows its blocked look.
class EquippedSlot : public BaseBackPackSlot {
public:
    Combat::EquipmentType equipmentType = Combat::EquipmentType::None;

    virtual void Block(bool isBlocked) { isBlocked_ = isBlocked; }
    bool IsBlocked() const { return isBlocked_; }

    BOOST_DESCRIBE_CLASS(EquippedSlot, (BaseBackPackSlot), (equipmentType), (), ())

private:
    bool isBlocked_ = false;
};

}  // namespace Windows
