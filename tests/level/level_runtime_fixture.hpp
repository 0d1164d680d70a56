#pragma once
// A level over recording stand-ins of what it asks of the game above it:
// the scene root (pause, quit, general saves, reloads), the world map's
// location questions, the missions, the progression and the death
// windows, all bound in a scene container.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/architecture/game_extensions.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/player_storage.hpp"
#include "level/level.hpp"
#include "level/model/i_level_locations.hpp"
#include "level/model/i_level_missions.hpp"
#include "level/model/i_level_progression.hpp"
#include "level/model/i_level_scene_root.hpp"
#include "level/model/i_level_windows.hpp"
#include "level/saving/level_saver.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {

struct LevelEvents {
    std::vector<std::string> lines;
};

class FakeSceneRoot : public Level::ILevelSceneRoot {
public:
    Engine::Event<bool> pause;
    Engine::Event<> quit;
    int generalSaves = 0;
    bool isTestLevel = false;
    LevelEvents* events = nullptr;
    std::function<void()> onReload;
    Engine::Event<bool>& OnApplicationPause() override { return pause; }
    Engine::Event<>& OnApplicationQuit() override { return quit; }
    void SaveGeneralPlayerInfo() override { ++generalSaves; }
    bool IsTestLevel() const override { return isTestLevel; }
    void ReloadGame() override {
        if (events != nullptr) events->lines.push_back("reload");
        if (onReload) onReload();
    }
};

class FakeLocations : public Level::ILevelLocations {
public:
    bool isRefreshing = false;
    bool isTimeLimited = false;
    bool canGoToMap = false;
    std::string nextLevelKey;
    std::vector<std::string> movedOn;
    bool IsRefreshingLocation(const std::string&) const override { return isRefreshing; }
    bool IsTimeLimitedLocation(const std::string&) const override { return isTimeLimited; }
    void TrySetNextLevelKey(const std::string& levelKey) override { movedOn.push_back(levelKey); }
    bool CanGoToMap() const override { return canGoToMap; }
    std::string NextLevelKey(const std::string&) const override { return nextLevelKey; }
};

class FakeMissions : public Level::ILevelMissions {
public:
    std::string localLevelKey;
    std::string lockOnLevelKey;
    void TryStartMissionAfterSceneLoad() override {}
    void TryStartDailyMissions() override {}
    std::string LocalLevelKey() const override { return localLevelKey; }
    std::string LockOnLevelKey() const override { return lockOnLevelKey; }
};

class FakeProgression : public Level::ILevelProgression {
public:
    bool isAfterRevive = false;
    bool IsCartoonShown() const override { return false; }
    void SetIsAfterRevive(bool value) override { isAfterRevive = value; }
};

// Shows nothing: remembers the last revive and death windows' callbacks.
class FakeWindows : public Level::ILevelWindows {
public:
    LevelEvents* events = nullptr;
    ReviveDecided revive;
    std::function<void()> deathHided;
    bool reviveWithTimer = false;
    void ShowReviveWindow(bool isNewWindow, bool isWithTimer, ReviveDecided onRewardHide) override {
        if (events != nullptr) events->lines.push_back(isNewWindow ? "NewReviveWindow" : "ReviveWindow");
        reviveWithTimer = isWithTimer;
        revive = std::move(onRewardHide);
    }
    void ShowDeathWindow(bool isNewWindow, Units::BaseObject*, bool, std::function<void()> onHided) override {
        if (events != nullptr) events->lines.push_back(isNewWindow ? "NewDeathWindow" : "DeathWindow");
        deathHided = std::move(onHided);
    }
    void ShowDeathPointer(Engine::Transform*) override {}
};

class LevelRuntimeTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A row of a table runs SetUp again: every stand-in starts afresh.
        events.lines.clear();
        sceneRoot.pause.Clear();
        sceneRoot.quit.Clear();
        sceneRoot.generalSaves = 0;
        sceneRoot.isTestLevel = false;
        sceneRoot.onReload = nullptr;
        locations = FakeLocations{};
        missions = FakeMissions{};
        progression = FakeProgression{};
        windows.revive = nullptr;
        windows.deathHided = nullptr;
        windows.reviveWithTimer = false;
        sceneRoot.events = &events;
        windows.events = &events;
        container = std::make_unique<Engine::DI::DiContainer>();
        container->BindInstance<Level::ILevelSceneRoot>(&sceneRoot);
        container->BindInstance<Level::ILevelLocations>(&locations);
        container->BindInstance<Level::ILevelMissions>(&missions);
        container->BindInstance<Level::ILevelProgression>(&progression);
        container->BindInstance<Level::ILevelWindows>(&windows);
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

    LevelEvents events;
    FakeSceneRoot sceneRoot;
    FakeLocations locations;
    FakeMissions missions;
    FakeProgression progression;
    FakeWindows windows;
    std::unique_ptr<Engine::DI::DiContainer> container;
    std::unique_ptr<UnitBuilder<Units::MainCharacter>> hero;
    Engine::Ref<Level::Level> level;
};

}  // namespace Testing
