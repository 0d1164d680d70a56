#pragma once
// ItemsInfoPopupManager: the item info popups opened by holding or tapping
// an item. Only its start hook is here: the popups (which follow the touch
// controller's press, release and drag) come with their own work; until
// then the hook does nothing.
namespace UI {

class ItemsInfoPopupManager {
public:
    // A start hook, run before the first scene loads.
    static void Initialize() {}
};

}  // namespace UI
