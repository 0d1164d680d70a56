/*
 * Keeps a HUD label in step with the slot use of the player's storage and turns a click into the
 * backpack window. Awake connects the button and the storage events and OnDestroy disconnects
 * them; the counter is read afresh on each update, not adjusted.
 */
#include "inventory/open_backpack_button.hpp"

#include <memory>

#include "inventory/storage/player_storage_controller.hpp"
#include "inventory/windows/backpack_windows_manager.hpp"
#include "platform/ui/text.hpp"
#include "ui/buttons/custom_button.hpp"
#include "windows/model/backpack_window_infos.hpp"

namespace Inventory {

std::string OpenBackpackButton::CounterText(int notEmptySlotsCount, int maxSlotsCount) {
    return std::to_string(notEmptySlotsCount) + "/" + std::to_string(maxSlotsCount);
}

void OpenBackpackButton::UpdateCounter() {
    Engine::UI::Text* label = freeSlotsCount.Get();
    if (label == nullptr) return;
    int maxSlots = 0, notEmpty = 0;
    // Capacity comes first here but second in CounterText: maxSlots 12 and notEmpty 5 show as
    // 5/12.
    PlayerStorageController::GetSlotsCount(maxSlots, notEmpty);
    label->SetText(CounterText(notEmpty, maxSlots));
}

void OpenBackpackButton::Click() {
    // An OnClicked handler may destroy this button, which the check after Raise catches; the
    // window callbacks hold the same reference because they can run after the button is gone.
    const Engine::Ref<OpenBackpackButton> self(this);
    OnClicked.Raise();
    if (!self) return;
    BackpackWindowsManager::ShowBackpackWindow(BackpackWindowsManager::PlayerBackpackInfo(),
                                               std::make_shared<Windows::BackpackWindowInfo>(
                                                   [self](UI::BaseWindow*, bool) {
                                                       if (self) self->WindowHided();
                                                   },
                                                   [self](UI::BaseWindow*) {
                                                       if (self) self->WindowShown();
                                                   }));
}

void OpenBackpackButton::Awake() {
    if (UI::CustomButton* b = button.Get()) b->OnClick.Add(this, &OpenBackpackButton::Button_OnClick);
    UpdateCounter();
    storageSubscriptions_.push_back(
        PlayerStorageController::OnBackpacksItemsChanged().Subscribe([this] { UpdateCounter(); }));
    storageSubscriptions_.push_back(
        PlayerStorageController::OnBackpacksCountChanged().Subscribe([this] { UpdateCounter(); }));
}

void OpenBackpackButton::OnDestroy() {
    if (UI::CustomButton* b = button.Get()) b->OnClick.Remove(this, &OpenBackpackButton::Button_OnClick);
    // The storage callbacks capture a bare this, so their subscriptions must not outlive the
    // button.
    storageSubscriptions_.clear();
}

}  // namespace Inventory
