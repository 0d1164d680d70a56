#pragma once
// A level as a running game holds it: the scene's window manager (the death
// windows from the sample content's templates), the SDK facade with the
// rewarded ads a test closes, the world map's locations and the opening
// order, and the missions' level keys. The scene root's pause and quit are
// raised as GameManager raises them; a general save is seen in the main
// character's saved health (MarkGeneralState, GeneralStateSaved).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "core/game/game_manager.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/fake_api_service.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/player_storage.hpp"
#include "fixtures/remote_config.hpp"
#include "level/game_level_manager.hpp"
#include "level/level.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "level/saving/level_saver.hpp"
#include "missions/missions_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/main_character_saving.hpp"
#include "units/unit_test_support.hpp"
#include "windows/death_windows.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace Testing {

struct LevelEvents {
    std::vector<std::string> lines;
};

// The SDK facade: each rewarded ad waits for the test to close it, and a
// change of scene to a level (the reload of the game after a death, which
// asks for its interstitial first) is written down as "reload".
class LevelApi : public FakeApiService {
public:
    LevelEvents* events = nullptr;
    std::function<void()> onReload;
    std::function<void(bool)> pendingAd;
    void ShowInterstitial(const std::string& place) override {
        if (place != Core::SceneLoader::GO_TO_LOCATION_PLACEMENT) return;
        if (events != nullptr) events->lines.push_back("reload");
        if (onReload) onReload();
    }
    void ShowRewarded(const std::string&, std::function<void(bool)> onClose) override {
        pendingAd = std::move(onClose);
    }
    void CloseAd(bool isRewarded) {
        auto close = std::move(pendingAd);
        pendingAd = nullptr;
        if (close) close(isRewarded);
    }
};

class LevelRuntimeTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A row of a table runs SetUp again: every stand-in starts afresh.
        events.lines.clear();
        auto ownedApi = std::make_unique<LevelApi>();
        api = ownedApi.get();
        api->events = &events;
        Persistence::ApiService::Initialize(std::move(ownedApi));
        Core::UpdateManager::Instance();
        Engine::GameObject* ui = Engine::GameObject::Create("UI");
        Engine::GameObject* windowsRoot = Engine::GameObject::Create("Windows");
        windowsRoot->transform()->SetParent(ui->transform());
        windows = ui->AddComponent<UI::WindowManager>();
        windows->windowTransform = windowsRoot->transform();
        SetLocation(false, false);
        container = std::make_unique<Engine::DI::DiContainer>();
        Core::GameExtensions::SetContainer(container.get());
        // Something to lose with the backpack.
        SetUpPlayerStorage({.pocketSlots = 4, .pockets = {std::make_shared<TestBackpackItem>("wood", 2)}});
        hero = std::make_unique<UnitBuilder<Units::MainCharacter>>("Hero", false);
        hero->Add<Units::DamageableUnitComponent>()->shouldPlayHitAnimation = false;
        hero->Add<Units::DeathUnitComponent>();
        level = MakeLevel();
    }
    void TearDown() override {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
        Core::GameExtensions::SetContainer(nullptr);
        container.reset();
        PlatformTest::TearDown();
    }
    Level::Level* MakeLevel() {
        auto* made = Engine::GameObject::Create("Level")->AddComponent<Level::Level>();
        made->levelKey = "test_level";
        Engine::GameObject* start = Engine::GameObject::Create("Start");
        start->transform()->SetParent(made->transform());
        start->transform()->SetPosition({3, 0, 4});
        made->playerPositionTransform = start->transform();
        return made;
    }
    void Start() { level->Initialize(hero->unit); }
    // The level's location (the shop) lists its levels (test_level, then
    // next_level), in the opening order too; it refreshes and is
    // time-limited as the remote settings say.
    static void SetLocation(bool isRefreshing, bool isTimeLimited,
                            const std::vector<std::string>& levelKeys = {"test_level", "next_level"}) {
        WorldMap::LevelLocationsInfo location;
        location.locationType = WorldMap::LocationType::Shop;
        for (const std::string& key : levelKeys) {
            Level::LevelInfo info;
            info.levelLink.levelKey = key;
            location.levelsInfos.levels.push_back(info);
        }
        WorldMap::LevelLocationsDataHandler::Initialize({location});
        Level::LevelsOpeningController::Dispose();
        Level::LevelsOpeningController::Initialize({location});
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) {
            config.refreshing_locations_settings =
                isRefreshing ? R"({"refreshingLocations":[{"locationType":6}]})" : R"({"refreshingLocations":[]})";
            config.time_limited_location_settings =
                isTimeLimited
                    ? R"({"isTimeLimitedLocationsAvailable":true,"locationsSequences":[{"locationsQueue":[6]}]})"
                    : R"({"locationsSequences":[]})";
        });
    }
    // The world map opens once the completed levels reach the unlock level.
    static void UnlockMap(bool isUnlocked) {
        std::vector<std::string> completed;
        if (isUnlocked)
            for (int i = 0; i < Core::CommonObjectsData::UnlockMapLevel(); ++i)
                completed.push_back("done_" + std::to_string(i));
        Persistence::SaveManager::LevelSavings().SetCompletedLevelsKeys(completed);
    }
    // The window of the type open now, or none.
    template <class T>
    T* OpenWindow() const {
        UI::WindowManager* manager = windows.Get();
        return manager != nullptr ? manager->GetActiveWindow<T>() : nullptr;
    }
    Windows::BaseReviveWindow* ReviveWindow() const { return OpenWindow<Windows::BaseReviveWindow>(); }
    Windows::BaseDeathWindow* DeathWindow() const { return OpenWindow<Windows::BaseDeathWindow>(); }
    // Frames until the windows have hidden (a hidden window calls back).
    void Settle() { StepFrames(4, 0.05f); }
    Level::LevelSaver& Saver() { return *level->GetLevelSaver(); }
    Units::MainCharacter& Character() { return *level->CurrentCharacter(); }
    // The level's record as the store holds it; none when it has none.
    static std::shared_ptr<Level::LevelSaveData> Stored() {
        return Persistence::SaveManager::LevelSavings().GetLevelSaveData("test_level");
    }
    static void Store(const Level::LevelSaveData& record) {
        Persistence::SaveManager::LevelSavings().SetLevelSaveData("test_level",
                                                                  std::make_shared<Level::LevelSaveData>(record));
    }

    // The application pauses (true) or comes back, and quits, as the scene
    // root relays them after its own save.
    static void Pause(bool isPaused) { Core::GameManager::OnApplicationPauseEvent().Raise(isPaused); }
    static void Quit() { Core::GameManager::OnApplicationQuitEvent().Raise(); }
    // A general save writes the main character's state, whose health is set
    // to the mark here; GeneralStateSaved tells whether the store holds it.
    static void MarkGeneralState(float mark) { Units::MainCharacterSaving::Instance().HealthCountChanged(mark); }
    static bool GeneralStateSaved(float mark) {
        return Persistence::SaveManager::LevelSavings().PlayerObjectSavedData().healthCount == mark;
    }
    // The scene's level manager runs an authored test level.
    static void RunAsTestLevel() {
        Engine::GameObject::Create("LevelManager")->AddComponent<Level::GameLevelManager>()->isTestLevel = true;
    }

    LevelEvents events;
    LevelApi* api = nullptr;
    // The scene's window manager; empty once destroyed (with the scene).
    Engine::Ref<UI::WindowManager> windows;
    std::unique_ptr<Engine::DI::DiContainer> container;
    std::unique_ptr<UnitBuilder<Units::MainCharacter>> hero;
    Engine::Ref<Level::Level> level;
};

}  // namespace Testing
