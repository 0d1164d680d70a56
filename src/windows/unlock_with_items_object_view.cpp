/*
 * Compares the items a level object needs with what the player's storage holds. Initialize sets
 * the list and the storage to count in, UpdateCounters refreshes the amounts, and both work out
 * readiness on the way. Neither touches the unlock button: the caller reads IsReady and calls the
 * TryShow or TryHide method itself.
 */
#include "windows/unlock_with_items_object_view.hpp"

#include <algorithm>

#include "core/extensions/string_extensions.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "platform/object/game_object.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Windows {

UnlockWithItemsObjectView::~UnlockWithItemsObjectView() = default;

void UnlockWithItemsObjectView::Awake() {
    if (UI::CustomButton* button = unlockButton.Get()) {
        button->OnClick.Add(this, &UnlockWithItemsObjectView::UnlockClicked);
        // Remembers the button actually subscribed to, so OnDestroy unsubscribes from that one
        // even if unlockButton has changed since.
        followedButton_ = button;
        button->gameObject()->SetActive(false);
    }
    isUnlockButtonShown_ = false;
}

void UnlockWithItemsObjectView::OnDestroy() {
    if (UI::CustomButton* button = followedButton_.Get())
        button->OnClick.Remove(this, &UnlockWithItemsObjectView::UnlockClicked);
    followedButton_.Reset();
}

void UnlockWithItemsObjectView::UnlockClicked(UI::CustomButton* /*button*/) { OnUnlockButtonClicked.Raise(); }

int UnlockWithItemsObjectView::Count(const std::string& key) const {
    return Inventory::PlayerStorageController::GetAmount(key, storageType_);
}

void UnlockWithItemsObjectView::Initialize(const std::vector<Inventory::ItemData>& items,
                                           Inventory::StorageType storageToCheckItems,
                                           const std::string& overriddenUnlockText) {
    storageType_ = storageToCheckItems;
    neededItems_.insert(neededItems_.end(), items.begin(), items.end());
    if (!overriddenUnlockText.empty())
        if (UI::CustomButton* button = unlockButton.Get())
            button->SetText(FyrnCommon::Extensions::StringExtensions::ToUpperInvariant(overriddenUnlockText));
    // The counters are rebuilt for the whole list, including entries left from an earlier call
    // without a Dispose between.
    counters_.clear();
    // Starts true and is cleared by the first shortage, so an empty list counts as ready.
    isReady_ = true;
    for (const Inventory::ItemData& item : neededItems_) {
        const int amount = Count(item.itemKey);
        if (amount < item.itemAmount) isReady_ = false;
        // With 5 needed, 7 held is stored as 5 of 5; 3 held is stored as 3 of 5 and leaves the
        // view not ready.
        counters_.push_back({item.itemKey, std::min(amount, item.itemAmount), item.itemAmount});
    }
}

void UnlockWithItemsObjectView::UpdateCounters() {
    isReady_ = true;
    for (const Inventory::ItemData& item : neededItems_) {
        const int amount = Count(item.itemKey);
        // Judged before the counter is looked up, so an item without a counter still affects
        // readiness.
        if (amount < item.itemAmount) isReady_ = false;
        auto counter = std::find_if(counters_.begin(), counters_.end(),
                                    [&item](const Counter& held) { return held.itemKey == item.itemKey; });
        if (counter == counters_.end()) continue;
        // Not capped, unlike in Initialize: 7 held of 5 needed is stored as 7.
        counter->currentAmount = amount;
        counter->neededAmount = item.itemAmount;
    }
}

void UnlockWithItemsObjectView::TryShowUnlockButton() {
    // Repeated calls do nothing, so a caller may ask after every recount without unlocking the
    // button again.
    if (isUnlockButtonShown_) return;
    isUnlockButtonShown_ = true;
    if (UI::CustomButton* button = unlockButton.Get()) {
        button->gameObject()->SetActive(true);
        button->Unlock(true);
    }
}

void UnlockWithItemsObjectView::TryHideUnlockButton() {
    if (!isUnlockButtonShown_) return;
    isUnlockButtonShown_ = false;
    if (UI::CustomButton* button = unlockButton.Get()) {
        // Reverses the order of showing: the button is locked while its object is still active.
        button->Lock(true);
        button->gameObject()->SetActive(false);
    }
}

// The click subscription is kept, since Awake makes it once and only OnDestroy removes it; a
// reused view therefore still reports clicks.
void UnlockWithItemsObjectView::Dispose() {
    TryHideUnlockButton();
    counters_.clear();
    neededItems_.clear();
}

}  // namespace Windows
