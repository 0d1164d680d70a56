#pragma once
// The confirmation popups and the VIP storage panel of the backpack-type
// windows, as the windows' controllers use them (the views implement
// them):
// - DeleteItemsPopup: its delete button calls onDeleteClicked, each cancel
//   button onDeleteDeclined; either then hides the popup.
// - VipPutItemPopUp: the confirmation of sending a chest's items to the
//   VIP storage: confirm calls onPutClicked, cancel onPutDeclined (may be
//   none).
// - VipStoragePanel: the panel of the VIP storage over a chest: shown or
//   hidden (at once or animated), locked look when the VIP storage is full;
//   its put button raises OnPutButtonClicked.
#include <functional>

#include "platform/events/event.hpp"

namespace Windows {

class DeleteItemsPopup {
public:
    virtual ~DeleteItemsPopup() = default;
    virtual void Show(std::function<void()> onDeleteDeclined, std::function<void()> onDeleteClicked) = 0;
};

class VipPutItemPopUp {
public:
    virtual ~VipPutItemPopUp() = default;
    virtual void Show(std::function<void()> onPutDeclined, std::function<void()> onPutClicked) = 0;
};

class VipStoragePanel {
public:
    Engine::Event<> OnPutButtonClicked;

    virtual ~VipStoragePanel() = default;
    virtual void Show(bool isImmediate) = 0;
    virtual void Hide(bool isImmediate) = 0;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

}  // namespace Windows
