// The item-bearing popup elements: a counted item widens for long numbers
// and never narrows again, and hands its key to its popup trigger; the
// building element shows its complete animations once the need is met.
#include <gtest/gtest.h>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "ui/animations/fade_animation.hpp"
#include "ui/popups/item_ui_elements.hpp"

namespace {

using Engine::GameObject;

// Both tests add and wire their components on an inactive object and activate it afterwards, so
// the fields are already set when the object becomes active.
class PopupItemElementsTest : public Testing::PlatformTest {};

TEST_F(PopupItemElementsTest, ACountedItemWidensForLongNumbersAndKeepsItsWidth) {
    GameObject* go = Testing::CreateUiObject("Counted");
    go->SetActive(false);
    Testing::RectOf(go)->SetSizeDelta({100, 50});
    auto* item = go->AddComponent<UI::UiCountedItem>();
    GameObject* text = Testing::CreateUiObject("Text", go->transform());
    item->valueText = text->AddComponent<Engine::UI::Text>();
    item->valueText->SetFontSize(20);  // 10 units per glyph
    item->itemInfoPopupUiItem = go->AddComponent<UI::ShowingItemInfoPopupUiItem>();
    go->SetActive(true);

    // Two five-digit numbers make ten digits, 100 units at 10 per glyph, which already equals the
    // starting width before any separator or margin.
    item->Setup({nullptr, 12345, 67890}, "collectable_wood");
    EXPECT_EQ(item->ItemKey(), "collectable_wood");
    EXPECT_EQ(item->itemInfoPopupUiItem->InfoPopupItemKey(), "collectable_wood");
    // No frame is stepped in this test, so the resize is requested directly before the width is
    // read.
    item->AdjustTextContainer();
    const float wide = Testing::RectOf(go)->rect().width;
    EXPECT_GT(wide, 100);
    // The additional width is the growth over the 100 units set above: a final width of 130 would
    // have to give 30.
    EXPECT_NEAR(item->AdditionalWidth(), wide - 100, 1e-3);
    // One-digit values would fit the starting width again, so a width computed from the current
    // text alone would fail the check below.
    item->Setup({nullptr, 1, 2}, "collectable_wood");
    item->AdjustTextContainer();
    EXPECT_NEAR(Testing::RectOf(go)->rect().width, wide, 1e-3);
}

TEST_F(PopupItemElementsTest, ABuildingElementShowsItsCompleteAnimationsOnceTheNeedIsMet) {
    GameObject* go = Testing::CreateUiObject("Building");
    go->SetActive(false);
    auto* element = go->AddComponent<UI::CompareWithAnimationBuildingPopUpElement>();
    element->valueText = Testing::CreateUiObject("Text", go->transform())->AddComponent<Engine::UI::Text>();
    GameObject* complete = Testing::CreateUiObject("Complete", go->transform());
    complete->AddComponent<Engine::UI::Image>();
    auto* completeFade = complete->AddComponent<UI::FadeAnimation>();
    completeFade->endAlpha = 1;
    GameObject* notComplete = Testing::CreateUiObject("NotComplete", go->transform());
    notComplete->AddComponent<Engine::UI::Image>();
    auto* notCompleteFade = notComplete->AddComponent<UI::FadeAnimation>();
    notCompleteFade->endAlpha = 1;
    element->completeElementAnimations = {completeFade};
    element->notCompleteElementAnimations = {notCompleteFade};
    go->SetActive(true);
    // Before any values arrive the need counts as unmet, so the not-complete fade is the one
    // showing.
    StepFrames(1, 0.1f);
    EXPECT_FALSE(completeFade->IsShow());
    EXPECT_TRUE(notCompleteFade->IsShow());

    element->SetInfo({nullptr, 2, 5});
    EXPECT_EQ(element->CurrentValue(), 2);
    EXPECT_EQ(element->MaxValue(), 5);
    EXPECT_FALSE(completeFade->IsShow());
    // Reaching the maximum exactly is enough: 5 of 5 counts as met, while 2 of 5 did not.
    element->SetInfo({nullptr, 5, 5});
    StepFrames(10, 0.1f);
    EXPECT_TRUE(completeFade->IsShow());
    EXPECT_FALSE(notCompleteFade->IsShow());
    element->SetInfo({nullptr, 5, 5});  // the same values change nothing
    // Checked without stepping a frame, so the repeated call itself must leave both states alone.
    EXPECT_TRUE(completeFade->IsShow());
    EXPECT_FALSE(notCompleteFade->IsShow());
}

}  // namespace
