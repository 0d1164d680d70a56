// Item info popups: the pointer rules (hold, click, drag against the
// thresholds, sliding off a clicked item), the topmost-hit rule, content
// without a template or of an unknown item key, and how the default popup
// fills its layout.
#include <gtest/gtest.h>

#include <memory>

#include "core/input/touch_manager.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "inventory/model/general_backpack_items_ui_data.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "ui/model/info_popup_settings.hpp"
#include "ui/model/stat_info.hpp"
#include "ui/popups/items_info_popup.hpp"
#include "ui/popups/items_info_popup_manager.hpp"
#include "ui/popups/showing_item_info_popup_ui_item.hpp"

namespace Testing {

// Gives back whatever the test puts in info, so the press rules can be tried without an item store
// behind the content.
class TestPopupUser : public UI::BaseShowingItemInfoPopupUiItem {
public:
    std::shared_ptr<const UI::IPopupInfo> info;
    std::shared_ptr<const UI::IPopupInfo> PopupInfo() const override { return info; }
};

namespace {

using Engine::GameObject;
using Engine::InputInjection;
using UI::ItemsInfoPopupManager;
using UI::ShowType;

// A screen with one hold item and one click item. The tests inject pointer events, step the frames
// and then read the manager's static state through ShownName, Popup and CurrentUser.
class InfoPopupsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        canvas = CreateScreenCanvas(1080, 1920);
        GameObject* events = GameObject::Create("EventSystem");
        auto* eventSystem = events->AddComponent<Engine::UI::EventSystem>();
        events->AddComponent<Core::TouchManager>()->mainEventSystem = eventSystem;
        Core::UpdateManager::Instance();
        ItemsInfoPopupManager::Initialize();

        GameObject* popupObject = CreateUiObject("Popup");
        // The template is inactive before its popup component is added, so it does not count as a
        // popup on screen.
        popupObject->SetActive(false);
        // Anchors from 0 to 1 stretch the popup over its whole parent, while the panel inside
        // keeps a fixed 400 x 300. The panel is the part whose placement is checked.
        RectOf(popupObject)->SetAnchorMin({0, 0});
        RectOf(popupObject)->SetAnchorMax({1, 1});
        popupTemplate = popupObject->AddComponent<UI::DefaultItemInfoPopup>();
        popupTemplate->mainRectTransform = RectOf(popupObject);
        GameObject* panel = CreateUiObject("Panel", popupObject->transform());
        RectOf(panel)->SetSizeDelta({400, 300});
        popupTemplate->popupRectTransform = RectOf(panel);
        popupTemplate->itemName = CreateUiObject("Name", panel->transform())->AddComponent<Engine::UI::Text>();
        popupTemplate->description = CreateUiObject("Text", panel->transform())->AddComponent<Engine::UI::Text>();
        GameObject* back = CreateUiObject("Back", panel->transform());
        popupTemplate->descriptionTextBack = back->AddComponent<Engine::UI::Image>();
        popupTemplate->groupsParent = panel->transform();
        // The group template has no parent of its own. A popup with stats makes its group from it
        // and reports that one through CreatedStatsGroup.
        GameObject* group = CreateUiObject("Stats");
        group->SetActive(false);
        popupTemplate->statsGroupTemplate = group->AddComponent<UI::StatsGroup>();

        auto* settings = Inventory::GeneralBackpackItemsUiData::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with items
        // that were not made.
        ASSERT_NE(settings, nullptr);
        // The waits in the tests are chosen around this 0.3 s. Change it and their sums no longer
        // fall on the intended side.
        settings->timeToShowPopUpOnLongTouch = 0.3f;
        settings->defaultItemInfoPopupTemplate = popupObject;

        // Its centre is at (540, 960) on the screen and it is 100 wide, so moves of 15 and 30
        // pixels from the centre stay on it and the distance alone decides.
        holdItem = Item("Hold", {0, 0}, {100, 100}, ShowType::Hold);
        // Half its width is 10 pixels, so a move of 15 leaves it while still below the drag
        // threshold.
        clickItem = Item("Click", {0, 400}, {20, 20}, ShowType::Click);
        // The sizes and positions above have to be laid out before Centre reads a position or a
        // press looks for a hit.
        Engine::UI::Canvas::ForceUpdateCanvases();
    }

    TestPopupUser* Item(const char* name, glm::vec2 position, glm::vec2 size, ShowType type) {
        GameObject* go = CreateUiObject(name, canvas->transform());
        RectOf(go)->SetSizeDelta(size);
        RectOf(go)->SetAnchoredPosition(position);
        // The image is what a pointer can hit; the cover in the topmost-hit test takes presses in
        // the same way.
        go->AddComponent<Engine::UI::Image>();
        auto* user = go->AddComponent<TestPopupUser>();
        user->showType = type;
        user->spawnPopUpPoint = RectOf(go);
        auto info = std::make_shared<UI::PopupInfo>();
        // The content carries the object's name, so ShownName also tells which item opened the
        // popup.
        info->name = name;
        user->info = info;
        return user;
    }
    // The position goes to the injected pointer as it is, so world units and screen pixels must
    // agree on this canvas.
    static glm::vec2 Centre(const TestPopupUser* user) { return glm::vec2(user->spawnPopUpPoint->position()); }
    // Runs time in frames of 0.05 s: the default is one frame, and 0.5 is ten.
    void Step(double seconds = 0.05) { StepSeconds(seconds, 0.05f); }
    // The step lets the press be handled and already counts 0.05 s towards the hold time.
    void Press(glm::vec2 at) {
        InputInjection::PointerDown(at);
        Step();
    }
    void Release(glm::vec2 at) {
        InputInjection::PointerUp(at);
        Step();
    }
    // Press and release fall in separate frames, so code that looks once a frame sees both.
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    // An empty string means no popup or a popup without content. Tests that need to tell these
    // apart check Popup() itself.
    static std::string ShownName() {
        UI::BaseInfoPopup* popup = ItemsInfoPopupManager::Popup();
        return popup != nullptr && popup->Info() != nullptr ? popup->Info()->Name() : "";
    }

    GameObject* canvas = nullptr;
    UI::DefaultItemInfoPopup* popupTemplate = nullptr;
    TestPopupUser* holdItem = nullptr;
    TestPopupUser* clickItem = nullptr;
};

TEST_F(InfoPopupsTest, AHoldShowsThePopupAfterTheHoldTimeUntilRelease) {
    const glm::vec2 at = Centre(holdItem);
    Press(at);
    // With the frame inside Press this makes 0.05 + 0.15 = 0.20 s, still short of 0.3.
    Step(0.15);
    EXPECT_EQ(ShownName(), "");
    // Now 0.40 s have passed, so the hold time is over while the pointer is still down.
    Step(0.2);
    EXPECT_EQ(ShownName(), "Hold");
    EXPECT_TRUE(holdItem->IsPopupShown());
    Release(at);
    EXPECT_EQ(ShownName(), "");
    EXPECT_FALSE(holdItem->IsPopupShown());
}

TEST_F(InfoPopupsTest, AShortHoldShowsNothing) {
    const glm::vec2 at = Centre(holdItem);
    Press(at);
    Step(0.1);
    Release(at);
    // The press lasted about 0.15 s before the release. The further second would open the popup if
    // the hold time kept running after it.
    Step(1.0);
    EXPECT_EQ(ShownName(), "");
}

TEST_F(InfoPopupsTest, MovingPastTheThresholdCancelsAHold) {
    struct Case {
        float move;  // pixels, along x on a 1080-wide screen
        bool cancelled;
    };
    // (15 / 1080)^2 = 0.00019 stays; (30 / 1080)^2 = 0.00077 cancels.
    for (const Case& c : {Case{15, false}, Case{30, true}}) {
        const glm::vec2 at = Centre(holdItem);
        Press(at);
        InputInjection::PointerMove(at + glm::vec2{c.move, 0});
        // Long enough for the hold time to pass, so an empty name here means that the move
        // cancelled the hold and not that it was too early.
        Step(0.5);
        EXPECT_EQ(ShownName(), c.cancelled ? "" : "Hold") << c.move;
        // Ends the press where the pointer now is, so the next round starts with nothing held and
        // nothing shown.
        Release(at + glm::vec2{c.move, 0});
    }
    // A shown hold popup closes on such a move too.
    const glm::vec2 at = Centre(holdItem);
    // This time the popup is open before the pointer moves, where the loop above moved during the
    // wait.
    Press(at);
    Step(0.5);
    ASSERT_EQ(ShownName(), "Hold");
    InputInjection::PointerMove(at + glm::vec2{30, 0});
    Step();
    EXPECT_EQ(ShownName(), "");
}

TEST_F(InfoPopupsTest, AClickTogglesThePopupOnReleaseAndAPressElsewhereHidesIt) {
    const glm::vec2 at = Centre(clickItem);
    Press(at);
    EXPECT_EQ(ShownName(), "");
    // The press already makes the item the current user, although its popup waits for the release.
    EXPECT_EQ(ItemsInfoPopupManager::CurrentUser(), clickItem);
    Release(at);
    EXPECT_EQ(ShownName(), "Click");
    // A second full tap on the same item closes its popup, and a third opens it again.
    Tap(at);
    EXPECT_EQ(ShownName(), "");
    Tap(at);
    EXPECT_EQ(ShownName(), "Click");
    // This point is on neither item. The popup goes on the press itself, with no release needed.
    Press({100, 100});
    EXPECT_EQ(ShownName(), "");
    EXPECT_FALSE(clickItem->IsPopupShown());
}

TEST_F(InfoPopupsTest, SlidingOffAClickedItemCancelsBelowTheThreshold) {
    const glm::vec2 at = Centre(clickItem);
    Press(at);
    InputInjection::PointerMove(at + glm::vec2{15, 0});  // off the 20-wide item, d = 0.00019
    Step();
    // The release comes at the new place. A move of 15 pixels did not cancel the hold item, so
    // here it is leaving the item that cancels.
    Release(at + glm::vec2{15, 0});
    EXPECT_EQ(ShownName(), "");
}

TEST_F(InfoPopupsTest, OnlyTheTopmostHitThatWantsAPopupShowsOne) {
    // The item is still hit and held past the hold time, but it declines to show a popup.
    holdItem->shouldShowPopup = false;
    Press(Centre(holdItem));
    Step(0.5);
    EXPECT_EQ(ShownName(), "");
    // Ends the first press, so that the tap below is a new one.
    Release(Centre(holdItem));

    // A cover drawn over the click item takes the press.
    GameObject* cover = CreateUiObject("Cover", canvas->transform());
    RectOf(cover)->SetSizeDelta({1080, 1920});
    cover->AddComponent<Engine::UI::Image>();
    Tap(Centre(clickItem));
    EXPECT_EQ(ShownName(), "");
}

TEST_F(InfoPopupsTest, ContentWithoutATemplateOpensNothingAndLeavesTheUserUnmarked) {
    // Changes the shared settings object; SetUp sets the template again for the next test.
    Inventory::GeneralBackpackItemsUiData::Instance()->defaultItemInfoPopupTemplate = nullptr;
    Tap(Centre(clickItem));
    EXPECT_EQ(ItemsInfoPopupManager::Popup(), nullptr);
    // An item marked as shown without a popup would treat its next tap as a hide.
    EXPECT_FALSE(clickItem->IsPopupShown());
}

TEST_F(InfoPopupsTest, AKeyNamingNoItemOpensNoPopupAndLogsOnce) {
    // This user looks its content up by item key, unlike TestPopupUser, which is handed it.
    auto* view = clickItem->gameObject()->AddComponent<UI::ShowingItemInfoPopupUiItem>();
    view->showType = ShowType::Click;
    view->spawnPopUpPoint = clickItem->spawnPopUpPoint;
    clickItem->SetEnabled(false);
    clickItem->shouldShowPopup = false;  // the view below answers instead
    view->SetKey("no_such_item");
    // Called directly, without a press, so that the result depends on the key alone.
    ItemsInfoPopupManager::ShowPopUp(view);
    EXPECT_EQ(ItemsInfoPopupManager::Popup(), nullptr);
    EXPECT_FALSE(view->IsPopupShown());
    EXPECT_EQ(CountLogsContaining("no_such_item"), 1);
    ClearLogs();
}

TEST_F(InfoPopupsTest, TheDefaultPopupFillsOnlyWhatTheContentHas) {
    auto bare = std::make_shared<UI::PopupInfo>();
    bare->name = "Nail";
    // Goes straight to the manager with content, spawn point, pointer position and parent, so no
    // press or hold time is involved.
    UI::BaseInfoPopup* popup = ItemsInfoPopupManager::ShowItemInfoPopup(bare, holdItem->spawnPopUpPoint.Get(),
                                                                        {540, 960}, canvas->transform());
    // The manager returns the base type, while the text fields belong to the default popup. The
    // cast also checks which template was used.
    auto* filled = dynamic_cast<UI::DefaultItemInfoPopup*>(popup);
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->itemName->text(), "Nail");
    EXPECT_TRUE(filled->IsDescriptionDisabled());
    EXPECT_FALSE(filled->descriptionTextBack->gameObject()->activeSelf());
    EXPECT_EQ(filled->CreatedStatsGroup(), nullptr);
    // Closes the bare popup first, so that the richer content starts from a new show.
    popup->Hide();

    auto rich = std::make_shared<UI::PopupInfo>();
    rich->name = "Axe";
    rich->description = "Chops.";
    // One stat is enough to make the popup build a stats group; the bare content above has none.
    rich->stats = std::make_shared<UI::StatInfos>(UI::StatInfos{std::make_shared<UI::StatInfo>("Damage", "12")});
    popup = ItemsInfoPopupManager::ShowItemInfoPopup(rich, holdItem->spawnPopUpPoint.Get(), {540, 960},
                                                     canvas->transform());
    filled = dynamic_cast<UI::DefaultItemInfoPopup*>(popup);
    ASSERT_NE(filled, nullptr);
    EXPECT_FALSE(filled->IsDescriptionDisabled());
    EXPECT_EQ(filled->description->text(), "Chops.");
    EXPECT_TRUE(filled->descriptionTextBack->gameObject()->activeSelf());
    EXPECT_TRUE(filled->descriptionTextBack->enabled());
    ASSERT_NE(filled->CreatedStatsGroup(), nullptr);
    // Shown again, it replaces the groups of its last show.
    Engine::Ref<UI::StatsGroup> first(filled->CreatedStatsGroup());
    // Called on the open popup itself with the same content, so a group that was kept would be
    // found again.
    filled->Show(rich, holdItem->spawnPopUpPoint.Get(), {540, 960});
    // The reference tests false once its object is destroyed. A raw pointer could not show this.
    EXPECT_FALSE(first);
    ASSERT_NE(filled->CreatedStatsGroup(), nullptr);
}

TEST_F(InfoPopupsTest, ThePanelIsPlacedAFrameAfterItShows) {
    Press(Centre(holdItem));
    Step(0.5);
    UI::BaseInfoPopup* popup = ItemsInfoPopupManager::Popup();
    ASSERT_NE(popup, nullptr);
    // One more frame after the popup has opened: its placement is not read before then.
    Step();
    EXPECT_EQ(popup->LastPlacement().side, UI::Side::Up);
    // The popup canvas's parent is scaled to 1080 x 1920 on this screen; the
    // panel stands on the item's top edge, moved by the bottom arrow's
    // offset (the sample settings leave the arrow room there).
    const glm::vec2 arrowOffset = UI::InfoPopupSettings::Instance()->bottomArrowInfo.popupOffset;
    EXPECT_NEAR(popup->popupRectTransform->anchoredPosition().x, 540 + arrowOffset.x, 1e-2);
    // The item is 100 high and centred at y 960, so its top edge is 960 + 50 = 1010 before the
    // arrow's offset.
    EXPECT_NEAR(popup->popupRectTransform->anchoredPosition().y, 960 + 50 + arrowOffset.y, 1e-2);
}

}  // namespace
}  // namespace Testing
