// The filled progress bar and the custom vertical layout: geometry and
// positions over tables, the pre-fill running ahead, a second fill while
// one runs, bad speeds, and moves that restart from where the items are.
#include <gtest/gtest.h>

#include <vector>

#include "platform/object/game_object.hpp"
#include "ui/widgets/custom_vertical_layout.hpp"
#include "ui/widgets/rect_filled_progress_bar.hpp"
#include "ui_test_support.hpp"

namespace {

using Engine::GameObject;
using UI::CustomVerticalLayout;
using UI::RectFilledProgressBar;

class FillBarTest : public Testing::UiFrameworkTest {
protected:
    // The bar is activated last, when its references, insets and speeds are set. The insets of 10
    // and 20 leave 470 of the 500 units, from x = 10 to x = 480, and the speeds are chosen so that
    // whole and half durations come out.
    void SetUp() override {
        UiFrameworkTest::SetUp();
        GameObject* go = Element("Bar");
        Testing::RectOf(go)->SetSizeDelta({500, 40});
        bar = go->AddComponent<RectFilledProgressBar>();
        bar->mainRectTransform = Testing::RectOf(go);
        GameObject* filled = Testing::CreateUiObject("Filled", go->transform());
        // Stretched over the whole bar with its left edge fixed 10 units in, so a fill shows as a
        // change of the right offset alone.
        Testing::RectOf(filled)->SetAnchorMin({0, 0});
        Testing::RectOf(filled)->SetAnchorMax({1, 1});
        Testing::RectOf(filled)->SetPivot({0, 0.5f});
        Testing::RectOf(filled)->SetOffsetMin({10, 0});
        bar->filledRectTransform = Testing::RectOf(filled);
        GameObject* prefilled = Testing::CreateUiObject("Prefilled", go->transform());
        // Both horizontal anchors sit on the bar's left edge and the pivot is on the left. So
        // anchoredPosition.x is this rectangle's left edge and sizeDelta.x its width, which the
        // helpers below read directly.
        Testing::RectOf(prefilled)->SetAnchorMin({0, 0});
        Testing::RectOf(prefilled)->SetAnchorMax({0, 1});
        Testing::RectOf(prefilled)->SetPivot({0, 0.5f});
        bar->preFilledRectTransform = Testing::RectOf(prefilled);
        bar->leftRightFilledOffsets = {10, 20};
        bar->prefillSpeed = 470;  // the whole bar in 1 s
        bar->fillSpeed = 235;     // in 2 s
        bar->unFillSpeed = 470;
        bar->delayToFill = 0.5f;
        go->SetActive(true);
    }
    // offsetMax is measured from the bar's right edge, so an edge at x = 480 has the offset -20.
    float FilledRight() const { return bar->filledRectTransform->offsetMax().x + 500; }  // from the bar's left
    float PrefilledLeft() const { return bar->preFilledRectTransform->anchoredPosition().x; }
    float PrefilledWidth() const { return bar->preFilledRectTransform->sizeDelta().x; }

    RectFilledProgressBar* bar = nullptr;
};

TEST_F(FillBarTest, FactorsMapToPositionsBetweenTheInsets) {
    // The position is 10 + 470 * factor after the factor is clamped to 0..1: 0.5 gives 245, while
    // 1.5 ends at 480 and -1 at 10.
    const std::pair<float, float> cases[] = {{0, 10}, {1, 480}, {1.5f, 480}, {-1, 10}, {0.5f, 245}};
    for (const auto& [factor, x] : cases) {
        EXPECT_NEAR(bar->PositionOf(factor), x, 1e-3) << factor;
        bar->SetAmount(factor, 1, 1, true, true);
        EXPECT_NEAR(FilledRight(), x, 1e-3) << factor;
        EXPECT_FALSE(bar->preFilledRectTransform->gameObject()->activeSelf());
    }
}

TEST_F(FillBarTest, ThePrefillRunsAheadThenTheFillCatchesUp) {
    bar->Fill(0.2f, true);
    std::vector<float> updates;
    int done = 0;
    bar->Fill(
        0.7f, false, [&done] { ++done; }, [&updates](float value) { updates.push_back(value); });
    // 0.2 lies at x = 104 and 0.7 at x = 339, 235 units apart. The pre-fill takes 0.5 s, the pause
    // lasts until 1.0 s and the fill runs until 2.0 s. With steps of 0.1 s the checks fall at 0.3
    // s, 0.6 s, 1.1 s and 2.1 s.
    const float xs = bar->PositionOf(0.2f), xe = bar->PositionOf(0.7f);
    // Pre-fill: 235 units at 470 per second.
    Step(3);
    EXPECT_NEAR(PrefilledLeft(), xs, 1e-3);
    // After 0.3 s of 0.5 s the pre-fill covers 0.6 of the way, about 141 units.
    EXPECT_NEAR(PrefilledWidth(), (xe - xs) * 0.6f, 0.5f);
    EXPECT_NEAR(FilledRight(), xs, 1e-3);
    // Updates report the fill itself, so none arrive during the pre-fill.
    EXPECT_TRUE(updates.empty());
    Step(3);  // past the pre-fill's end, inside the pause
    EXPECT_NEAR(PrefilledWidth(), xe - xs, 1e-3);
    EXPECT_NEAR(FilledRight(), xs, 1e-3);
    Step(5);  // 0.1 s into the fill's 1 s
    EXPECT_GT(FilledRight(), xs);
    EXPECT_LT(FilledRight(), xe);
    // During the fill the pre-filled part gives way: its left edge follows the right edge of the
    // filled part, so the two neither overlap nor leave a gap.
    EXPECT_NEAR(PrefilledLeft(), FilledRight(), 1e-3);
    EXPECT_FALSE(updates.empty());
    Step(10);
    EXPECT_NEAR(FilledRight(), xe, 1e-3);
    EXPECT_NEAR(bar->CurrentFactor(), 0.7f, 1e-5);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(updates.back(), 0.7f, 1e-5);
}

TEST_F(FillBarTest, ASecondFillFinishesTheFirstThenStartsFromThere) {
    int first = 0;
    bar->Fill(0.5f, false, [&first] { ++first; });
    // 0.2 s in, the first fill is still in its pre-fill. The second call jumps it to its target
    // and runs its callback before its own move begins, so a caller's callback is not lost.
    Step(2);
    bar->Fill(0.25f, false, nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(bar->CurrentFactor(), 0.5f, 1e-5);
    // 4 s, far more than this move needs. Going from 0.5 down to 0.25 also shows that Fill accepts
    // a lower target.
    Step(40);
    EXPECT_NEAR(bar->CurrentFactor(), 0.25f, 1e-5);
}

TEST_F(FillBarTest, UnfillingSkipsThePrefill) {
    bar->Fill(1, true);
    int done = 0;
    bar->UnFillAll([&done] { ++done; });
    EXPECT_FALSE(bar->preFilledRectTransform->gameObject()->activeSelf());
    Step(5);  // 470 units at 470 per second: halfway
    EXPECT_NEAR(bar->CurrentFactor(), 0.5f, 0.02f);
    // Brings the total to 1.1 s, just past the 1 s that the whole way takes.
    Step(6);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(FilledRight(), 10, 1e-3);
}

TEST_F(FillBarTest, ASpeedOfZeroOrLessMovesAtOnceWithAnError) {
    for (float speed : {0.0f, -5.0f}) {
        int done = 0;
        // The third argument is the bad speed. The callback has run and the factor is reached when
        // the call returns, with no step in between.
        bar->SetAmount(0.5f, 100, speed, false, false, [&done] { ++done; });
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(bar->CurrentFactor(), 0.5f, 1e-5);
        // Back to empty with valid speeds, so that the second round has a way to go and adds just
        // its own error.
        bar->SetAmount(0, 1, 1, true, false);
    }
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    ClearLogs();
}

TEST_F(FillBarTest, TheMoveDiesWithTheBar) {
    int done = 0;
    bar->Fill(1, false, [&done] { ++done; });
    Step(1);
    Engine::DestroyImmediate(bar->gameObject());
    // Long enough for the whole fill to have ended. The callback stays uncalled, as a move cut off
    // by destruction does not count as finished.
    Step(40);
    EXPECT_EQ(done, 0);
}

class VerticalLayoutTest : public Testing::UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        GameObject* go = Element("Layout");
        Testing::RectOf(go)->SetSizeDelta({500, 0});
        layout = go->AddComponent<CustomVerticalLayout>();
        // The last two values are the top and bottom padding: 20 above the first item and 5 below
        // the last.
        layout->padding = {0, 0, 20, 5};
        go->SetActive(true);
    }
    Engine::UI::RectTransform* Item(float width, float height, glm::vec2 pivot = {0.5f, 0.5f}) {
        GameObject* go = Testing::CreateUiObject("Item");
        Testing::RectOf(go)->SetSizeDelta({width, height});
        Testing::RectOf(go)->SetPivot(pivot);
        return Testing::RectOf(go);
    }
    CustomVerticalLayout* layout = nullptr;
};

TEST_F(VerticalLayoutTest, ItemsStackFromTheTopCentredAndSizeTheLayout) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> sizes;
        std::vector<bool> active;
        std::vector<glm::vec2> positions;
        float size;
    };
    // Positions are those of the pivot, measured from the layout's top left corner, so y is
    // negative. The first centre lies at 20 + 50 = 70 and the second at 20 + 100 + 10 + 50 = 180,
    // with the layout's own spacing of 10. Without items the two paddings alone leave 25.
    const Case cases[] = {
        {"two items", {{100, 100}, {200, 100}}, {true, true}, {{250, -70}, {250, -180}}, 20 + 100 + 10 + 100 + 5},
        {"an inactive middle item leaves no gap",
         {{100, 100}, {50, 50}, {100, 100}},
         {true, false, true},
         {{250, -70}, {0, 0}, {250, -180}},
         20 + 100 + 10 + 100 + 5},
        {"nothing", {}, {}, {}, 25},
    };
    for (const Case& c : cases) {
        std::vector<Engine::Ref<Engine::UI::RectTransform>> items;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            items.emplace_back(Item(c.sizes[i].x, c.sizes[i].y));
            items.back()->gameObject()->SetActive(c.active[i]);
        }
        layout->SetItemsToLayout(items);
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_NEAR(items[i]->anchoredPosition().x, c.positions[i].x, 1e-3) << c.name << " " << i;
            EXPECT_NEAR(items[i]->anchoredPosition().y, c.positions[i].y, 1e-3) << c.name << " " << i;
            // This holds for the inactive item too: it is anchored and taken under the layout,
            // though it gets no slot and stays at (0, 0).
            EXPECT_EQ(items[i]->anchorMin(), glm::vec2(0, 1));
            EXPECT_EQ(items[i]->transform()->parent(), layout->transform());
        }
        EXPECT_NEAR(Testing::RectOf(layout->gameObject())->rect().height, c.size, 1e-3) << c.name;
    }
}

TEST_F(VerticalLayoutTest, APivotShiftsTheItemWithinItsSlot) {
    // With the pivot in the top left corner the same centred slot reads as x = 250 - 50 = 200 and
    // y = -20.
    Engine::UI::RectTransform* item = Item(100, 100, {0, 1});
    layout->AddItemToLayout(item, true);
    EXPECT_NEAR(item->anchoredPosition().x, 200, 1e-3);
    EXPECT_NEAR(item->anchoredPosition().y, -20, 1e-3);
    layout->RemoveItemFromLayout(item, true);
    EXPECT_TRUE(layout->Childs().empty());
    EXPECT_NEAR(Testing::RectOf(layout->gameObject())->rect().height, 25, 1e-3);
}

TEST_F(VerticalLayoutTest, AMovedRelayoutRestartsFromWhereTheItemsAre) {
    Engine::UI::RectTransform* first = Item(100, 100);
    Engine::UI::RectTransform* second = Item(100, 100);
    layout->SetItemsToLayout({first, second});
    // Swap them with a 1 s move.
    layout->SetItemsToLayout({second, first}, Timing(1));
    // With a timing the items do not jump: right after the call the second one is still in its old
    // slot.
    EXPECT_NEAR(second->anchoredPosition().y, -180, 1e-3);
    Step(5);
    // Half of the way from -180 to -70.
    EXPECT_NEAR(second->anchoredPosition().y, -125, 0.5f);
    // Swap back mid-move: from the current places.
    layout->SetItemsToLayout({first, second}, Timing(1));
    Step(5);
    // Halfway from -125 to -180 is -152.5. A move that restarted from the slot at -70 would be at
    // -125 here.
    EXPECT_NEAR(second->anchoredPosition().y, (-125 - 180) / 2.0f, 0.5f);
    Step(6);
    EXPECT_NEAR(second->anchoredPosition().y, -180, 1e-3);
    EXPECT_NEAR(first->anchoredPosition().y, -70, 1e-3);
}

}  // namespace
