/*
 * Checks which UI objects the event system reports under a screen point, and in what order. Each
 * test builds canvases and images through the fixture's helpers, then asks HitsAt for the names at
 * a point, topmost first. The raw results of the latest query stay in the fixture, so a test can
 * also look at the sorting order a hit reports. The tests cover overlapping canvases, what keeps
 * an object from being hit, nested canvases, and a canvas added and removed while running.
 */
#include "platform/ui/event_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using namespace Engine;
using namespace Engine::UI;

// Two canvases over a 1000 x 1000 screen: a root canvas laid out at its
// own size (its rect covers the screen whatever its size).
class EventSystemTest : public Testing::PlatformTest {
protected:
    // The base set-up comes first, before any object is created. With the screen at 1000 and
    // canvases at 500, one canvas unit is two pixels: canvas = (screen - 500) / 2 on each axis.
    void SetUp() override {
        PlatformTest::SetUp();
        Screen::SetResolution(1000, 1000);
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    GameObject* MakeCanvas(const char* name, int sortingOrder, glm::vec2 size = {500, 500}) {
        GameObject* go = Testing::CreateUiObject(name);
        Testing::RectOf(go)->SetSizeDelta(size);
        go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return go;
    }
    // An image of the canvas's size units (centred at `center` in the canvas's space).
    Image* MakeImage(const char* name, GameObject* parent, glm::vec2 center, glm::vec2 size) {
        // Later calls with the same parent add later siblings, which lie on top, so the order of
        // calls in a test matters.
        GameObject* go = Testing::CreateUiObject(name, parent->transform());
        Testing::RectOf(go)->SetSizeDelta(size);
        Testing::RectOf(go)->SetAnchoredPosition(center);
        return go->AddComponent<Image>();
    }
    // Overwrites the shared results on each call, so read them before asking for another point.
    std::vector<std::string> HitsAt(glm::vec2 screen) {
        PointerEventData data;
        data.position = screen;
        system->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results) names.push_back(r.gameObject->name());
        return names;
    }

    EventSystem* system = nullptr;
    std::vector<RaycastResult> results;
};

TEST_F(EventSystemTest, HitsComeTopmostFirstBySortingOrderThenHierarchy) {
    GameObject* back = MakeCanvas("Back", 0);
    GameObject* front = MakeCanvas("Front", 5);
    MakeImage("BackPanel", back, {0, 0}, {500, 500});
    MakeImage("BackButton", back, {0, 0}, {100, 100});  // later in the hierarchy: on top of the panel
    // Spans -250 to 0 on both axes. The screen's centre falls exactly on its corner, which still
    // counts as a hit.
    MakeImage("FrontPopup", front, {-125, -125}, {250, 250});
    // The screen's centre (500, 500) is the canvases' origin.
    EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"FrontPopup", "BackButton", "BackPanel"}));
    // (100, 100) on the screen is (-200, -200) in the 500 x 500 canvases: the
    // popup covers the lower-left quarter.
    EXPECT_EQ(HitsAt({100, 100}), (std::vector<std::string>{"FrontPopup", "BackPanel"}));
    // Reads the hits of the latest query, the one at (100, 100), whose first entry is the popup.
    EXPECT_EQ(results[0].sortingOrder, 5);
    // (900, 100) is (200, -200) in the canvases: right of the popup, which ends at x = 0, and
    // outside the button, which reaches only 50 from the centre.
    EXPECT_EQ(HitsAt({900, 100}), (std::vector<std::string>{"BackPanel"}));
    // (249.5, 249.5) in the canvases, just inside the panel's edge at 250.
    EXPECT_EQ(HitsAt({999, 999}), (std::vector<std::string>{"BackPanel"}));
}

// All the images cover the same spot, so position never explains a miss; each is left out for its
// own reason, and one is expected to remain.
TEST_F(EventSystemTest, WhatIsNoRaycastTargetIsSkipped) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    Image* notTarget = MakeImage("NotTarget", canvas, {0, 0}, {100, 100});
    notTarget->raycastTarget = false;
    MakeImage("Disabled", canvas, {0, 0}, {100, 100})->SetEnabled(false);
    MakeImage("Inactive", canvas, {0, 0}, {100, 100})->gameObject()->SetActive(false);
    GameObject* group = Testing::CreateUiObject("Group", canvas->transform());
    // Set on the parent, yet it takes the images below it out of the hits.
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeImage("InGroup", group, {0, 0}, {100, 100});
    GameObject* inner = Testing::CreateUiObject("Inner", group->transform());
    // Cuts the chain of groups here, so the outer group's blocksRaycasts no longer reaches the
    // image beneath.
    inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    MakeImage("IgnoresParentGroup", inner, {0, 0}, {100, 100});
    // With order 9 its image would come first if a disabled canvas still counted.
    GameObject* off = MakeCanvas("Off", 9);
    off->GetComponent<Canvas>()->SetEnabled(false);
    MakeImage("OnDisabledCanvas", off, {0, 0}, {100, 100});
    Testing::CreateUiObject("NoCanvas")->AddComponent<Image>();
    EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"IgnoresParentGroup"}));
}

TEST_F(EventSystemTest, ANestedCanvasSortsByItsOwnOrderOnlyWhenItOverrides) {
    GameObject* root = MakeCanvas("Root", 1);
    GameObject* nested = Testing::CreateUiObject("Nested", root->transform());
    Testing::RectOf(nested)->SetSizeDelta({500, 500});
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    // Without overrideSorting this value must have no effect.
    nestedCanvas->sortingOrder = -5;
    MakeImage("InNested", nested, {0, 0}, {50, 50});
    MakeImage("InRoot", root, {0, 0}, {50, 50});
    EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"InRoot", "InNested"}));
    // The names would come in the same order if -5 were used, so it is the reported order, the
    // root's 1, that shows it was ignored.
    EXPECT_EQ(results[1].sortingOrder, 1);
    nestedCanvas->overrideSorting = true;
    nestedCanvas->sortingOrder = 7;
    EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"InNested", "InRoot"}));
}

// A canvas added at run time to a panel of a lower window lifts the panel,
// for the pointer, above a window opened over it; taking it away puts the
// panel back.
TEST_F(EventSystemTest, ACanvasAddedAtRunTimeLiftsAPanelAboveAnotherWindow) {
    GameObject* hud = MakeCanvas("Hud", 5);
    GameObject* panel = Testing::CreateUiObject("Panel", hud->transform());
    Testing::RectOf(panel)->SetSizeDelta({100, 100});
    panel->AddComponent<Image>();
    GameObject* window = MakeCanvas("Window", 30);
    MakeImage("Shade", window, {0, 0}, {500, 500});
    EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"Shade", "Panel"}));
    // Goes on the object that already holds the image, so the image now sorts with this canvas: 50
    // beats the window's 30, where the Hud's 5 did not.
    auto* lift = panel->AddComponent<Canvas>();
    lift->overrideSorting = true;
    lift->sortingOrder = 50;
    EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"Panel", "Shade"}));
    // Destroyed immediately, so the very next query must already see the panel back under the Hud.
    Engine::DestroyImmediate(lift);
    EXPECT_EQ(HitsAt({500, 500}), (std::vector<std::string>{"Shade", "Panel"}));
}

}  // namespace
