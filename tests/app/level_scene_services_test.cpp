// What a running level asks of the game above it: the death windows
// through the scene's window manager, with their answers when no window
// can be shown, and the missions' start calls and level keys.
#include "app/scene_root/level_scene_services.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "fixtures/platform_test.hpp"
#include "missions/daily_missions_manager.hpp"
#include "missions/missions_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/death_windows.hpp"
#include "world_map/death_pointer_controller.hpp"

namespace {

class LevelSceneServicesTest : public Testing::PlatformTest {
protected:
    void MakeWindowManager() {
        Engine::GameObject* ui = Engine::GameObject::Create("UI");
        Engine::GameObject* windows = Engine::GameObject::Create("Windows");
        windows->transform()->SetParent(ui->transform());
        manager = ui->AddComponent<UI::WindowManager>();
        manager->windowTransform = windows->transform();
    }
    Level::ILevelWindows::ReviveDecided Record() {
        return [this](bool isRewarded, bool isFree) {
            decisions.push_back(std::string(isRewarded ? "revived" : "refused") + (isFree ? " free" : ""));
        };
    }

    Game::LevelWindows windows;
    UI::WindowManager* manager = nullptr;
    std::vector<std::string> decisions;
};

// A death never waits for a window that does not come: without a window
// manager the revive is refused and the death window counts as closed at
// once; the death pointer is still asked of the world map.
TEST_F(LevelSceneServicesTest, WithoutWindowsTheDeathDecidesAtOnce) {
    int deathWindowsClosed = 0;
    windows.ShowReviveWindow(true, true, Record());
    windows.ShowDeathWindow(false, nullptr, false, [&] { ++deathWindowsClosed; });
    const int pointers = WorldMap::DeathPointerController::ShowRequestsCount();
    windows.ShowDeathPointer(nullptr);
    EXPECT_EQ(decisions, std::vector<std::string>{"refused"});
    EXPECT_EQ(deathWindowsClosed, 1);
    EXPECT_EQ(WorldMap::DeathPointerController::ShowRequestsCount(), pointers + 1);
    EXPECT_EQ(CountLogsContaining("cannot be shown"), 2);
}

TEST_F(LevelSceneServicesTest, EachChoiceOpensItsWindowType) {
    MakeWindowManager();
    struct Row {
        bool isNew;
        bool isNewWindowOpen;
    };
    for (const Row row : {Row{false, false}, Row{true, true}}) {
        windows.ShowReviveWindow(row.isNew, true, Record());
        EXPECT_EQ(manager->GetActiveWindow<Windows::NewReviveWindow>() != nullptr, row.isNewWindowOpen);
        auto* open = manager->GetActiveWindow<Windows::BaseReviveWindow>();
        ASSERT_NE(open, nullptr);
        EXPECT_TRUE(open->WindowInfo()->isWithTimer);
        open->RefuseRevive();
        StepFrames(4, 0.05f);
        EXPECT_EQ(manager->GetActiveWindow<Windows::BaseReviveWindow>(), nullptr);
    }
    EXPECT_EQ(decisions, (std::vector<std::string>{"refused", "refused"}));

    int closed = 0;
    windows.ShowDeathWindow(true, nullptr, true, [&] { ++closed; });
    auto* death = manager->GetActiveWindow<Windows::NewDeathWindow>();
    ASSERT_NE(death, nullptr);
    EXPECT_TRUE(death->WindowInfo()->isNewHints);
    death->Hide(nullptr, true);
    StepFrames(4, 0.05f);
    EXPECT_EQ(closed, 1);

    Engine::GameObject* player = Engine::GameObject::Create("Player");
    windows.ShowDeathPointer(player->transform());
    auto* pointer = manager->GetActiveWindow<Windows::DeathPointerWindow>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->WindowInfo()->centerObject, player->transform());
    EXPECT_EQ(WorldMap::DeathPointerController::LastCenterObjectName(), "Player");
}

// A second revive offer while one is open is refused at once, so its
// level hears a decision; the open one still decides for its own.
TEST_F(LevelSceneServicesTest, ASecondReviveOfferIsRefusedAtOnce) {
    MakeWindowManager();
    windows.ShowReviveWindow(false, false, Record());
    windows.ShowReviveWindow(false, false, Record());
    EXPECT_EQ(decisions, std::vector<std::string>{"refused"});
    manager->GetActiveWindow<Windows::BaseReviveWindow>()->RefuseRevive();
    StepFrames(4, 0.05f);
    EXPECT_EQ(decisions, (std::vector<std::string>{"refused", "refused"}));
}

TEST_F(LevelSceneServicesTest, TheMissionsStartAndBindTheirLevels) {
    Game::LevelMissions missions;
    // Without the application's daily missions nothing is asked of them.
    missions.TryStartDailyMissions();
    Engine::DI::DiContainer application;
    Missions::DailyMissionsManager daily(nullptr, nullptr, nullptr);
    application.BindInstance<Missions::DailyMissionsManager>(&daily);
    Core::GameExtensions::SetApplicationContainer(&application);
    missions.TryStartDailyMissions();
    missions.TryStartMissionAfterSceneLoad();
    Core::GameExtensions::SetApplicationContainer(nullptr);
    EXPECT_EQ(daily.model.StartRequests(), 1);
    EXPECT_EQ(Missions::MissionsManager::StartAfterSceneLoadRequests(), 1);

    EXPECT_EQ(missions.LocalLevelKey(), "");
    Missions::MissionsManager::SetLocalLevelKey("shop_01");
    Missions::MissionsManager::SetLockOnLevelKey("hospital_01");
    EXPECT_EQ(missions.LocalLevelKey(), "shop_01");
    EXPECT_EQ(missions.LockOnLevelKey(), "hospital_01");
}

}  // namespace
