#include "inventory/open_backpack_button.hpp"

#include "ui/buttons/custom_button.hpp"

namespace Inventory {

void OpenBackpackButton::Awake() {
    if (UI::CustomButton* b = button.Get()) b->OnClick.Add(this, &OpenBackpackButton::Button_OnClick);
}

void OpenBackpackButton::OnDestroy() {
    if (UI::CustomButton* b = button.Get()) b->OnClick.Remove(this, &OpenBackpackButton::Button_OnClick);
}

}  // namespace Inventory
