/*
 * Listens to the button's click from Awake until OnDestroy and passes it on as OnClicked; an unset
 * button is skipped.
 */
#include "crafting/craft/open_craft_button.hpp"

#include "ui/buttons/custom_button.hpp"

namespace Crafting {

void OpenCraftButton::Awake() {
    if (UI::CustomButton* b = button.Get()) b->OnClick.Add(this, &OpenCraftButton::Button_OnClick);
}

void OpenCraftButton::OnDestroy() {
    if (UI::CustomButton* b = button.Get()) b->OnClick.Remove(this, &OpenCraftButton::Button_OnClick);
}

}  // namespace Crafting
