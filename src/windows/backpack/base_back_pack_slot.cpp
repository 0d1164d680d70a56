/*
 * Stores what a slot shows and turns taps into single or double clicks; Initialize sets the delay
 * and clears the tap time that Tap compares against.
 */
#include "windows/backpack/base_back_pack_slot.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"

namespace Windows {

Inventory::BackpackItemType BaseBackPackSlot::BackpackItemType() const {
    return backpackItem_ ? backpackItem_->BackpackItemType() : Inventory::BackpackItemType::None;
}

void BaseBackPackSlot::Initialize(ItemPtr item, int amount, Windows::ItemsGroup* itemsGroup, bool, float delay) {
    backpackItem_ = std::move(item);
    amount_ = amount;
    itemsGroup_ = itemsGroup;
    doubleClickDelay_ = delay;
    // A negative time means no tap is waiting, so a tap on the previous item cannot pair with one
    // on the new item.
    lastTapTime_ = -1;
}

void BaseBackPackSlot::Select(Engine::Object*, int) { isSelected_ = true; }

void BaseBackPackSlot::Deselect() { isSelected_ = false; }

void BaseBackPackSlot::Tap() {
    const float now = Engine::Time::unscaledTime();
    // With a delay of 0.3, taps at 10.0 and 10.2 raise a click and then a double click; the time
    // is cleared, so a third at 10.3 is a single click again.
    if (doubleClickDelay_ > 0 && lastTapTime_ >= 0 && now - lastTapTime_ <= doubleClickDelay_) {
        lastTapTime_ = -1;
        OnDoubleClicked.Raise(this);
        return;
    }
    lastTapTime_ = now;
    OnClicked.Raise(this);
}

Engine::UI::RectTransform* BaseBackPackSlot::RectTransform() const {
    return gameObject() != nullptr ? gameObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

void BaseBackPackSlot::Destroy() {
    if (gameObject() != nullptr) Engine::Destroy(gameObject());
}

}  // namespace Windows
