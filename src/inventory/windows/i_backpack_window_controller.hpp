#pragma once
// IBackpackWindowController: what other features hold of a backpack-type
// window's controller: when it has finished (OnWorked, once, after its
// window hid), selection changes, read attempts, whether the player list
// scrolls (and slots slide), the action rules, and Dispose.
#include "inventory/model/item_action_type.hpp"
#include "platform/events/event.hpp"
#include "windows/backpack/base_back_pack_slot.hpp"

namespace Inventory {

class IBackpackWindowController {
public:
    Engine::Event<IBackpackWindowController*> OnWorked;
    Engine::Event<Windows::BaseBackPackSlot*> OnAnySelectedItemChanged;
    Engine::Event<Windows::BaseBackPackSlot*> OnReadClicked;

    virtual ~IBackpackWindowController() = default;
    virtual bool IsScrollEnabled() const = 0;
    virtual void SetScrollEnabled(bool isEnabled) = 0;
    virtual bool CanProcessActionWithSlot(Windows::BaseBackPackSlot* slot, ItemActionType itemActionType,
                                          bool& isActive) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Inventory
