#include "inventory/open_backpack_button.hpp"

#include "inventory/storage/player_storage_controller.hpp"
#include "platform/ui/text.hpp"
#include "platform/util/static_reset.hpp"
#include "ui/buttons/custom_button.hpp"

namespace Inventory {
namespace {

OpenBackpackButton::OpenAction& Installed() {
    static OpenBackpackButton::OpenAction action;
    static const bool registered = Engine::StaticReset::Register([] { action = nullptr; });
    (void)registered;
    return action;
}

}  // namespace

void OpenBackpackButton::SetOpenAction(OpenAction action) { Installed() = std::move(action); }

std::string OpenBackpackButton::CounterText(int notEmptySlotsCount, int maxSlotsCount) {
    return std::to_string(notEmptySlotsCount) + "/" + std::to_string(maxSlotsCount);
}

void OpenBackpackButton::UpdateCounter() {
    Engine::UI::Text* label = freeSlotsCount.Get();
    if (label == nullptr) return;
    int maxSlots = 0, notEmpty = 0;
    PlayerStorageController::GetSlotsCount(maxSlots, notEmpty);
    label->SetText(CounterText(notEmpty, maxSlots));
}

void OpenBackpackButton::Click() {
    const Engine::Ref<OpenBackpackButton> self(this);
    OnClicked.Raise();
    if (!self) return;
    const OpenAction action = Installed();
    if (action) action(*this);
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
    storageSubscriptions_.clear();
}

}  // namespace Inventory
