// Popup elements: the owned-of-needed text colours only the owned number
// when short of the need, and the whole text when the need is met, in the
// default colours unless the element overrides them.
#include <gtest/gtest.h>

#include "platform/object/game_object.hpp"
#include "ui/elements/image_with_compare_values_ui_element.hpp"
#include "ui/elements/image_with_text_ui_elements.hpp"
#include "ui_test_support.hpp"

namespace {

using Engine::GameObject;
using UI::ImageWithCompareValuesUiElement;

class PopupElementsTest : public Testing::UiFrameworkTest {
protected:
    // Each call makes a new element, so no text carries over between cases. Blue and yellow differ
    // from the default colours, so the result shows which set was used.
    ImageWithCompareValuesUiElement* Counter(bool overrideColors) {
        GameObject* go = Element("Counter");
        auto* element = go->AddComponent<ImageWithCompareValuesUiElement>();
        element->valueText = Testing::CreateUiObject("Text", go->transform())->AddComponent<Engine::UI::Text>();
        element->shouldOverrideDefaultTextColor = overrideColors;
        element->rightTextColor = {0, 0, 1, 1};
        element->wrongTextColor = {1, 1, 0, 1};
        go->SetActive(true);
        return element;
    }
};

TEST_F(PopupElementsTest, TheTextColoursFollowTheNeed) {
    struct Case {
        bool overrideColors;
        int current, target;
        const char* text;
    };
    // At 3 of 5 the tag closes after the owned number; at 5 or 7 of 5 it wraps the whole text, so
    // an equal count meets the need. The default colours appear with six digits and the overriding
    // ones with eight, alpha included: {1, 1, 0, 1} becomes FFFF00FF.
    const Case cases[] = {
        {false, 3, 5, "<color=#FF6262>3</color>/5"},  {false, 5, 5, "<color=#65F56F>5/5</color>"},
        {false, 7, 5, "<color=#65F56F>7/5</color>"},  {true, 3, 5, "<color=#FFFF00FF>3</color>/5"},
        {true, 5, 5, "<color=#0000FFFF>5/5</color>"},
    };
    for (const Case& c : cases) {
        ImageWithCompareValuesUiElement* element = Counter(c.overrideColors);
        element->SetInfo({nullptr, c.current, c.target});
        EXPECT_EQ(element->valueText->text(), c.text);
    }
}

TEST_F(PopupElementsTest, AnImageWithTextShowsItsRecordEverywhere) {
    GameObject* go = Element("Reward");
    auto* element = go->AddComponent<UI::ImagesWithTextsUiElement>();
    for (const char* name : {"A", "B"})
        element->texts.emplace_back(Testing::CreateUiObject(name, go->transform())->AddComponent<Engine::UI::Text>());
    go->SetActive(true);
    // One record is written into each text in the list, A and B alike.
    element->SetInfo({nullptr, "x3"});
    for (const auto& text : element->texts) EXPECT_EQ(text->text(), "x3");
    // Checked with an assertion, because reading an empty optional through the arrow below would
    // be undefined.
    ASSERT_TRUE(element->Info().has_value());
    EXPECT_EQ(element->Info()->text, "x3");
}

}  // namespace
