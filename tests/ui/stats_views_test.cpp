// Stat rows: a group lays out one row per pair of every stat info, in
// order; the stand-alone stats panel sizes itself to its rows and closes on
// the next press, wherever it lands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"
#include "ui/model/stat_info.hpp"
#include "ui/stats/stats_group.hpp"
#include "ui/stats/stats_popup.hpp"
#include "ui_test_support.hpp"

namespace Testing {

// The popup is a template over the item it describes; this item simply carries its finished stat
// list.
struct StatsItem {
    UI::StatInfos stats;
};

class TestStatsPopup : public UI::StatsPopup<StatsItem> {
protected:
    UI::StatInfos GetStats(const StatsItem& item) const override { return item.stats; }
};

namespace {

using Engine::GameObject;

// A heal source with its own rows.
class ThreeRows : public UI::IStatInfo {
public:
    // One info can give several rows, so the number of infos and the number of rows differ.
    std::vector<Row> GetStatInfo() const override { return {{"Heal", "30 hp"}, {"Bleeding", "stops"}, {"Time", "2s"}}; }
};

class StatsViewsTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        GameObject* row = Element("Row");
        rowTemplate = row->AddComponent<UI::StatsUiItem>();
        rowTemplate->statNameText = CreateUiObject("Name", row->transform())->AddComponent<Engine::UI::Text>();
        rowTemplate->statValueText = CreateUiObject("Value", row->transform())->AddComponent<Engine::UI::Text>();
        // The popup tests count on this height of 40 for each row.
        RectOf(row)->SetSizeDelta({300, 40});
        row->SetActive(true);  // as a template in content, active
        // Two infos make four rows: three from ThreeRows, then one from the plain StatInfo.
        stats = {std::make_shared<ThreeRows>(), std::make_shared<UI::StatInfo>("Damage", "12")};
    }
    // Flattens each row to "name=value", so one comparison covers the texts, their pairing and
    // their order.
    static std::vector<std::string> Rows(const std::vector<Engine::Ref<UI::StatsUiItem>>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row->statNameText->text() + "=" + row->statValueText->text());
        return out;
    }

    UI::StatsUiItem* rowTemplate = nullptr;
    UI::StatInfos stats;
};

TEST_F(StatsViewsTest, AGroupMakesOneRowPerPairInOrder) {
    GameObject* groupObject = CreateUiObject("Group");
    auto* group = groupObject->AddComponent<UI::StatsGroup>();
    group->statsUiItemTemplate = rowTemplate;
    group->statsParent = groupObject->transform();
    group->Initialize(stats);
    EXPECT_EQ(Rows(group->CreatedStats()),
              (std::vector<std::string>{"Heal=30 hp", "Bleeding=stops", "Time=2s", "Damage=12"}));
    for (const auto& row : group->CreatedStats()) EXPECT_EQ(row->transform()->parent(), groupObject->transform());
}

class StatsPopupTest : public StatsViewsTest {
protected:
    void SetUp() override {
        StatsViewsTest::SetUp();
        Core::UpdateManager::Instance();
        GameObject* panel = CreateUiObject("Panel");
        // The height of 999 matches no expected result, so a popup that never resized itself would
        // be noticed. The width of 400 has to stay.
        RectOf(panel)->SetSizeDelta({400, 999});
        GameObject* rows = CreateUiObject("Rows", panel->transform());
        auto* layout = rows->AddComponent<Engine::UI::VerticalLayoutGroup>();
        // The layout leaves each row at its own height, and the fitter below then sizes the
        // container to their sum.
        layout->childControlHeight = false;
        rows->AddComponent<Engine::UI::ContentSizeFitter>()->verticalFit = Engine::UI::FitMode::PreferredSize;
        popup = panel->AddComponent<TestStatsPopup>();
        popup->mainItemRectTransform = RectOf(panel);
        popup->statsParentRectTransform = RectOf(rows);
        popup->weaponStatsUiItemTemplate = rowTemplate;
        popup->topOffsetFromStats = 20;
        popup->bottomOffsetFromStats = 30;
    }
    TestStatsPopup* popup = nullptr;
};

TEST_F(StatsPopupTest, ThePanelTakesTheRowsHeightPlusItsOffsets) {
    StatsItem item{stats};
    popup->Show(&item);
    EXPECT_EQ(popup->statsParentRectTransform->transform()->childCount(), 4);
    // Four rows of 40 make 160, and the offsets of 20 above and 30 below bring the panel to 210.
    EXPECT_NEAR(popup->mainItemRectTransform->rect().height, 4 * 40 + 50, 1e-3);
    EXPECT_NEAR(popup->mainItemRectTransform->rect().width, 400, 1e-3);
}

TEST_F(StatsPopupTest, AnEmptyListLeavesOnlyTheOffsets) {
    // With no infos there are no rows, so the height is just 20 + 30 = 50.
    StatsItem item{};
    popup->Show(&item);
    EXPECT_NEAR(popup->mainItemRectTransform->rect().height, 50, 1e-3);
}

TEST_F(StatsPopupTest, TheNextPressAnywhereClosesIt) {
    StatsItem item{stats};
    popup->Show(&item);
    // The popup gets a frame to start following touches before the press is injected.
    Step(1);
    EXPECT_TRUE(popup->IsFollowingTouches());
    // Closing destroys the popup and leaves the raw pointer dangling. The Ref can still be tested
    // afterwards and turns false.
    Engine::Ref<TestStatsPopup> alive(popup);
    Engine::InputInjection::Tap({5, 5});
    Step(2);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace Testing
