// Filter views: the list opens and closes from the filter button, is made
// once and reused, highlights the current filter, and choosing a filter
// reports the change only when there is one.
#include "ui/widgets/filter_view.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/object/game_object.hpp"
#include "platform/ui/button.hpp"
#include "ui_test_support.hpp"

namespace Testing {

// All is the value handed to Initialize as the all item; it has no name in the fixture's list, yet
// it gets an entry of its own.
enum class Kind { All = 0, Weapon = 1, Food = 2 };

// A plain class with Kind fixed, so that AddComponent has a concrete component type to create.
class KindFilterView : public UI::FilterView<Kind> {};

namespace {

using Engine::GameObject;

class FilterViewTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        GameObject* buttonSource = Element("Entry");
        entryTemplate = buttonSource->AddComponent<UI::DropdownButton>();
        entryTemplate->selectButton = buttonSource->AddComponent<Engine::UI::Button>();
        entryTemplate->backImage = buttonSource->AddComponent<Engine::UI::Image>();
        entryTemplate->text = CreateUiObject("Label", buttonSource->transform())->AddComponent<Engine::UI::Text>();
        entryTemplate->selectedTextColor = Engine::Color::red();
        entryTemplate->deselectedTextColor = Engine::Color::blue();

        GameObject* go = Element("Filter");
        view = go->AddComponent<KindFilterView>();
        view->filterButton = go->AddComponent<Engine::UI::Button>();
        view->filterText = CreateUiObject("Text", go->transform())->AddComponent<Engine::UI::Text>();
        view->arrowImage = CreateUiObject("Arrow", go->transform())->AddComponent<Engine::UI::Image>();
        view->filtersRoot = CreateUiObject("List", go->transform());
        // The list starts closed, so the first press opens it and the next one closes it.
        view->filtersRoot->SetActive(false);
        view->dropdownButtonTemplate = entryTemplate;
        // Two names make three entries: the all item comes first at index 0, then Weapons at 1 and
        // Food at 2.
        view->Initialize({{Kind::Weapon, "Weapons"}, {Kind::Food, "Food"}}, Kind::All);
        go->SetActive(true);
        // The handler receives the new filter first and the previous one second. The subscription
        // is kept in a field so that it lasts beyond SetUp.
        subscription =
            view->OnFilterSelected.Subscribe([this](Kind now, Kind before) { changes.emplace_back(now, before); });
    }
    void ClickFilter() { view->filterButton->Press(); }
    // The index is a position in the list and is not range-checked here; the tests open the list
    // with ClickFilter before they choose.
    void Choose(std::size_t index) { view->DropdownButtons()[index]->selectButton->Press(); }
    bool ListOpen() const { return view->filtersRoot->activeSelf(); }
    // Alpha 1 marks the current entry and 0 the others, so one comparison covers the whole
    // highlight: {0, 0, 1} means that only the third entry is lit.
    std::vector<float> BackAlphas() const {
        std::vector<float> alphas;
        for (const auto& button : view->DropdownButtons()) alphas.push_back(button->backImage->color().a);
        return alphas;
    }

    UI::DropdownButton* entryTemplate = nullptr;
    KindFilterView* view = nullptr;
    std::vector<std::pair<Kind, Kind>> changes;
    Engine::Subscription subscription;
};

TEST_F(FilterViewTest, TheListOpensAndClosesFromTheFilterButton) {
    EXPECT_EQ(view->filterText->text(), "ALL");
    ClickFilter();
    EXPECT_TRUE(ListOpen());
    // The all item counts as no filter, so nothing is selected although the view has a current
    // value.
    EXPECT_FALSE(view->IsFilterSelected());
    // A wrong size has to stop the test here, because the next lines index into the list.
    ASSERT_EQ(view->DropdownButtons().size(), 3u);
    EXPECT_EQ(view->DropdownButtons()[0]->text->text(), "ALL");
    EXPECT_EQ(view->DropdownButtons()[1]->text->text(), "Weapons");
    EXPECT_EQ(BackAlphas(), (std::vector<float>{1, 0, 0}));
    ClickFilter();
    EXPECT_FALSE(ListOpen());
    EXPECT_TRUE(changes.empty());
}

TEST_F(FilterViewTest, ChoosingReportsOnlyAChangeAndTheListIsReused) {
    ClickFilter();
    Choose(2);
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(view->filterText->text(), "Food");
    EXPECT_EQ(changes, (std::vector<std::pair<Kind, Kind>>{{Kind::Food, Kind::All}}));

    ClickFilter();
    // Still three: entries made again beside the old ones would give six.
    EXPECT_EQ(view->DropdownButtons().size(), 3u);
    EXPECT_EQ(BackAlphas(), (std::vector<float>{0, 0, 1}));
    EXPECT_EQ(view->DropdownButtons()[2]->text->color(), Engine::Color::red());
    Choose(2);  // already current: only closes
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_FALSE(ListOpen());

    ClickFilter();
    Choose(0);
    EXPECT_EQ(view->filterText->text(), "ALL");
    // Going back to the all item is a change too, reported with Food as the previous value.
    EXPECT_EQ(changes.back(), (std::pair<Kind, Kind>{Kind::All, Kind::Food}));
}

TEST_F(FilterViewTest, NamesHoldingTheAllItemsValueKeepTheAllEntry) {
    // SetUp has already initialised the view, so this replaces its names. The pair for Kind::All
    // clashes with the all item: it costs one logged error, "Everything" is dropped, and two
    // entries remain, ALL and Weapons.
    view->Initialize({{Kind::All, "Everything"}, {Kind::Weapon, "Weapons"}}, Kind::All);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    ClearLogs();
    ClickFilter();
    ASSERT_EQ(view->DropdownButtons().size(), 2u);
    EXPECT_EQ(view->DropdownButtons()[0]->text->text(), "ALL");
}

TEST_F(FilterViewTest, ADisabledViewIgnoresItsButton) {
    // Only the view is disabled. The button is still pressed, so it is the view that has to ignore
    // the press.
    view->SetEnabled(false);
    ClickFilter();
    EXPECT_FALSE(ListOpen());
}

}  // namespace
}  // namespace Testing
