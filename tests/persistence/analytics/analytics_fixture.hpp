#pragma once
// The analytics tests' ground: the SDK stand-in started in a fresh folder
// (initialised at once, ads closing at the next frame) behind the game's
// facade; the snapshots' sources are the game's own services (a level run
// by the scene's level manager, the story mission, the storages), which a
// test sets up as a run does; and small stand-ins of the objects the
// reports take.
#include <boost/describe/enum.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/i_mission.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/object/game_object.hpp"

namespace Testing::Analytics {

// The fortune wheel's states, as the offers will declare them.
enum class WheelAccessibility { None = 0, AllCollected = 1, CanSpin = 2, CanSpinByAds = 3 };
BOOST_DESCRIBE_ENUM(WheelAccessibility, None, AllCollected, CanSpin, CanSpinByAds)

class TestLevelObjects : public Persistence::IAnalyticLevelObjects {
public:
    int openedLoots = 0;
    float killedPercent = 0;
    std::vector<std::string> fixedKeys;
    float fixedPercent = 0;

    int OpenedLootsCount() const override { return openedLoots; }
    float KilledEnemiesPercent() const override { return killedPercent; }
    std::vector<std::string> FixedObjectsKeys() const override { return fixedKeys; }
    float FixedObjectsPercent() const override { return fixedPercent; }
};

class TestUnit : public Persistence::IAnalyticCharacter {
public:
    glm::vec3 position{0};
    std::optional<std::string> saveKey;
    std::optional<std::string> killer;
    int enemies = 0;

    glm::vec3 Position() const override { return position; }
    std::optional<std::string> EnemySaveKey() const override { return saveKey; }
    std::optional<std::string> KillerName() const override { return killer; }
    int EnemiesCountInFireActivator() const override { return enemies; }
};

class TestLevel : public Persistence::IAnalyticLevel {
public:
    std::string key;
    const TestLevelObjects* objects = nullptr;
    const TestUnit* character = nullptr;

    const std::string& LevelKey() const override { return key; }
    const Persistence::IAnalyticLevelObjects* AnalyticLevelObjects() const override { return objects; }
    const Persistence::IAnalyticCharacter* AnalyticCharacter() const override { return character; }
};

class TestChapter : public Persistence::IAnalyticMissionChapter {
public:
    explicit TestChapter(std::string key) : key(std::move(key)) {}
    std::string key;
    std::string AnalyticKey() const override { return key; }
};

class TestItem : public Persistence::IAnalyticItem {
public:
    TestItem(std::string key, int amount, Persistence::SnakeCaseEnum type)
        : key(std::move(key)), amount(amount), type(std::move(type)) {}
    std::string key;
    int amount;
    Persistence::SnakeCaseEnum type;

    std::string Key() const override { return key; }
    int Amount() const override { return amount; }
    Persistence::SnakeCaseEnum AnalyticItemType() const override { return type; }
};

class TestRoom : public Persistence::IAnalyticKillEnemiesRoom, public Persistence::IAnalyticBunkerSection {
public:
    std::string saveKey;
    std::string name;
    std::string SaveKey() const override { return saveKey; }
    std::string NameForAnalytic() const override { return name; }
};

class TestJson : public Persistence::IAnalyticJson {
public:
    explicit TestJson(std::string json) : json(std::move(json)) {}
    std::string json;
    std::string ToJson() const override { return json; }
};

// A story mission whose analytics key the test gives.
class TestMission : public Missions::IMission {
public:
    explicit TestMission(std::string key) : key(std::move(key)) {}
    std::string key;
    std::string AnalyticKey() const override { return key; }
};

class AnalyticsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
    }
    void TearDown() override {
        Testing::StopTestSdk();
        PlatformTest::TearDown();
    }

    // The arguments of the events sent with trackEvent, in order.
    static std::vector<nlohmann::json> Events() { return Testing::TrackedEvents(); }
    // The one event sent (fails the test when there is not exactly one).
    static nlohmann::json OnlyEvent() {
        std::vector<nlohmann::json> events = Events();
        EXPECT_EQ(events.size(), 1u);
        return events.empty() ? nlohmann::json::object() : events.back();
    }

    // The scene's level manager runs a level of the key (its objects
    // controller, when asked for, under it): the general info's level.
    Level::LevelObjectsController* EnterLevel(const std::string& key, bool withObjects = true) {
        Engine::GameObject* root = Engine::GameObject::Create("Level");
        auto* level = root->AddComponent<Level::Level>();
        level->levelKey = key;
        Level::BaseLevelManager::Instance()->SetCurrentLevel(level);
        if (!withObjects) return nullptr;
        Engine::GameObject* controllers = Engine::GameObject::Create("Controllers");
        controllers->transform()->SetParent(root->transform());
        return controllers->AddComponent<Level::LevelObjectsController>();
    }
    // The controller's enemy handler over `presets` presets that spawn by
    // themselves never, `killed` of them counted as killed.
    // Places `count` looting objects in the objects controller's level and
    // its list, each restored as opened once.
    static void PlaceOpenedLoots(Level::LevelObjectsController* objects, int count) {
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* chest = Engine::GameObject::Create("Chest" + std::to_string(i));
            chest->transform()->SetParent(objects->transform(), false);
            auto* loot = chest->AddComponent<LevelObjects::LootingObject>();
            loot->saveKey = "chest_" + std::to_string(i);
            Level::LootingObjectSavedData record;
            record.isOpenedOnce = true;
            loot->SetupSavedData(&record, nullptr);
            objects->preSpawnedLootingObjects.emplace_back(loot);
        }
    }
    static void SetKilledEnemies(Level::LevelObjectsController* objects, int killed, int presets) {
        for (int i = 0; i < presets; ++i) {
            Engine::GameObject* point = Engine::GameObject::Create("Preset" + std::to_string(i));
            point->transform()->SetParent(objects->transform());
            auto* preset = point->AddComponent<Level::EnemyPreset>();
            preset->spawnType = Level::SpawnType::None;
            preset->saveKey = "preset_" + std::to_string(i);
            objects->enemyPresets.emplace_back(preset);
        }
        objects->Initialize(nullptr, nullptr);
        objects->GetEnemyObjectsHelper()->SetKilledEnemiesCount(killed);
    }
    static void LeaveLevel() {
        if (Level::BaseLevelManager::IsInstanceExist()) Level::BaseLevelManager::Instance()->SetCurrentLevel(nullptr);
    }
    // The current story mission, of the analytics key, in the chapter of the
    // index, after `completed` completed missions.
    static void SetStoryMission(const std::string& analyticKey, int chapterIndex, int completed) {
        auto chapter = std::make_shared<Missions::MissionChapterInfo>();
        chapter->mission = std::make_shared<TestMission>(analyticKey);
        Missions::MissionsManager::SetCurrentChapterInfo(chapter);
        Missions::MissionsManager::SetCursor(chapterIndex, 0, completed);
        Missions::MissionsManager::SetCompletedMissionsCount(completed);
    }

    Testing::TempDir data_;
};

}  // namespace Testing::Analytics
