#pragma once
// The popup elements that stand for an item and open its info popup:
// ItemWithTextUiElement (an icon and a text); UiCountedItem (the amounts
// owned and needed, widening itself for long numbers and never narrowing
// again, so the extra width it reports stays); and
// CompareWithAnimationBuildingPopUpElement, which shows its complete or
// not-complete animations by whether the need is met, each list moved only
// when it can be (so none is shown or hidden twice).
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "ui/animations/base_animation.hpp"
#include "ui/elements/image_with_compare_values_ui_element.hpp"
#include "ui/elements/image_with_text_ui_elements.hpp"
#include "ui/popups/showing_item_info_popup_ui_item.hpp"

namespace UI {

class ItemWithTextUiElement : public ImageWithTextUiElement {
public:
    Engine::Ref<ShowingItemInfoPopupUiItem> itemInfoPopupUiItem;

    void Setup(const ImageWithTextUiElementInfo& value, const std::string& itemKey);

    BOOST_DESCRIBE_CLASS(ItemWithTextUiElement, (ImageWithTextUiElement), (itemInfoPopupUiItem), (), ())
};

class UiCountedItem : public ImageWithCompareValuesUiElement {
public:
    Engine::Ref<ShowingItemInfoPopupUiItem> itemInfoPopupUiItem;

    void Setup(const ImageWithCompareValuesUiElementInfo& value, const std::string& itemKey);
    void AdjustTextContainer();
    float AdditionalWidth();
    const std::string& ItemKey() const { return itemKey; }
    Engine::UI::RectTransform* RectTransform();

    BOOST_DESCRIBE_CLASS(UiCountedItem, (ImageWithCompareValuesUiElement), (itemInfoPopupUiItem), (), ())

private:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    std::string itemKey;
    float originalWidth = -1;
};

class CompareWithAnimationBuildingPopUpElement : public UiCountedItem {
public:
    Engine::Ref<Engine::UI::Text> shadow;
    std::vector<Engine::Ref<BaseAnimation>> completeElementAnimations;
    std::vector<Engine::Ref<BaseAnimation>> notCompleteElementAnimations;
    std::vector<Engine::Ref<BaseAnimation>> highlightElementAnimations;

    void SetInfo(const ImageWithCompareValuesUiElementInfo& value) override;
    void UpdateVisual(bool isImmediately);
    void HighlightAnimation();
    int CurrentValue() const { return currentValue; }
    int MaxValue() const { return info ? info->targetValue : 0; }
    Engine::Ref<Engine::Sprite> Sprite() const { return icon ? icon->sprite : Engine::Ref<Engine::Sprite>(); }

    BOOST_DESCRIBE_CLASS(CompareWithAnimationBuildingPopUpElement, (UiCountedItem),
                         (shadow, completeElementAnimations, notCompleteElementAnimations, highlightElementAnimations),
                         (), ())

protected:
    void Start() override;

private:
    int currentValue = 0;
};

}  // namespace UI
