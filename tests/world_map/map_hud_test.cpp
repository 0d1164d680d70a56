// The map's fixed screen pieces: the timer and countdown texts, the drag of
// the map with its inertia and bounds, the HUD's next-horde view, the
// temporary-location window and the grid layout the location windows use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/extensions/time_convert_extensions.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/text.hpp"
#include "progression/tutorial_blackout_manager.hpp"
#include "ui/widgets/local_drag_controller.hpp"
#include "ui/windows/window_manager.hpp"
#include "world_map/map/camera_movement_ui_controller.hpp"
#include "world_map/map/map_windows.hpp"
#include "world_map/map/temp_location_info_window.hpp"
#include "world_map/map/time_limited_location_view.hpp"
#include "world_map/map/timer_view.hpp"

namespace {

using Engine::GameObject;
using FyrnCommon::Extensions::TimeConvert;
using WorldMap::LocationType;

// Checks the map's screen pieces one by one, from plain functions up to whole windows. The two
// time formatters are called directly with tables of seconds and expected texts. The drag tests
// inject pointer input, which passes through the event system and the drag surface to a controller
// that moves a virtual camera, and they read the camera's position back. The HUD,
// temporary-location window and grid tests build small object trees and look at the resulting
// texts, visibility and positions. In the drag and window fixtures the update manager is fetched
// before the objects under test are made.
TEST(MapTimerTextTest, TimerViewUnits) {
    struct Row {
        float seconds;
        TimeConvert units;
        std::string text;
    };
    const TimeConvert hoursMinutes = TimeConvert::Hours | TimeConvert::Minutes;
    // With hours and minutes asked for, anything under an hour drops to minutes and seconds: 3599
    // is 59 x 60 + 59. Units below the smallest one shown are cut, not rounded, so 3601 loses its
    // second and 299 in minutes alone gives 04m. Asked-for leading units stay even at zero, as in
    // 00h 04m 59s. 90061 is one day, one hour and 61 seconds, and the 61 seconds are dropped.
    const std::vector<Row> rows = {
        {3599, hoursMinutes, "59m 59s"},
        {3601, hoursMinutes, "01h 00m"},
        {3600, hoursMinutes, "01h 00m"},  // an hour left reads as an hour, not 00m 00s
        {3900, hoursMinutes, "01h 05m"},
        {299, hoursMinutes, "04m 59s"},
        {0, hoursMinutes, "00m 00s"},
        {299, TimeConvert::Hours | TimeConvert::Minutes | TimeConvert::Seconds, "00h 04m 59s"},
        {299, TimeConvert::Minutes, "04m"},
        {90061, TimeConvert::Days | TimeConvert::Hours, "01d 01h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(WorldMap::TimerView::FormatTime(row.seconds, row.units), row.text);
    }
}

TEST(MapTimerTextTest, TimeLimitedCountdownKeepsTwoParts) {
    // At most two parts, without zero padding, and zero parts are skipped: a day and 180 seconds
    // reads 1d 3m with no 0h. 5h 3m 7s loses its seconds as the third part. Fractions are cut, so
    // 20.9 gives 20s, and a negative time reads as 0s.
    const std::vector<std::pair<float, std::string>> rows = {
        {86400 + 180, "1d 3m"},        {59, "59s"},     {0, "0s"},      {-5, "0s"}, {2 * 86400 + 5 * 3600, "2d 5h"},
        {5 * 3600 + 180 + 7, "5h 3m"}, {200, "3m 20s"}, {20.9f, "20s"},
    };
    for (const auto& [seconds, text] : rows) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(WorldMap::TimeLimitedLocationView::FormatTimeLeft(seconds), text);
    }
}

// The drag surface on a screen canvas, the map's virtual camera and the
// controller over both, driven by pointer input through the event system.
class MapDragTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Core::UpdateManager::Instance();
        GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        GameObject* canvas = Testing::CreateScreenCanvas(1000, 1000);
        GameObject* area = Testing::CreateUiObject("DragArea", canvas->transform());
        Engine::UI::RectTransform* rect = Testing::RectOf(area);
        // Anchors from 0 to 1 with a zero size delta stretch the surface over the whole 1000 x
        // 1000 canvas, so the presses at (500, 500) land on it.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        area->AddComponent<Engine::UI::Image>();
        drag = area->AddComponent<Map::Ui::LocalDragController>();
        drag->rectTransform = Engine::Ref<Engine::UI::RectTransform>(rect);
        camera = GameObject::Create("MapCamera")->AddComponent<Engine::CameraRig::VirtualCamera>();
        camera->transform()->SetPosition({0, 30, 0});
        // Applied to the drag as a fraction of the screen: -40 pixels of 1000 is -0.04, times -100
        // is 4 units. The minus sign moves the camera against the finger, so the map seems to
        // follow it.
        settings.sensitivity = {-100, -100};
        // These are offsets from the camera's start position, not world bounds. Zero for both ends
        // of y pins the height at the starting 30.
        settings.minMaxOffset.minValue = {-20, 0, -20};
        settings.minMaxOffset.maxValue = {20, 0, 20};
        settings.inertiaDrag = 0.5f;
        // The controller works on plain pointers to scene objects and is owned by the fixture, so
        // the fixture decides when it goes.
        controller = std::make_unique<WorldMap::CameraMovementUiController>(drag, settings, camera);
        moves = controller->OnMove.Subscribe([this] { ++moved; });
        StepFrames(1);
    }
    // The subscription and the controller go before the platform teardown, because the controller
    // points at the drag surface and the camera.
    void TearDown() override {
        moves.Reset();
        controller.reset();
        PlatformTest::TearDown();
    }
    // Presses at the centre, moves by `by` screen pixels in `steps` frames
    // and lifts the finger.
    void Drag(glm::vec2 by, int steps) {
        glm::vec2 at(500, 500);
        Engine::InputInjection::PointerDown(at);
        // The press gets a frame of its own, so it is handled before the first move arrives.
        StepFrames(1);
        for (int i = 0; i < steps; ++i) {
            // The path is split evenly: -40 pixels in 4 steps is -10 a frame, worth 1 unit of
            // camera movement each.
            at += by / static_cast<float>(steps);
            Engine::InputInjection::PointerMove(at);
            StepFrames(1);
        }
        // The finger is lifted where the last move left it, so lifting adds no distance. The frame
        // after it lets the drag end be handled.
        Engine::InputInjection::PointerUp(at);
        StepFrames(1);
    }
    glm::vec3 Position() const { return camera->transform()->position(); }

    Map::Ui::LocalDragController* drag = nullptr;
    Engine::CameraRig::VirtualCamera* camera = nullptr;
    WorldMap::CameraMovementSettings settings;
    std::unique_ptr<WorldMap::CameraMovementUiController> controller;
    Engine::Subscription moves;
    int moved = 0;
};

TEST_F(MapDragTest, TheBoundsFollowTheStartPosition) {
    // Start position plus offset: 0 - 20 in x, 0 + 20 in z, and 30 + 0 in y.
    EXPECT_FLOAT_EQ(controller->MinMaxPosition().minValue.x, -20);
    EXPECT_FLOAT_EQ(controller->MinMaxPosition().maxValue.z, 20);
    EXPECT_FLOAT_EQ(controller->MinMaxPosition().minValue.y, 30);
}

TEST_F(MapDragTest, ADragMovesTheCameraAndItGlidesToAStop) {
    Drag({-40, 0}, 4);  // left by 4% of the screen: the camera goes right by 4
    EXPECT_GT(moved, 0);
    const float afterDrag = Position().x;
    // The drag is worth 4 units; the check asks only for more than 3, which leaves room for one
    // step.
    EXPECT_GT(afterDrag, 3.0f);
    EXPECT_NEAR(Position().y, 30, 1e-4) << "the height stays";
    EXPECT_TRUE(controller->IsDragEnded());
    StepFrames(10);
    const float gliding = Position().x;
    EXPECT_GT(gliding, afterDrag) << "the camera keeps moving in the drag's direction";
    // By now the glide must have ended with a delta of exactly zero, not one that merely keeps
    // shrinking; otherwise the position below would go on creeping.
    StepFrames(120);
    EXPECT_EQ(controller->LastDragDelta(), glm::vec2(0.0f));
    const float stopped = Position().x;
    StepFrames(10);
    EXPECT_FLOAT_EQ(Position().x, stopped) << "and stops";
}

TEST_F(MapDragTest, ADragAndItsInertiaStopAtTheBound) {
    // Without bounds this would be 40 units in x and -30 in z, so both axes are cut, to 20 and
    // -20.
    Drag({-400, 300}, 4);
    EXPECT_FLOAT_EQ(Position().x, 20);
    // The glide after the lift pushes the same way, and it has to respect the bounds as well.
    StepFrames(60);
    EXPECT_FLOAT_EQ(Position().x, 20);
    EXPECT_FLOAT_EQ(Position().z, -20);
}

TEST_F(MapDragTest, ANewDragStopsTheInertia) {
    Drag({-40, 0}, 4);
    // Pressed right after the lift, while the glide of the first drag is still running.
    Engine::InputInjection::PointerDown({500, 500});
    StepFrames(1);
    Engine::InputInjection::PointerMove({500, 520});  // past the drag threshold: a new drag starts
    StepFrames(1);
    EXPECT_FALSE(controller->IsDragEnded());
    // The new drag is purely vertical and so acts on z. Any further change in x could come only
    // from the old glide.
    const float held = Position().x;
    StepFrames(5);
    EXPECT_NEAR(Position().x, held, 1e-4) << "a held finger holds the map";
    Engine::InputInjection::PointerUp({500, 520});
    StepFrames(1);
}

TEST_F(MapDragTest, NothingMovesWhileSwitchedOff) {
    Drag({-40, 0}, 4);
    // Switched off in the middle of a glide, so this covers stopping a running glide as well as
    // refusing a new drag.
    controller->IsEnabled = false;
    const glm::vec3 before = Position();
    StepFrames(30);
    EXPECT_EQ(Position(), before) << "no inertia while off";
    Drag({-40, 0}, 4);
    EXPECT_EQ(Position(), before) << "no drag while off";
}

TEST_F(MapDragTest, TheInertiaWaitsWhileUpdatesAreLocked) {
    Drag({-40, 0}, 4);
    // The variable's address serves as the lock's key; its value plays no part.
    int lock = 0;
    Core::UpdateManager::Instance()->LockUpdate(&lock);
    // Read after the lock is taken, with the glide still pending, so any movement in the next ten
    // frames would show.
    const glm::vec3 before = Position();
    StepFrames(10);
    EXPECT_EQ(Position(), before);
    // Released with the same address while the variable is still in scope.
    Core::UpdateManager::Instance()->UnlockUpdate(&lock);
}

TEST_F(MapDragTest, DisposedItFollowsNothingAndSurvivesItsSurface) {
    // The fixture still destroys this controller in TearDown, so destruction after Dispose has to
    // work as well.
    controller->Dispose();
    Drag({-40, 0}, 4);
    EXPECT_EQ(moved, 0);
    EXPECT_NEAR(Position().x, 0, 1e-4);
    // A controller whose surface went first leaves cleanly.
    auto second = std::make_unique<WorldMap::CameraMovementUiController>(drag, settings, camera);
    // The second controller still points at this surface, and the frame that follows runs with the
    // surface gone. Its destructor then has to cope with that.
    Engine::DestroyImmediate(drag->gameObject());
    StepFrames(1);
    second.reset();
    StepFrames(1);
}

// The HUD's next-horde view and its character initializer.
class MapHudTest : public Testing::PlatformTest {
protected:
    // Counts disposals in an integer owned by the test, so the count can still be read after the
    // HUD has let go of the object. That integer has to outlive the initializer.
    struct Initializer : Engine::DI::IDisposable {
        explicit Initializer(int& disposed) : disposed(disposed) {}
        void Dispose() override { ++disposed; }
        int& disposed;
    };
};

TEST_F(MapHudTest, NextHordeViewOffsetClickAndDisposal) {
    GameObject* root = Testing::CreateUiObject("Hud");
    root->SetActive(false);
    auto* hud = root->AddComponent<WorldMap::MapHudWindow>();
    GameObject* horde = Testing::CreateUiObject("NextHorde", root->transform());
    // The y of -50 is the place the HUD remembers and measures later offsets from.
    Testing::RectOf(horde)->SetAnchoredPosition({10, -50});
    GameObject* label = Testing::CreateUiObject("Text", horde->transform());
    auto* view = horde->AddComponent<WorldMap::TimerView>();
    view->text = Engine::Ref<Engine::UI::Text>(label->AddComponent<Engine::UI::Text>());
    hud->nextHordeRect = Engine::Ref<Engine::UI::RectTransform>(Testing::RectOf(horde));
    hud->nextHordeView = Engine::Ref<WorldMap::TimerView>(view);
    // Activated only once the rect and the view are linked, so the HUD wakes up with both
    // references set.
    root->SetActive(true);
    int disposed = 0;
    // Ownership passes to the HUD; the test keeps only the counter.
    hud->SetCharacterInitializer(std::make_unique<Initializer>(disposed));
    hud->Show();
    StepFrames(1);

    // The offset is subtracted from the remembered -50, giving -80. The second call gives -55; if
    // offsets added up it would be -85.
    hud->SetNextHordeTimerHeightOffset(30);
    EXPECT_EQ(Testing::RectOf(horde)->anchoredPosition(), glm::vec2(10, -80));
    hud->SetNextHordeTimerHeightOffset(5);
    EXPECT_EQ(Testing::RectOf(horde)->anchoredPosition(), glm::vec2(10, -55)) << "from the remembered place";
    hud->SetNextHordeTime(3900);
    EXPECT_EQ(view->text->text(), "01h 05m");
    hud->HideNextHordeView();
    EXPECT_FALSE(horde->activeSelf());
    hud->ShowNextHorde();
    EXPECT_TRUE(horde->activeSelf());
    EXPECT_TRUE(view->IsShowed());

    int clicks = 0;
    // The subscription lives as long as this variable, so it must be kept for the counter to go on
    // working.
    auto clicked = hud->OnNextHordeButtonClick.Subscribe([&] { ++clicks; });
    view->OnClick.Raise();
    EXPECT_EQ(clicks, 1);
    hud->Hide();
    // Raised straight after Hide, before any frame, so the HUD has to stop following the view
    // within the Hide call.
    view->OnClick.Raise();
    EXPECT_EQ(clicks, 1) << "a hidden HUD no longer follows the view";
    StepFrames(2);
    // Exactly one: hiding the HUD disposes the initializer, and nothing may dispose it a second
    // time.
    EXPECT_EQ(disposed, 1);
}

// The temporary-location window from its template, over the scene's window
// manager.
class TempLocationWindowTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Core::UpdateManager::Instance();
        GameObject* ui = GameObject::Create("UI");
        GameObject* windows = GameObject::Create("Windows");
        // New windows are placed under this child object, which the manager is told about through
        // windowTransform.
        windows->transform()->SetParent(ui->transform());
        manager = ui->AddComponent<UI::WindowManager>();
        manager->windowTransform = windows->transform();
    }
    // Returns null when the window is refused, as it is while the blackout overlay shows, so
    // callers check the result before using it.
    WorldMap::TempLocationInfoWindow* Open(bool shouldUpdateTimer) {
        WorldMap::LocationInfo info;
        info.locationName = "Convoy";
        info.additionalLocationDescription = "A lost convoy";
        auto record =
            std::make_shared<WorldMap::TempLocationWindowInfo>(info, LocationType::DestroyedConvoy, shouldUpdateTimer);
        WorldMap::TempLocationInfoWindow* window =
            manager->ShowWindowWithInfo<WorldMap::TempLocationInfoWindow>(record);
        // Runs before the window is handed back, so the tests look at it after it has had frames
        // to settle.
        StepFrames(2);
        return window;
    }
    UI::WindowManager* manager = nullptr;
};

TEST_F(TempLocationWindowTest, ShowsTheLocationAndHidesWhenTheOverlayTurnsOn) {
    auto* blackout = GameObject::Create("Blackout")->AddComponent<Progression::TutorialBlackoutManager>();
    WorldMap::TempLocationInfoWindow* window = Open(true);
    ASSERT_NE(window, nullptr);
    // The window shows the name in capitals, while the record holds "Convoy". The description
    // stays as written.
    EXPECT_EQ(window->labelText->text(), "CONVOY");
    EXPECT_EQ(window->additionalInfoText->text(), "A lost convoy");
    ASSERT_TRUE(window->timeLimitedLocationView);
    EXPECT_TRUE(window->timeLimitedLocationView->gameObject()->activeSelf());
    EXPECT_EQ(window->timeLimitedLocationView->Location(), LocationType::DestroyedConvoy);
    blackout->SetActive(true);
    // Time for the window to finish hiding before the manager is asked for it.
    StepFrames(30);
    EXPECT_EQ(manager->GetActiveWindow<WorldMap::TempLocationInfoWindow>(), nullptr);

    // While the overlay shows nothing opens, and nothing stays open.
    EXPECT_EQ(Open(false), nullptr);
    EXPECT_EQ(manager->GetActiveWindow<WorldMap::TempLocationInfoWindow>(), nullptr);
    // The overlay blocks windows only while it is on, so the next Open succeeds.
    blackout->SetActive(false);
    WorldMap::TempLocationInfoWindow* again = Open(false);
    ASSERT_NE(again, nullptr);
    // This record was made with shouldUpdateTimer false, which keeps the time view hidden.
    EXPECT_FALSE(again->timeLimitedLocationView->gameObject()->activeSelf());
}

class GridLayoutTest : public Testing::PlatformTest {};

// Five cells of 100 x 50 on a fixed count of two columns, 10 apart, inside
// a padding of 5: three rows, the group's sizes following them.
TEST_F(GridLayoutTest, FixedColumnsPlaceCellsInRows) {
    GameObject* canvas = Testing::CreateScreenCanvas(1000, 1000);
    GameObject* gridObject = Testing::CreateUiObject("Grid", canvas->transform());
    // Wider than two columns need. Three would fit too, at 5 + 3 x 100 + 2 x 10 + 5 = 330, so it
    // is the fixed count and not the width that gives two.
    Testing::RectOf(gridObject)->SetSizeDelta({400, 400});
    auto* grid = gridObject->AddComponent<Engine::UI::GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->padding = {5, 5, 5, 5};
    grid->constraint = Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    std::vector<Engine::UI::RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Testing::RectOf(Testing::CreateUiObject("Cell", gridObject->transform())));
    // Lays the cells out at once, so the checks need no frame step.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*Testing::RectOf(gridObject));
    EXPECT_EQ(grid->ColumnCount(), 2);
    // Five cells in two columns round up to three rows, the last one half full.
    EXPECT_EQ(grid->RowCount(), 3);
    // 220 wide, and 180 high on the next line. Both come from cells, gaps and padding, not from
    // the rect's 400 x 400.
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 5 + 100 + 10 + 100 + 5);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 5 + 3 * 50 + 2 * 10 + 5);
    // Anchored to the top left: x from the left edge, y downwards.
    const std::vector<glm::vec2> places = {{5, -5}, {115, -5}, {5, -65}, {115, -65}, {5, -125}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->sizeDelta(), glm::vec2(100, 50));
        // The anchored position is that of the cell's centre, so half the cell size is taken off
        // to reach its top left corner. For cell 1, (165, -30) becomes (115, -5).
        const glm::vec2 topLeft = cells[i]->anchoredPosition() + glm::vec2(-50, 25);
        EXPECT_NEAR(topLeft.x, places[i].x, 1e-3);
        EXPECT_NEAR(topLeft.y, places[i].y, 1e-3);
    }
    // A hidden cell leaves its place to the next one.
    cells[0]->gameObject()->SetActive(false);
    // Four cells are left, which fill two rows. Cell 1 moves to the first place, where its left
    // edge is at the padding of 5.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*Testing::RectOf(gridObject));
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_NEAR(cells[1]->anchoredPosition().x - 50, 5, 1e-3);
}

}  // namespace
