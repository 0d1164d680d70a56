#pragma once
// The analytics tests' ground: the SDK stand-in started in a fresh folder
// (initialised at once, ads closing at the next frame) behind the game's
// facade, a provider of the snapshot sources whose answers a test sets,
// and small stand-ins of the later subsystems' objects.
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
#include "persistence/analytic_manager/analytic_manager.hpp"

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

// Answers what the test sets; records the storage masks it was asked for.
class TestProvider : public Persistence::IGeneralInfoProvider {
public:
    std::string quality;
    const TestLevel* level = nullptr;
    std::map<std::string, bool> timeLimited;
    int openedLootsOnStart = 0;
    int completedMissions = 0;
    int chapterIndex = 0;
    const TestChapter* chapter = nullptr;
    int playerLevel = 0;
    float health = 0;
    std::map<std::string, int> skills;
    std::vector<Persistence::AnalyticClothes> clothes;
    std::vector<Persistence::WeaponAnalyticInfo> weapons;
    int inventorySize = 0;
    int bots = 0;
    std::vector<Crafting::ItemAmount> playerItems;
    std::vector<Crafting::ItemAmount> storageItems;
    std::map<std::string, int> buildings;
    std::map<std::int64_t, int> amountsByMask;  // GetItemAmount's answer by mask
    mutable std::vector<std::int64_t> askedMasks;

    std::string CurrentQualityName() const override { return quality; }
    const Persistence::IAnalyticLevel* CurrentLevel() const override { return level; }
    bool IsTimeLimitedLocation(const std::string& levelKey) const override {
        auto it = timeLimited.find(levelKey);
        return it != timeLimited.end() && it->second;
    }
    int OpenedLootsCountOnCurrentMissionStarted() const override { return openedLootsOnStart; }
    void SetOpenedLootsCountOnCurrentMissionStarted(int value) override { openedLootsOnStart = value; }
    int CompletedMissionsCount() const override { return completedMissions; }
    int CurrentChapterIndex() const override { return chapterIndex; }
    const Persistence::IAnalyticMissionChapter* CurrentChapterInfo() const override { return chapter; }
    int PlayerLevel() const override { return playerLevel; }
    float PlayerHealthCount() const override { return health; }
    std::map<std::string, int> SkillsByLevel() const override { return skills; }
    std::vector<Persistence::AnalyticClothes> EquippedClothes() const override { return clothes; }
    std::vector<Persistence::WeaponAnalyticInfo> EquippedWeapons() const override { return weapons; }
    int InventorySize() const override { return inventorySize; }
    int BotsCount() const override { return bots; }
    std::vector<Crafting::ItemAmount> PlayerItems() const override { return playerItems; }
    std::vector<Crafting::ItemAmount> BaseStorageItems() const override { return storageItems; }
    std::map<std::string, int> BuildingsLevels() const override { return buildings; }
    int GetItemAmount(const std::string& /*itemKey*/, std::int64_t mask) const override {
        askedMasks.push_back(mask);
        auto it = amountsByMask.find(mask);
        return it == amountsByMask.end() ? 0 : it->second;
    }
};

class AnalyticsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
        provider_ = std::make_shared<TestProvider>();
        Persistence::AnalyticManager::SetGeneralInfoProvider(provider_);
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

    Testing::TempDir data_;
    std::shared_ptr<TestProvider> provider_;
};

}  // namespace Testing::Analytics
