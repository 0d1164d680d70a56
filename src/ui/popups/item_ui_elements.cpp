/*
 * Connects item elements to their info popup and keeps the counted ones wide enough and in the
 * right visual state. Setup passes the values to SetInfo and the key to the popup opener; a
 * counted element also keeps the key and its first measured width, from which the extra width is
 * worked out.
 */
#include "ui/popups/item_ui_elements.hpp"

#include <string>

#include "platform/object/game_object.hpp"
#include "ui/animations/animation_list.hpp"
#include "ui/animations/show_hide_extensions.hpp"

namespace UI {

void ItemWithTextUiElement::Setup(const ImageWithTextUiElementInfo& value, const std::string& itemKey) {
    SetInfo(value);
    if (itemInfoPopupUiItem) itemInfoPopupUiItem->SetKey(itemKey);
}

void UiCountedItem::Setup(const ImageWithCompareValuesUiElementInfo& value, const std::string& key) {
    // A virtual call: for the animated element it also writes the shadow and refreshes the
    // complete or not-complete state.
    SetInfo(value);
    itemKey = key;
    if (itemInfoPopupUiItem) itemInfoPopupUiItem->SetKey(itemKey);
}

Engine::UI::RectTransform* UiCountedItem::RectTransform() {
    if (!rectTransform)
        rectTransform = Engine::Ref<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
    return rectTransform.Get();
}

void UiCountedItem::AdjustTextContainer() {
    Engine::UI::RectTransform* own = RectTransform();
    if (own == nullptr || !valueText) return;
    // A negative value means not measured yet. The width is taken once, before the first widening,
    // so later calls compare with the original size.
    if (originalWidth < 0) originalWidth = own->rect().width;
    const float preferred = valueText->preferredWidth();
    if (auto* textRect = dynamic_cast<Engine::UI::RectTransform*>(valueText->transform()))
        textRect->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, preferred);
    // With an original width of 100, a text of 130 widens the element to 130. A later text of 90
    // shrinks only the text's rect, and AdditionalWidth still gives 30.
    if (preferred > originalWidth) own->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, preferred);
}

float UiCountedItem::AdditionalWidth() {
    Engine::UI::RectTransform* own = RectTransform();
    if (own == nullptr || originalWidth < 0) return 0;
    const float extra = own->rect().width - originalWidth;
    return extra > 0 ? extra : 0.0f;
}

void CompareWithAnimationBuildingPopUpElement::Start() {
    UI::Hide(completeElementAnimations, true, nullptr);
    UI::Show(notCompleteElementAnimations, true, nullptr);
    // Values set before Start replace the not-complete state chosen above, again without
    // animation.
    if (info) UpdateVisual(true);
}

void CompareWithAnimationBuildingPopUpElement::SetInfo(const ImageWithCompareValuesUiElementInfo& value) {
    UiCountedItem::SetInfo(value);
    if (shadow)
        shadow->SetText(std::to_string(value.currentValue) + COMPARE_SEPARATOR + std::to_string(value.targetValue));
    // Stored first, because UpdateVisual compares this member with MaxValue.
    currentValue = value.currentValue;
    UpdateVisual(false);
}

void CompareWithAnimationBuildingPopUpElement::UpdateVisual(bool isImmediately) {
    using Helper::Extensions::CanBeHided;
    using Helper::Extensions::CanBeShown;
    // Reaching the target counts as complete: 5 of 5 is complete, 4 of 5 is not. Without info the
    // target is 0, so a current value of 0 is complete.
    const bool incomplete = currentValue < MaxValue();
    auto& shown = incomplete ? notCompleteElementAnimations : completeElementAnimations;
    auto& hidden = incomplete ? completeElementAnimations : notCompleteElementAnimations;
    // The immediate path sets both lists without asking whether they can move, which makes it fit
    // for forcing a starting state.
    if (isImmediately) {
        UI::Hide(hidden, true, nullptr);
        UI::Show(shown, true, nullptr);
        return;
    }
    if (CanBeHided(hidden)) UI::Hide(hidden, false, nullptr);
    if (CanBeShown(shown)) UI::Show(shown, false, nullptr);
}

void CompareWithAnimationBuildingPopUpElement::HighlightAnimation() { UI::Play(highlightElementAnimations, nullptr); }

}  // namespace UI
