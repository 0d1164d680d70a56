// The level objects controller and its handlers in a running level: the
// order in which the kinds are set up and disposed, the saved objects'
// list, the enemy pool, the precedence of the enemies' remote data, the
// records the presets' events write, the visits that find killed enemies
// dead and taken weapons gone, the bots' remote step, the small handlers,
// the level-object links and the content checks.
#include "level/objects/level_objects_controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/item_services.hpp"
#include "base/upgradable_object_unit_component.hpp"
#include "behaviour/interaction/survivor_unit.hpp"
#include "combat/weapon.hpp"
#include "level/base_level_manager.hpp"
#include "level/model/enabled_object_saved_data.hpp"
#include "level/model/enemy_object_saved_data.hpp"
#include "level/model/explosive_object_saved_data.hpp"
#include "level/model/level_loot_object_link.hpp"
#include "level/model/level_object_saved_data.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/model/level_upgradable_object_link.hpp"
#include "level/model/survivor_unit_link.hpp"
#include "level/objects/level_objects_level_helpers.hpp"
#include "level/objects/super_hit_controller.hpp"
#include "level/presets/weapon_preset.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/notes/note_object.hpp"
#include "level_objects/rooms/room_blackout_object.hpp"
#include "level_runtime_fixture.hpp"
#include "persistence/model/level_savings.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/level_object.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/saving_health_unit_component.hpp"
#include "units/unit_weapon_component.hpp"

namespace Testing {
namespace {

using Character::Components::UnitOverridingData;
using Character::Components::Health::HealthOverridingData;
using Level::EnemyObjectSavedData;
using Level::EnemyPreset;
using Level::LevelObjectsController;
using Level::WeaponPreset;

// These names go into the "type" field of an overriding-data entry in the JSON texts below and
// select the data class that the entry's "data" is read into.
constexpr const char* kHealthType = "Character.Components.Health.HealthOverridingData";
constexpr const char* kUnitType = "Character.Components.UnitOverridingData";

// A test first authors its objects and remote settings, then calls Visit, which starts the level.
// A test of saved state goes on with Leave, authors the same keys again and calls Visit once more.
// Objects and remote texts added after Visit come too late for the set-up that it runs.
class LevelObjectsTest : public LevelRuntimeTest {
protected:
    // Tests with a table call SetUp and TearDown by hand for each case, on top of the framework's
    // own calls. SetUp therefore runs twice before the first case and TearDown twice after the
    // last, and both have to bear that.
    void SetUp() override {
        LevelRuntimeTest::SetUp();
        // The controller of an earlier case went with its level; a stale pointer here would make
        // Objects() return it instead of making a new one.
        objects = nullptr;
        SetLevelRemote("");
        Level::LevelRemotesManager::Dispose();
    }
    // The remote text is emptied before the base class tears down, so that one test's entries do
    // not reach the next.
    void TearDown() override {
        SetLevelRemote("");
        LevelRuntimeTest::TearDown();
    }

    // The remote settings of test_level: the entries' JSON text inside its
    // record ("" for no record).
    static void SetLevelRemote(const std::string& entries) {
        // The entries are bare JSON members without outer braces, separated by commas. For example
        // "zombieHealthMultiplier":1.5 becomes
        // {"infos":[{"levelLink":{"levelKey":"test_level"},"zombieHealthMultiplier":1.5}]}. Empty
        // text gives an empty infos list, which is a valid setting without a record for this
        // level.
        const std::string text = entries.empty()
                                     ? std::string(R"({"infos":[]})")
                                     : R"({"infos":[{"levelLink":{"levelKey":"test_level"},)" + entries + "}]}";
        // The manager is disposed after the text is changed, so that settings read from the
        // earlier text do not answer for the new one.
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.levels_difficulty = text; });
        Level::LevelRemotesManager::Dispose();
    }
    // These settings apply to a kind of enemy, named by its unit key, and not to a single preset.
    // Set them before Visit.
    static void SetZombiesRemote(const std::string& text) {
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.zombies_remote_config = text; });
    }

    // Made on first use, hung under the level and entered in its controllers, so that starting the
    // level reaches it. A test that never calls this has a level without an objects controller,
    // which the template tools' test for that case relies on.
    LevelObjectsController* Objects() {
        if (objects == nullptr) {
            Engine::GameObject* holder = Place("Objects");
            objects = holder->AddComponent<LevelObjectsController>();
            level->levelControllers.emplace_back(objects);
        }
        return objects;
    }
    // The parent matters twice: the object is destroyed with the level, and the content check
    // accepts it as lying inside the level.
    Engine::GameObject* Place(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(level->transform());
        return object;
    }
    // A preset of the clawed zombie that spawns only when asked.
    EnemyPreset* AddEnemy(const std::string& key, bool isPermanent = false, bool isBot = false) {
        auto* preset = Place(key)->AddComponent<EnemyPreset>();
        preset->spawnType = Level::SpawnType::None;
        preset->enemyTypeKey.unitKey = "zombie";
        // One string serves as object name, save key and the "id" by which a remote entry finds
        // the preset. Bots go into a list of their own below, because the controller treats them
        // differently from the other enemies.
        preset->saveKey = key;
        preset->isPermanent = isPermanent;
        (isBot ? Objects()->botsPresets : Objects()->enemyPresets).emplace_back(preset);
        return preset;
    }
    // The two flags are independent here, but the tests set isOneTime only together with
    // isRewarded. The remote entries find the preset by its save key.
    WeaponPreset* AddWeapon(const std::string& key, bool isRewarded = false, bool isOneTime = false) {
        auto* preset = Place(key)->AddComponent<WeaponPreset>();
        preset->saveKey = key;
        preset->isRewarded = isRewarded;
        preset->isOneTimeReward = isOneTime;
        preset->weaponLink.weapon = BatTemplate();
        Objects()->weaponPresets.emplace_back(preset);
        return preset;
    }
    // Gives null when the template does not load; the preset is then left without a weapon to
    // create, and the tests that need one stop at their assertions.
    static Combat::Weapon* BatTemplate() {
        Engine::GameObject* bat = Engine::Resources::LoadTemplate("weapons/bat");
        return bat != nullptr ? bat->GetComponentInChildren<Combat::Weapon>(true) : nullptr;
    }
    // The save key, the health component and the parent are in place before the object is
    // activated and initialised, so initialisation works on a complete unit. The object is
    // initialised here, ahead of the level's start, and its saved state is applied to it later by
    // Visit.
    Units::LevelObject* AddLevelObject(const std::string& key) {
        UnitBuilder<Units::LevelObject> builder(key, false);
        builder.unit->saveKey = key;
        builder.Add<Units::HealthUnitComponent>();
        builder.unit->transform()->SetParent(level->transform());
        builder.gameObject->SetActive(true);
        builder.unit->Initialize(nullptr);
        Objects()->levelObjects.emplace_back(builder.unit);
        return builder.unit;
    }

    void Visit() { Start(); }
    // The visit's record is written and the level goes; a new level of the
    // same key waits for its objects.
    void Leave(bool shouldSave = true) {
        // Saving comes before the destruction, while the level's objects still exist to be read.
        // Pass false to leave the saver's data as it stands, for example after clearing it.
        if (shouldSave) Saver().Save(false);
        Engine::DestroyImmediate(level->gameObject());
        // The controller and the placed objects died with the level, so pointers to them held by a
        // test are dead too. A test has to place its objects again before the next Visit.
        objects = nullptr;
        level = MakeLevel();
    }
    // Looks up an object's record without making one: the tests count on null until an event has
    // written it. The permanent records hang inside the level's save data, so without that data
    // there is neither kind.
    template <class T, class Object>
    std::shared_ptr<T> Record(const Object& object, bool isPermanent = false) {
        const auto& data = Saver().GetLevelSaveData();
        if (!data) return nullptr;
        if (!isPermanent) return data->template GetData<T>(object, false);
        return data->PermanentLevelSaveData() ? data->PermanentLevelSaveData()->template GetData<T>(object, false)
                                              : nullptr;
    }

    LevelObjectsController* objects = nullptr;
};

// ---- order

TEST_F(LevelObjectsTest, TheKindsAreSetUpAndDisposedInOrderAndTheSavedObjectsListIsBuiltOnce) {
    auto* survivor = Place("Survivor")->AddComponent<Behaviour::SurvivorUnit>();
    survivor->saveKey = "survivor";
    Objects()->survivorUnits.emplace_back(survivor);
    EnemyPreset* bot = AddEnemy("bot", false, true);
    Units::LevelObject* barrel = AddLevelObject("barrel");
    WeaponPreset* weapon = AddWeapon("bat");
    EnemyPreset* zombie = AddEnemy("zombie_1");
    auto* upgradable = Place("Fence")->AddComponent<Base::UpgradableObjectUnitComponent>();
    upgradable->saveKey = "fence";
    Objects()->upgradableObjects.emplace_back(upgradable);
    auto* zone = Place("Fire")->AddComponent<Combat::DamageOverTimeZoneOverlap>();
    zone->id = "fire";
    Objects()->damageOverTimeZones.emplace_back(zone);
    Visit();

    // The texts are searched for as parts of the log messages, each after "objects: ", which keeps
    // a step such as "level objects" from matching the common prefix of the other messages.
    const std::vector<std::string> built = {"story packs set up",
                                            "enemies set up",
                                            "upgradable objects set up",
                                            "check points set up",
                                            "weapons set up",
                                            "building health",
                                            "explosives",
                                            "fixable objects",
                                            "level objects",
                                            "notes set up",
                                            "teleport points",
                                            "blackout rooms set up",
                                            "kill-enemies rooms",
                                            "survivors",
                                            "bots",
                                            "damage-over-time zones"};
    // The log positions are gathered in the expected order of the steps. Sixteen steps have to
    // give sixteen positions, and positions that never go down mean that the steps were logged in
    // that order.
    std::vector<std::size_t> at;
    for (const std::string& step : built) {
        for (std::size_t i = 0; i < Logs().size(); ++i)
            if (Logs()[i].message.find("objects: " + step) != std::string::npos) at.push_back(i);
    }
    ASSERT_EQ(at.size(), built.size());
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));

    // This order is not the set-up order: survivors and bots lead the list although they are set
    // up near the end. Code that walks the list gets the kinds in the order given here.
    const std::vector<Level::ISaveKeyObject*> expected = {survivor, bot, barrel, weapon, zombie, upgradable, zone};
    const std::vector<Level::ISaveKeyObject*>& first = Objects()->SaveKeyObjects();
    EXPECT_EQ(first, expected);
    // A source list is emptied after the first call. The same address and the same contents
    // afterwards show that the list was kept and not gathered again, so later changes to the
    // presets do not reach it.
    Objects()->enemyPresets.clear();
    EXPECT_EQ(&Objects()->SaveKeyObjects(), &first);
    EXPECT_EQ(Objects()->SaveKeyObjects(), expected);

    // Cleared so that only messages from the destruction are read below.
    ClearLogs();
    Engine::DestroyImmediate(level->gameObject());
    // Disposal is not the reverse of set-up: enemies go first again, while the story packs, set up
    // first, go last. Looting objects appear here without a set-up message above, and survivors
    // have a set-up message but none here.
    const std::vector<std::string> disposed = {"enemies",
                                               "upgradable objects",
                                               "check points",
                                               "weapons",
                                               "building health",
                                               "teleport points",
                                               "notes",
                                               "blackout rooms",
                                               "explosives",
                                               "looting objects",
                                               "fixable objects",
                                               "level objects",
                                               "kill-enemies rooms",
                                               "bots",
                                               "damage-over-time zones",
                                               "story packs"};
    std::vector<std::string> seen;
    // The prefix "Level objects: " has 15 characters and the ending " disposed" has 9. "Level
    // objects: enemies disposed" has 31, so 7 characters are kept from position 15, which gives
    // "enemies".
    for (const LogEntry& entry : Logs())
        if (entry.message.rfind("Level objects: ", 0) == 0)
            seen.push_back(entry.message.substr(15, entry.message.size() - 15 - 9));
    EXPECT_EQ(seen, disposed);
}

TEST_F(LevelObjectsTest, AControllerDestroyedBeforeItsStartDisposesNothing) {
    AddEnemy("zombie_1");
    // Visit was not called, so nothing has been set up. The destruction has to notice this and
    // leave the handlers' disposal out, message included.
    Engine::DestroyImmediate(Objects()->gameObject());
    EXPECT_EQ(CountLogsContaining("disposed"), 0);
}

// ---- the enemy pool

TEST_F(LevelObjectsTest, ThePoolHoldsTheFactorTimesTheSpawnablePresetsOfATemplate) {
    // Killed presets are taken from the front of the list and switched-off ones from its end, so
    // the two groups do not overlap as long as their sum stays within the number of presets.
    struct Case {
        const char* name;
        float factor;
        int presets;
        int killedBefore;
        int switchedOff;
        int parked;  // -1: no pool at all
    };
    // The last case traced: of zombie_0 to zombie_4 the record has zombie_0 killed and the remote
    // entries switch off zombie_4 and zombie_3. Two presets are left, and 2 times 1.0 parks two
    // enemies.
    const Case cases[] = {
        {"three presets at 0.4 give one (1.2 truncated)", 0.4f, 3, 0, 0, 1},
        {"one preset at 0.4 gives none", 0.4f, 1, 0, 0, 0},
        {"a factor of 0 makes no pool", 0.0f, 5, 0, 0, -1},
        {"killed and switched-off presets do not count", 1.0f, 5, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::vector<EnemyPreset*> presets;
        for (int i = 0; i < c.presets; ++i) presets.push_back(AddEnemy("zombie_" + std::to_string(i)));
        Objects()->enemiesPoolCountFactor = c.factor;
        // The record is stored before the visit because the pool is sized during set-up, from what
        // can still spawn at that time.
        if (c.killedBefore > 0) {
            Level::LevelSaveData record;
            for (int i = 0; i < c.killedBefore; ++i)
                record.SetData<EnemyObjectSavedData>(*presets[i], [](EnemyObjectSavedData& r) { r.isEnabled = false; });
            Store(record);
        }
        std::string entries;
        // The ids count down from the last preset: with five presets and two switched off this
        // writes zombie_4 and then zombie_3, with a comma between the entries.
        for (int i = 0; i < c.switchedOff; ++i)
            entries += std::string(entries.empty() ? "" : ",") + R"({"id":"zombie_)" +
                       std::to_string(c.presets - 1 - i) + R"(","isActive":false})";
        if (!entries.empty()) SetLevelRemote(R"("enemyPresetRemoteInfos":[)" + entries + "]");
        // The presets all name the same enemy kind, so the first one's template stands for the
        // group, and the pool is looked up by that template's object. It is fetched before the
        // visit so that a template that fails to load stops the test early.
        const Units::Enemy* enemy = presets[0]->EnemyTemplate();
        ASSERT_NE(enemy, nullptr);
        Visit();
        // An empty pool and no pool are different results. One preset at 0.4 has to give a pool
        // with nothing parked, while a factor of 0 has to give none; a pool that is absent where
        // one is expected reads as -1 and fails.
        Engine::GameObjectPool* pool = Engine::ObjectPool::FindPool(enemy->gameObject());
        if (c.parked < 0)
            EXPECT_EQ(pool, nullptr);
        else
            EXPECT_EQ(pool != nullptr ? pool->ParkedCount() : -1, c.parked);
        TearDown();
    }
}

// ---- the enemies' remote step

TEST_F(LevelObjectsTest, TheLevelsDataWinsOverTheKindsAndTheAuthoredOfOneTypeAndDataOfOtherTypesAllApply) {
    // The list of ignored overriding data is emptied, so that the outcome rests on the three
    // sources set up below.
    ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.ignore_level_overridings_remote_info = R"({"ignoreOverridingDatas":[]})";
    });
    EnemyPreset* preset = AddEnemy("zombie_1");
    // The same type of data comes from three places with a different speed each: 1 from the
    // preset, 2 from the enemy kind and 3 from the level's entry. The health data comes from the
    // kind alone, so it has no rival and should survive the merge.
    auto authored = std::make_shared<UnitOverridingData>();
    authored->speed = 1;
    preset->overridingData.push_back(authored);
    SetZombiesRemote(std::string(R"({"zombiesRemoteInfos":[{"enemyTypeKey":{"unitKey":"zombie"},"overridingData":[)") +
                     R"({"type":")" + kUnitType + R"(","data":{"speed":2}},{"type":")" + kHealthType +
                     R"(","data":{"healthCount":80}}]}]})");
    SetLevelRemote(std::string(R"("enemyPresetRemoteInfos":[{"id":"zombie_1","isActive":true,"overridingData":[)") +
                   R"({"type":")" + kUnitType + R"(","data":{"speed":3}}]}])");
    Visit();
    // The entries are counted as well as read. A merge that merely appended would still contain
    // speed 3, but next to the speeds 1 and 2 that it should have replaced.
    int healths = 0;
    int units = 0;
    for (const auto& data : preset->OverridingData()) {
        if (const auto* health = dynamic_cast<const HealthOverridingData*>(data.get())) {
            ++healths;
            EXPECT_EQ(health->healthCount, 80.0f);
        }
        if (const auto* unit = dynamic_cast<const UnitOverridingData*>(data.get())) {
            ++units;
            EXPECT_EQ(unit->speed, 3.0f);
        }
    }
    EXPECT_EQ(healths, 1);
    EXPECT_EQ(units, 1);
    // The entry names no enemy kind: the preset keeps its own.
    EXPECT_EQ(preset->NotFixedEnemyKey(), "zombie");
}

TEST_F(LevelObjectsTest, ALevelMultiplierNearOneKeepsThePresetsOwn) {
    struct Case {
        float levelValue;
        float expected;
    };
    // 1.0000001f is stored as the next float above 1, about 1.00000012. It has to count as 1, so
    // the preset's own multiplier of exactly 1 stays, while 1.5 replaces it.
    for (const Case& c : {Case{1.0f, 1.0f}, Case{1.0000001f, 1.0f}, Case{1.5f, 1.5f}}) {
        SCOPED_TRACE(c.levelValue);
        SetUp();
        EnemyPreset* preset = AddEnemy("zombie_1");
        // Nine significant digits bring a float back unchanged, so the value just above 1 survives
        // the trip through text. That case writes 71 characters, well within the buffer.
        char text[128];
        std::snprintf(text, sizeof text, R"("zombieHealthMultiplier":%.9g,"zombieDamageMultiplier":%.9g)",
                      static_cast<double>(c.levelValue), static_cast<double>(c.levelValue));
        SetLevelRemote(text);
        Visit();
        EXPECT_EQ(preset->EnemyHealthMultiplier(), c.expected);
        EXPECT_EQ(preset->EnemyDamageMultiplier(), c.expected);
        TearDown();
    }
}

TEST_F(LevelObjectsTest, AnInactiveEntrySwitchesThePresetOffAndLeavesItOutOfEverything) {
    EnemyPreset* off = AddEnemy("zombie_off");
    EnemyPreset* on = AddEnemy("zombie_on");
    // The same preset is both killed in the record and switched off by its entry. The checks below
    // show which of the two decides.
    Level::LevelSaveData record;
    record.SetData<EnemyObjectSavedData>(*off, [](EnemyObjectSavedData& r) { r.isEnabled = false; });
    Store(record);
    // The id "nothing" belongs to no preset in the level; such an entry has to be passed over
    // without disturbing the others.
    SetLevelRemote(
        R"("enemyPresetRemoteInfos":[{"id":"zombie_off","isActive":false},{"id":"nothing","isActive":true}])");
    Visit();
    EXPECT_FALSE(off->gameObject()->activeSelf());
    EXPECT_FALSE(off->CanSpawn());
    ASSERT_EQ(Objects()->ActiveEnemyPresets().size(), 1u);
    EXPECT_EQ(Objects()->ActiveEnemyPresets()[0].Get(), on);
    // The record says killed, yet the count is 0: a switched-off preset is left out before the
    // kills are counted, so it adds neither to the killed nor to the total behind the percentage.
    EXPECT_EQ(Objects()->GetEnemyObjectsHelper()->KilledEnemiesCount(), 0);
    EXPECT_EQ(Objects()->KilledEnemiesPercent(), 0.0f);
    // Asking directly does not get round the switch: a preset that is off creates no enemy.
    EXPECT_EQ(off->CreateUnit(), nullptr);
    EXPECT_TRUE(on->CanSpawn());
}

// ---- records and visits

TEST_F(LevelObjectsTest, EachPresetEventWritesItsOneFieldPerVisitOrPermanent) {
    // Each case pairs a way to make the preset report something with a check of the one field that
    // should be written for it.
    struct Case {
        const char* name;
        std::function<void(EnemyPreset&, Units::Enemy*)> raise;
        std::function<bool(const EnemyObjectSavedData&)> written;
    };
    // The first five cases raise the preset's events directly, with a real enemy as argument. The
    // kill goes through KillDebug instead, so it also covers the way from the enemy's death to the
    // preset's event.
    const Case cases[] = {
        {"health", [](EnemyPreset& p, Units::Enemy* e) { p.OnEnemyHealthCountChanged.Raise(&p, e, 0.25f); },
         [](const EnemyObjectSavedData& r) { return r.healthFactor == 0.25f; }},
        {"position",
         [](EnemyPreset& p, Units::Enemy* e) {
             p.OnPositionToSaveChanged.Raise(&p, e, {1, 0, 2});
         },
         [](const EnemyObjectSavedData& r) { return r.position == glm::vec3(1, 0, 2); }},
        {"forced spawn", [](EnemyPreset& p, Units::Enemy* e) { p.OnForceSpawned.Raise(&p, e); },
         [](const EnemyObjectSavedData& r) { return r.isForceSpawned; }},
        {"focus", [](EnemyPreset& p, Units::Enemy* e) { p.OnPlayerFocused.Raise(&p, e, true); },
         [](const EnemyObjectSavedData& r) { return r.isFocusedOnPlayer; }},
        {"bubble", [](EnemyPreset& p, Units::Enemy* e) { p.OnLootedBubbleShown.Raise(&p, e, false); },
         [](const EnemyObjectSavedData& r) { return !r.canShowLootedBubbleText; }},
        {"kill", [](EnemyPreset& p, Units::Enemy*) { p.KillDebug("test"); },
         [](const EnemyObjectSavedData& r) { return !r.isEnabled; }},
    };
    for (const Case& c : cases) {
        // Every event runs twice, because isPermanent decides which of two stores receives the
        // record.
        for (bool isPermanent : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (isPermanent ? " permanent" : " per visit"));
            SetUp();
            EnemyPreset* preset = AddEnemy("zombie_1", isPermanent);
            Visit();
            Units::Enemy* enemy = preset->CreateUnit();
            ASSERT_NE(enemy, nullptr);
            // Creating the enemy has to write nothing by itself; otherwise a record found after
            // the event would prove nothing about the event.
            EXPECT_EQ(Record<EnemyObjectSavedData>(*preset, isPermanent), nullptr);
            c.raise(*preset, enemy);
            const auto record = Record<EnemyObjectSavedData>(*preset, isPermanent);
            ASSERT_NE(record, nullptr);
            EXPECT_TRUE(c.written(*record));
            // The other store has to stay empty: a permanent preset writes no record for the
            // visit, and an ordinary one writes no permanent record.
            EXPECT_EQ(Record<EnemyObjectSavedData>(*preset, !isPermanent), nullptr);
            TearDown();
        }
    }
}

TEST_F(LevelObjectsTest, KilledPresetsStartDeadAndCountedOnTheNextVisitAndAPermanentOneStaysDead) {
    // Run again for each visit, since leaving destroys the presets. The keys repeat from visit to
    // visit, which is how the new presets find the old records; zombie_3 is the permanent one.
    auto place = [this] {
        std::vector<EnemyPreset*> presets;
        for (int i = 0; i < 4; ++i) presets.push_back(AddEnemy("zombie_" + std::to_string(i), i == 3));
        return presets;
    };
    std::vector<EnemyPreset*> presets = place();
    Visit();
    std::vector<std::string> killed;
    // The text notes whether the enemy came along with the event, because a kill without an enemy
    // is handled differently.
    Engine::Subscription heard = Objects()->GetEnemyObjectsHelper()->OnEnemyUnitKilled.Subscribe(
        [&killed](Units::Enemy* enemy, EnemyPreset* preset, Units::BaseObject*) {
            killed.push_back(preset->saveKey + (enemy != nullptr ? " with its enemy" : ""));
        });
    // One ordinary and one permanent preset are killed, so that the next two visits can tell the
    // two kinds of record apart.
    for (int i : {0, 3}) {
        ASSERT_NE(presets[i]->CreateUnit(), nullptr);
        presets[i]->KillDebug("test");
    }
    EXPECT_EQ(killed, (std::vector<std::string>{"zombie_0 with its enemy", "zombie_3 with its enemy"}));
    EXPECT_EQ(Objects()->GetEnemyObjectsHelper()->KilledEnemiesCount(), 2);
    // Two of the four presets are dead, and presets without a spawned enemy count in the total: 2
    // / 4 gives 50 percent.
    EXPECT_EQ(Objects()->KilledEnemiesPercent(), 50.0f);
    // Two enemies were created and both were killed, so a killed enemy is still listed here. Do
    // not read this list as the enemies alive.
    EXPECT_EQ(Objects()->GetEnemyObjectsHelper()->EnemiesInScene().size(), 2u);
    // The listener is let go before the level and the helper it listens to are destroyed.
    heard.Reset();
    Leave();

    presets = place();
    Visit();
    EXPECT_FALSE(presets[0]->CanSpawn());
    EXPECT_TRUE(presets[1]->CanSpawn());
    EXPECT_FALSE(presets[3]->CanSpawn());
    // Nobody has been killed on this visit. The count of 2 comes from the two records, one per
    // visit and one permanent, so the percentage carries on where it was.
    EXPECT_EQ(Objects()->GetEnemyObjectsHelper()->KilledEnemiesCount(), 2);
    EXPECT_EQ(Objects()->KilledEnemiesPercent(), 50.0f);

    // The per-visit record goes; the permanent preset stays dead.
    Saver().ClearSaveData();
    // Leaving without a save keeps the cleared data cleared; saving here would write a record of
    // the visit that was just dropped.
    Leave(false);
    presets = place();
    Visit();
    EXPECT_TRUE(presets[0]->CanSpawn());
    EXPECT_FALSE(presets[3]->CanSpawn());
    // Only zombie_3 is left dead, through its permanent record.
    EXPECT_EQ(Objects()->GetEnemyObjectsHelper()->KilledEnemiesCount(), 1);
}

TEST_F(LevelObjectsTest, AKillWithoutAnEnemyIsHeardButChangesNoRecordAndNoCount) {
    EnemyPreset* preset = AddEnemy("zombie_1");
    Visit();
    ASSERT_NE(preset->CreateUnit(), nullptr);
    int heard = 0;
    Engine::Subscription listener = Objects()->GetEnemyObjectsHelper()->OnEnemyUnitKilled.Subscribe(
        [&heard](Units::Enemy*, EnemyPreset*, Units::BaseObject*) { ++heard; });
    // The event is raised by hand with no enemy and no killer. The helper passes it on to its own
    // listeners but leaves the record and the count alone, although an enemy of this preset is
    // alive.
    preset->OnEnemyKilled.Raise(preset, nullptr, nullptr);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Record<EnemyObjectSavedData>(*preset), nullptr);
    EXPECT_EQ(Objects()->GetEnemyObjectsHelper()->KilledEnemiesCount(), 0);
}

TEST_F(LevelObjectsTest, ALevelDestroyedWhileItsEnemiesLiveLeavesNoHandlerBehind) {
    EnemyPreset* preset = AddEnemy("zombie_1");
    Visit();
    Units::Enemy* enemy = preset->CreateUnit();
    ASSERT_NE(enemy, nullptr);
    // The controller goes first; the presets' events then reach nothing.
    Engine::DestroyImmediate(Objects()->gameObject());
    // If the handlers were still subscribed, either of these two events would write a record or
    // run into the destroyed helper. The missing record below shows that neither was heard.
    preset->OnEnemyHealthCountChanged.Raise(preset, enemy, 0.5f);
    preset->KillDebug("test");
    EXPECT_EQ(Record<EnemyObjectSavedData>(*preset), nullptr);
}

TEST_F(LevelObjectsTest, AKillListenerThatDestroysTheLevelEndsTheKillSafely) {
    EnemyPreset* first = AddEnemy("zombie_1");
    Visit();
    ASSERT_NE(first->CreateUnit(), nullptr);
    // The level is destroyed in the middle of the event, so the preset, the controller and the
    // helper that is raising it are gone when the listener returns. The code after the raise must
    // not touch any of them.
    Engine::Subscription listener = Objects()->GetEnemyObjectsHelper()->OnEnemyUnitKilled.Subscribe(
        [this](Units::Enemy*, EnemyPreset*, Units::BaseObject*) { Engine::DestroyImmediate(level->gameObject()); });
    first->KillDebug("test");
    // The level is held by a reference that reads null once its object is destroyed. Reaching this
    // line at all is the larger part of the check.
    EXPECT_EQ(level.Get(), nullptr);
}

// The super hit counts the level's kills through the enemy handler, and
// lets go of it whichever of the two goes first.
TEST_F(LevelObjectsTest, TheSuperHitChargesWithTheLevelsKillsAndOutlivesTheController) {
    EnemyPreset* first = AddEnemy("zombie_1");
    EnemyPreset* second = AddEnemy("zombie_2");
    Visit();
    ASSERT_NE(first->CreateUnit(), nullptr);
    ASSERT_NE(second->CreateUnit(), nullptr);
    RunAsTestLevel();
    // The super hit controller finds the enemy handler through the manager's current level, so
    // this has to come before the first one is made.
    Level::BaseLevelManager::Instance()->SetCurrentLevel(level.Get());
    {
        // First order: the super hit goes while the level's controller lives. It hears one kill
        // and is gone at the end of the block, so the later kill must not reach it.
        Level::SuperHitController early(nullptr);
        first->KillDebug("test");
        EXPECT_EQ(early.CurrentKillsCount(), 1);
    }
    // Second order: the level's controller goes first. This super hit starts at 0, as the first
    // kill came before it was made, and stays there because the second kill has no handler left to
    // report it.
    auto late = std::make_unique<Level::SuperHitController>(nullptr);
    Engine::DestroyImmediate(Objects()->gameObject());
    // Cleared because Objects() would otherwise return the destroyed controller.
    objects = nullptr;
    second->KillDebug("test");
    EXPECT_EQ(late->CurrentKillsCount(), 0);
    // The end of the super hit is part of the test: it has to let go of a handler that no longer
    // exists.
    late.reset();
}

// A player's controller is made while its level initialises, before the
// level is current: it follows the level once the level is created, and a
// level created after that one is not followed again.
TEST_F(LevelObjectsTest, TheSuperHitMadeBeforeItsLevelIsCurrentChargesOnceTheLevelIsCreated) {
    EnemyPreset* first = AddEnemy("zombie_1");
    EnemyPreset* second = AddEnemy("zombie_2");
    Visit();
    ASSERT_NE(first->CreateUnit(), nullptr);
    ASSERT_NE(second->CreateUnit(), nullptr);
    RunAsTestLevel();
    Level::SuperHitController controller(nullptr);
    // There is no current level yet, so the super hit follows nothing and this kill is not
    // counted, not even later.
    first->KillDebug("test");
    EXPECT_EQ(controller.CurrentKillsCount(), 0);
    Level::BaseLevelManager::Instance()->SetCurrentLevel(level.Get());
    // The level is made current first and announced second, so that the listener finds it when the
    // event arrives.
    Level::BaseLevelManager::OnLevelCreated().Raise(level.Get());
    // The second announcement must not subscribe again. If it did, the one kill below would be
    // counted twice.
    Level::BaseLevelManager::OnLevelCreated().Raise(level.Get());
    second->KillDebug("test");
    EXPECT_EQ(controller.CurrentKillsCount(), 1);
}

TEST_F(LevelObjectsTest, AWeaponPresetDestroyedBeforeItsWeaponLeavesNoHandlerBehind) {
    WeaponPreset* preset = AddWeapon("bat");
    Visit();
    Combat::Weapon* weapon = preset->Weapon();
    ASSERT_NE(weapon, nullptr);
    // A reference that turns null on destruction, unlike the plain pointer. It proves that the
    // weapon outlived its preset before the events are raised on it.
    Engine::Ref<Combat::Weapon> kept = weapon;
    Engine::DestroyImmediate(preset->gameObject());
    ASSERT_NE(kept.Get(), nullptr);
    // The preset listened to both events. Handlers left subscribed would run on the destroyed
    // preset; there is nothing to compare afterwards, the calls just have to return.
    weapon->OnEquipped.Raise(weapon);
    weapon->OnDrop.Raise(weapon);
}

// ---- bots

TEST_F(LevelObjectsTest, OnlyBotsWithAnEntryTakeTheKindsDataAndTheEntrysSwitch) {
    EnemyPreset* listed = AddEnemy("bot_listed", false, true);
    EnemyPreset* unlisted = AddEnemy("bot_unlisted", false, true);
    SetZombiesRemote(std::string(R"({"zombiesRemoteInfos":[{"enemyTypeKey":{"unitKey":"zombie"},"overridingData":[)") +
                     R"({"type":")" + kUnitType + R"(","data":{"speed":3}}]}]})");
    // Only one of the two bots gets an entry, and the entry carries no overriding data of its own.
    SetLevelRemote(R"("botsRemoteInfos":[{"id":"bot_listed","isActive":false}])");
    Visit();
    EXPECT_FALSE(listed->gameObject()->activeSelf());
    // The one item is the kind's data. It is applied because the bot has an entry, even though
    // that entry also switches the bot off.
    EXPECT_EQ(listed->OverridingData().size(), 1u);
    EXPECT_TRUE(unlisted->gameObject()->activeSelf());
    // The unlisted bot is of the same kind, but without an entry the kind's data passes it by.
    EXPECT_TRUE(unlisted->OverridingData().empty());
    // Bots are neither restored nor started here.
    EXPECT_TRUE(Objects()->ActiveEnemyPresets().empty());
}

// ---- weapons

TEST_F(LevelObjectsTest, WeaponPresetsFollowTheirRecordsRewardsAndRemoteEntries) {
    // recordEnabled has a meaning only with hasRecord; without a record the preset starts as if it
    // had never been visited.
    struct Case {
        const char* name;
        bool isRewarded;
        bool isOneTime;
        bool recordEnabled;  // with a record
        bool hasRecord;
        bool sameLocation;
        bool rewardUsed;
        const char* remote;  // the weapon list's entry, or ""
        bool created;
    };
    // The order of precedence shows in pairs. The same disabled record blocks a rewarded weapon in
    // the same location but not after a change of location. The same remote switch blocks a weapon
    // without a record but not one whose record is enabled. A used one-time reward stays away even
    // with an enabled record and a changed location.
    const Case cases[] = {
        {"a fresh preset", false, false, true, false, true, false, "", true},
        {"a taken weapon", false, false, false, true, true, false, "", false},
        {"a rewarded one back from another location", true, false, false, true, false, false, "", true},
        {"a rewarded one gone from the same location", true, false, false, true, true, false, "", false},
        {"a used one-time reward", true, true, true, true, false, true, "", false},
        {"switched off remotely", false, false, true, false, true, false, R"({"id":"bat","isEnabled":false})", false},
        {"switched off remotely, allowed by its record", false, false, true, true, true, false,
         R"({"id":"bat","isEnabled":false})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        WeaponPreset* preset = AddWeapon("bat", c.isRewarded, c.isOneTime);
        if (c.hasRecord) {
            Level::LevelSaveData record;
            record.SetData<Level::EnabledObjectSavedData>(
                *preset, [&c](Level::EnabledObjectSavedData& r) { r.isEnabled = c.recordEnabled; });
            Store(record);
        }
        Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
        // Only whether the two locations are equal matters: Shop and Shop for the same location,
        // Shop and Hospital for a change.
        savings.SetPreviousLocation(WorldMap::LocationType::Shop);
        savings.SetCurrentLocation(c.sameLocation ? WorldMap::LocationType::Shop : WorldMap::LocationType::Hospital);
        if (*c.remote) SetLevelRemote(std::string(R"("weaponsRemoteInfos":[)") + c.remote + "]");
        // The used reward is recorded during a visit of its own, and Leave then saves it. The
        // preset has to be added again because the first one went with its level.
        if (c.rewardUsed) {
            Visit();
            Saver().AddKeyToOpenedRewardedObjects("bat");
            Leave();
            preset = AddWeapon("bat", c.isRewarded, c.isOneTime);
        }
        Visit();
        EXPECT_EQ(preset->HasWeapon(), c.created);
        // The preset stays in the active list in every case, even if it makes no weapon. This
        // differs from the enemies, where a switched-off preset drops out of the list.
        ASSERT_EQ(Objects()->ActiveWeaponPresets().size(), 1u);
        TearDown();
    }
}

TEST_F(LevelObjectsTest, WeaponEventsWriteTheRecordAndADropAfterDeathChangesNothing) {
    // The expected value -2 marks the case that checks for the weapon's absence and leaves the
    // record out of the comparison.
    struct Case {
        const char* name;
        bool isOneTime;
        bool isDead;
        std::function<void(Combat::Weapon&)> act;
        int expected;  // -1 no record, 0 disabled, 1 enabled
        bool rewardTaken;
    };
    const Case cases[] = {
        {"equipped", false, false, [](Combat::Weapon& w) { w.OnEquipped.Raise(&w); }, 0, false},
        {"destroyed", false, false, [](Combat::Weapon& w) { Engine::DestroyImmediate(w.gameObject()); }, -2, false},
        {"dropped while alive", false, false, [](Combat::Weapon& w) { w.OnDrop.Raise(&w); }, 1, false},
        {"dropped after death", false, true, [](Combat::Weapon& w) { w.OnDrop.Raise(&w); }, -1, false},
        {"a one-time reward dropped", true, false, [](Combat::Weapon& w) { w.OnDrop.Raise(&w); }, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The one flag of the case is passed as both isRewarded and isOneTime.
        WeaponPreset* preset = AddWeapon("bat", c.isOneTime, c.isOneTime);
        Visit();
        ASSERT_TRUE(preset->HasWeapon());
        // Only the flag is cleared, with no kill, so the case tests how the drop handler reads it
        // and nothing else about a death.
        if (c.isDead) Character().IsAlive = false;
        Combat::Weapon* weapon = preset->Weapon();
        int destroyedHeard = 0;
        Engine::Subscription destroyed =
            preset->OnDestroyed.Subscribe([&destroyedHeard](WeaponPreset*) { ++destroyedHeard; });
        c.act(*weapon);
        // Read after the act, since the events write the record at once and no save is needed in
        // between.
        const auto record = Record<Level::EnabledObjectSavedData>(*preset);
        if (c.expected == -2) {
            // Destroying the object raises the weapon's destroy only through
            // DestroyWeapon; the object's own end is not the weapon's.
            EXPECT_FALSE(preset->HasWeapon());
        } else if (c.expected < 0) {
            EXPECT_EQ(record, nullptr);
        } else {
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->isEnabled, c.expected == 1);
        }
        // A dropped one-time reward is noted among the opened rewards and not in a weapon record,
        // which is why its case expects no record but a taken reward.
        EXPECT_EQ(!Saver().IsOneTimeRewardedObjectActive("bat"), c.rewardTaken);
        TearDown();
    }
}

TEST_F(LevelObjectsTest, ADestroyedWeaponDisablesItsRecordAndTryCreateWeaponMakesOneWeaponOnly) {
    WeaponPreset* preset = AddWeapon("bat");
    Visit();
    ASSERT_TRUE(preset->HasWeapon());
    Combat::Weapon* weapon = preset->Weapon();
    // The visit has already made the weapon, so a second request reports false and leaves the
    // first weapon in place.
    EXPECT_FALSE(preset->TryCreateWeapon());
    EXPECT_EQ(preset->Weapon(), weapon);
    // The weapon hangs beside its preset and not under it. That is why it survives when the preset
    // alone is destroyed.
    EXPECT_EQ(weapon->transform()->parent(), preset->transform()->parent());
    EXPECT_TRUE(preset->CanPickWeapon()) << "a placed weapon lies pickable";
    // The weapon's own event is raised here without destroying the object, because it is the event
    // that disables the record.
    weapon->OnDestroyed.Raise(weapon);
    const auto record = Record<Level::EnabledObjectSavedData>(*preset);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->isEnabled);
}

TEST_F(LevelObjectsTest, ATakenWeaponIsGoneOnTheNextVisit) {
    WeaponPreset* preset = AddWeapon("bat");
    Visit();
    // Picking the weapon up is what disables the record; Leave then carries that over to the next
    // visit.
    preset->Weapon()->OnEquipped.Raise(preset->Weapon());
    Leave();
    preset = AddWeapon("bat");
    Visit();
    EXPECT_FALSE(preset->HasWeapon());
    // With its weapon taken, the preset's own object is switched off as well.
    EXPECT_FALSE(preset->gameObject()->activeSelf());
}

// A picked bat dropped by the hand at the player's death (a melee weapon
// falls inside the kill, while the character still reads alive) keeps its
// record disabled: the bat does not lie there again on the next visit.
TEST_F(LevelObjectsTest, APickedWeaponDroppedAtThePlayersDeathStaysGone) {
    // The hand first, as its priority puts it in the player's template: it
    // hears the kill before the death component clears IsAlive.
    hero->Add<Units::UnitWeaponComponent>();
    auto& parts = hero->unit->unitComponents;
    // Moves the last component to the front and keeps the order of the rest: {a, b, c, hand}
    // becomes {hand, a, b, c}. The hand was added last, so it is the one that moves.
    std::rotate(parts.begin(), parts.end() - 1, parts.end());
    WeaponPreset* preset = AddWeapon("bat");
    Visit();
    ASSERT_TRUE(preset->HasWeapon());
    auto* hand = Character().GetUnitComponent<Units::UnitWeaponComponent>();
    ASSERT_NE(hand, nullptr);
    // The drops are counted to make sure that one takes place. Without a drop the record would
    // stay disabled from the pick-up and the test would pass without testing anything.
    int drops = 0;
    Engine::Subscription dropped = preset->OnDrop.Subscribe([&drops](WeaponPreset*) { ++drops; });
    // Taking the bat in hand disables the record; the kill that follows makes the hand drop it. A
    // drop by a living player would enable the record again, and this one must not.
    hand->ChangeWeapon(preset->Weapon());
    Character().Kill("fire", nullptr, Units::DamageableInfo());
    ASSERT_EQ(drops, 1) << "the hand drops the bat at the death";
    auto record = Record<Level::EnabledObjectSavedData>(*preset);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->isEnabled);
    // Let go before Leave destroys the preset that is listened to.
    dropped.Reset();
    Leave();
    preset = AddWeapon("bat");
    Visit();
    EXPECT_FALSE(preset->HasWeapon());
}

// ---- the other handlers

TEST_F(LevelObjectsTest, ALevelObjectKilledIsOffOnTheNextVisitAndADamagedOneComesBackDamaged) {
    Units::LevelObject* killed = AddLevelObject("barrel_killed");
    Units::LevelObject* damaged = AddLevelObject("barrel_damaged");
    Visit();
    // The health is set to 0 and the kill event is raised by hand, so the test does not depend on
    // a weapon or an attacker to cause the death.
    killed->GetUnitComponent<Units::HealthUnitComponent>()->SetHealthFactor(0.0f);
    killed->OnUnitKilled.Raise(killed, nullptr);
    // This object is damaged without an event being raised for it here; its half health still has
    // to be found again after the save.
    damaged->GetUnitComponent<Units::HealthUnitComponent>()->SetHealthFactor(0.5f);
    Leave();
    // The new objects share nothing with the old ones but their save keys. Whatever differs
    // between them after Visit comes from the records.
    killed = AddLevelObject("barrel_killed");
    damaged = AddLevelObject("barrel_damaged");
    Visit();
    EXPECT_FALSE(killed->gameObject()->activeSelf());
    // The killed object is marked dead as well as switched off, so code that asks the unit and not
    // its object gets the right answer.
    EXPECT_FALSE(killed->IsAlive);
    EXPECT_TRUE(damaged->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(damaged->GetUnitComponent<Units::HealthUnitComponent>()->CurrentHealthFactor(), 0.5f);
}

TEST_F(LevelObjectsTest, LevelObjectsSurvivorsAndUpgradableObjectsFollowTheirEntries) {
    Units::LevelObject* off = AddLevelObject("barrel_off");
    Units::LevelObject* kept = AddLevelObject("barrel_kept");
    auto* survivorOff = Place("SurvivorOff")->AddComponent<Behaviour::SurvivorUnit>();
    survivorOff->saveKey = "survivor_off";
    auto* survivorKept = Place("SurvivorKept")->AddComponent<Behaviour::SurvivorUnit>();
    survivorKept->saveKey = "survivor_kept";
    // Each kind has one object with an entry and one without, so the test shows both that an entry
    // is applied and that its neighbour is left alone.
    Objects()->survivorUnits = {survivorOff, survivorKept};
    auto* fence = Place("Fence")->AddComponent<Base::UpgradableObjectUnitComponent>();
    fence->saveKey = "fence";
    auto* gate = Place("Gate")->AddComponent<Base::UpgradableObjectUnitComponent>();
    gate->saveKey = "gate";
    Objects()->upgradableObjects = {fence, gate};
    // One record carries three lists. The fence's entry brings two item sets, both empty, because
    // only their number is checked.
    SetLevelRemote(R"("levelObjectsRemoteInfos":[{"id":"barrel_off","isActive":false}],
        "survivorsRemoteInfos":[{"id":"survivor_off","isActive":false}],
        "upgradableObjectsRemoteInfos":[{"id":"fence","itemsToUpgradeBuilding":[{"itemDatas":[]},{"itemDatas":[]}]}])");
    Visit();
    EXPECT_FALSE(off->gameObject()->activeSelf());
    EXPECT_TRUE(kept->gameObject()->activeSelf());
    EXPECT_FALSE(survivorOff->gameObject()->activeSelf());
    EXPECT_TRUE(survivorKept->gameObject()->activeSelf());
    // This is not the number of item sets: the fence reads 1 although its entry brought two. The
    // gate has no entry and reads 0.
    EXPECT_EQ(fence->DefaultItemsSetCount(), 1);
    EXPECT_EQ(fence->itemsToUpgradeBuilding.size(), 2u);
    EXPECT_EQ(gate->DefaultItemsSetCount(), 0);
}

TEST_F(LevelObjectsTest, AnExplosiveComesBackExplodedAndBuildingHealthComesBack) {
    // Builds a fresh barrel and wall for each visit under the same save keys. The lists are
    // assigned and not appended to, so each holds exactly the one new object.
    auto place = [this] {
        auto* explosive = Place("Barrel")->AddComponent<ExplosiveObjects::ExplosiveObject>();
        explosive->saveKey = "barrel";
        Objects()->explosiveObjects = {explosive};
        UnitBuilder<Units::LevelObject> wall("Wall", false);
        wall.unit->transform()->SetParent(level->transform());
        auto* health = wall.Add<Units::SavingHealthUnitComponent>();
        // The key is set before the object is activated and initialised, as it is the only tie
        // between this component and its saved health.
        health->saveKey = "wall";
        wall.gameObject->SetActive(true);
        wall.unit->Initialize(nullptr);
        Objects()->buildingHealthUnitComponents = {health};
        return std::make_pair(explosive, health);
    };
    auto [explosive, health] = place();
    Visit();
    EXPECT_FALSE(explosive->IsExploded());
    explosive->Explode(explosive->transform()->position());
    health->SetHealthFactor(0.3f);
    Leave();
    // Points both names at the new objects; the old ones were destroyed by Leave.
    std::tie(explosive, health) = place();
    Visit();
    // Nothing explodes on this visit: the state comes from the record alone.
    EXPECT_TRUE(explosive->IsExploded());
    EXPECT_FLOAT_EQ(health->CurrentHealthFactor(), 0.3f);
}

TEST_F(LevelObjectsTest, ZonesAreInitialisedOnlyWithARemoteListAndAMissingOneKeepsItsValues) {
    struct Case {
        const char* name;
        const char* remote;
        bool initialised;
        bool active;
        int damage;
    };
    // A zone is initialised as soon as the level has a list at all, even if its own id is not in
    // it; it then keeps its authored damage of 7. Without a list it is not initialised but stays
    // active.
    const Case cases[] = {
        {"no list", "", false, true, 7},
        {"with its entry", R"("damageOverTimeZoneInfos":[{"id":"fire","isEnabled":true,"damage":40}])", true, true, 40},
        {"switched off by its entry", R"("damageOverTimeZoneInfos":[{"id":"fire","isEnabled":false}])", true, false, 7},
        {"missing from a present list", R"("damageOverTimeZoneInfos":[{"id":"other","isEnabled":true}])", true, true,
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto* zone = Place("Fire")->AddComponent<Combat::DamageOverTimeZoneOverlap>();
        zone->id = "fire";
        zone->damage = 7;
        Objects()->damageOverTimeZones = {zone};
        if (*c.remote) SetLevelRemote(c.remote);
        Visit();
        EXPECT_EQ(zone->IsInitialized(), c.initialised);
        EXPECT_EQ(zone->gameObject()->activeSelf(), c.active);
        // The damage in use is compared only for zones that are initialised and active. In the
        // other cases the table's 7 merely repeats the authored value.
        if (c.initialised && c.active) {
            EXPECT_EQ(zone->Damage, c.damage);
        }
        TearDown();
    }
}

// ---- template tools

TEST_F(LevelObjectsTest, TheTemplateToolsExportEachKindAndPasteChangedEntriesBack) {
    // One object of each kind is authored and no visit is made: the tools work on the level as it
    // was built, without a started controller.
    EnemyPreset* zombie = AddEnemy("zombie_1");
    zombie->enemySkinIndex.index = 2;
    zombie->overridingData.push_back(std::make_shared<UnitOverridingData>());
    EnemyPreset* bot = AddEnemy("bot_1", false, true);
    WeaponPreset* weapon = AddWeapon("bat_1");
    Units::LevelObject* barrel = AddLevelObject("barrel_1");
    auto* survivor = Place("Survivor")->AddComponent<Behaviour::SurvivorUnit>();
    survivor->saveKey = "survivor_1";
    Objects()->survivorUnits = {survivor};
    auto* fence = Place("Fence")->AddComponent<Base::UpgradableObjectUnitComponent>();
    fence->saveKey = "fence";
    Objects()->upgradableObjects = {fence};
    auto* fire = Place("Fire")->AddComponent<Combat::DamageOverTimeZoneOverlap>();
    fire->id = "fire";
    fire->damage = 7;
    auto* loot = Place("Box")->AddComponent<LevelObjects::LootingObject>();
    loot->saveKey = "box";
    Objects()->preSpawnedLootingObjects = {loot};
    auto* door = Place("Door")->AddComponent<LevelObjects::FixableObject>();
    door->saveKey = "door";
    door->neededItems = {Inventory::ItemData("wood", 2, Inventory::BackpackItemType::None, false, "")};
    Objects()->fixableObjects = {door};
    auto* note = Place("Note")->AddComponent<LevelObjects::NoteObject>();
    note->SetSaveKey("note");
    Objects()->noteObjects = {note};
    auto* dark = Place("DarkRoom")->AddComponent<LevelObjects::RoomBlackoutObject>();
    dark->saveKey = "dark";
    // Switched off on purpose, so that the export shows whether it reads the object's state or
    // just writes active everywhere.
    dark->gameObject()->SetActive(false);
    Objects()->blackoutObjects = {dark};

    Level::LevelRemoteInfo info = Level::ExportLevelRemoteInfo(*level);
    EXPECT_EQ(info.levelLink.levelKey, level->LevelKey());
    // The bot must not show up here. Enemies and bots are the same class of preset and are told
    // apart only by the controller's list they are in.
    ASSERT_EQ(info.enemyPresetRemoteInfos.size(), 1u);
    EXPECT_EQ(info.enemyPresetRemoteInfos[0].id, "zombie_1");
    EXPECT_EQ(info.enemyPresetRemoteInfos[0].enemyType.unitKey, "zombie");
    EXPECT_EQ(info.enemyPresetRemoteInfos[0].enemySkin.index, 2);
    EXPECT_EQ(info.enemyPresetRemoteInfos[0].overridingData.size(), 1u);
    // The pointers have to differ. If the export shared its data with the preset, editing the
    // exported text would change the level before any paste.
    EXPECT_NE(info.enemyPresetRemoteInfos[0].overridingData[0], zombie->overridingData[0]) << "a copy";
    ASSERT_EQ(info.botsRemoteInfos.size(), 1u);
    EXPECT_TRUE(info.botsRemoteInfos[0].isActive);
    ASSERT_EQ(info.weaponsRemoteInfos.size(), 1u);
    EXPECT_TRUE(info.weaponsRemoteInfos[0].isEnabled);
    ASSERT_EQ(info.levelObjectsRemoteInfos.size(), 1u);
    ASSERT_EQ(info.survivorsRemoteInfos.size(), 1u);
    ASSERT_EQ(info.upgradableObjectsRemoteInfos.size(), 1u);
    ASSERT_EQ(info.damageOverTimeZoneInfos.size(), 1u);
    EXPECT_EQ(info.damageOverTimeZoneInfos[0].damage, 7);
    ASSERT_EQ(info.lootingObjectsRemoteInfos.size(), 1u);
    ASSERT_EQ(info.fixableObjectsRemoteInfos.size(), 1u);
    EXPECT_EQ(info.fixableObjectsRemoteInfos[0].id, "door");
    EXPECT_TRUE(info.fixableObjectsRemoteInfos[0].isActive);
    ASSERT_EQ(info.fixableObjectsRemoteInfos[0].itemsToFix.size(), 1u);
    EXPECT_EQ(info.fixableObjectsRemoteInfos[0].itemsToFix[0].itemAmount, 2);
    ASSERT_EQ(info.noteObjectRemoteInfos.size(), 1u);
    EXPECT_EQ(info.noteObjectRemoteInfos[0].id, "note");
    EXPECT_TRUE(info.noteObjectRemoteInfos[0].isActive);
    ASSERT_EQ(info.blackoutRemoteInfos.size(), 1u);
    EXPECT_EQ(info.blackoutRemoteInfos[0].id, "dark");
    EXPECT_FALSE(info.blackoutRemoteInfos[0].isActive) << "active by itself";

    // A paste of the export changes nothing; a changed entry changes its object.
    Level::PasteLevelRemoteInfo(*level, info);
    EXPECT_TRUE(zombie->gameObject()->activeSelf());
    EXPECT_EQ(zombie->OverridingData().size(), 1u);
    EXPECT_EQ(door->NeededItems().size(), 1u);
    EXPECT_TRUE(note->gameObject()->activeSelf());
    EXPECT_FALSE(dark->gameObject()->activeSelf());
    // From here each kind gets one changed entry in the same exported record. The ids stay
    // untouched, because the paste finds its objects by them.
    info.enemyPresetRemoteInfos[0].isActive = false;
    info.enemyPresetRemoteInfos[0].enemyType.unitKey = "zombie_axe";
    info.enemyPresetRemoteInfos[0].enemySkin.index = 4;
    // An empty list is a value here and not "no change": pasting it removes the data that the
    // preset had.
    info.enemyPresetRemoteInfos[0].overridingData.clear();
    info.botsRemoteInfos[0].isActive = false;
    info.weaponsRemoteInfos[0].isEnabled = false;
    info.levelObjectsRemoteInfos[0].isActive = false;
    info.survivorsRemoteInfos[0].isActive = false;
    // Growing a list this way adds empty entries, so the checks below look at the sizes only. The
    // looting object's items are grown in the same way.
    info.upgradableObjectsRemoteInfos[0].itemsToUpgradeBuilding.resize(3);
    info.damageOverTimeZoneInfos[0].damage = 40;
    info.lootingObjectsRemoteInfos[0].items.resize(2);
    info.fixableObjectsRemoteInfos[0].isActive = false;
    info.fixableObjectsRemoteInfos[0].shouldOpenOnlyAfterInteraction = true;
    info.fixableObjectsRemoteInfos[0].shouldUnlockLockedObjects = false;
    info.fixableObjectsRemoteInfos[0].itemsToFix.clear();
    info.noteObjectRemoteInfos[0].isActive = false;
    info.blackoutRemoteInfos[0].isActive = true;
    Level::PasteLevelRemoteInfo(*level, info);
    EXPECT_FALSE(zombie->gameObject()->activeSelf());
    // The kind and the skin are taken over even though the same entry switches the preset off.
    EXPECT_EQ(zombie->NotFixedEnemyKey(), "zombie_axe");
    EXPECT_EQ(zombie->EnemySkinIndex().index, 4);
    EXPECT_TRUE(zombie->OverridingData().empty()) << "the entry's list replaces the preset's";
    EXPECT_FALSE(bot->gameObject()->activeSelf());
    // For a weapon the switch shows in whether it can be created, and not in the preset's object
    // being off.
    EXPECT_FALSE(weapon->CanCreateObject());
    EXPECT_FALSE(barrel->gameObject()->activeSelf());
    EXPECT_FALSE(survivor->gameObject()->activeSelf());
    EXPECT_EQ(fence->itemsToUpgradeBuilding.size(), 3u);
    EXPECT_EQ(fire->damage, 40);
    EXPECT_EQ(loot->storedItems.size(), 2u);
    // All four changes of the door's entry arrive together: an inactive entry still passes on its
    // other settings.
    EXPECT_FALSE(door->gameObject()->activeSelf());
    EXPECT_TRUE(door->ShouldOpenOnlyAfterInteraction());
    EXPECT_FALSE(door->ShouldCheckLockableObjects());
    EXPECT_TRUE(door->NeededItems().empty());
    EXPECT_FALSE(note->gameObject()->activeSelf());
    EXPECT_TRUE(dark->gameObject()->activeSelf());
}

TEST_F(LevelObjectsTest, TheTemplateToolsGiveNoneWithoutAnObjectsController) {
    // The level has no objects controller because this test never calls Objects() . Each helper
    // then answers with no value, which is different from a list that is there but empty.
    EXPECT_FALSE(Level::EnemiesLevelHelper::GetEnemyPresetRemoteInfos(*level).has_value());
    EXPECT_FALSE(Level::WeaponsLevelHelper::GetRemotesForWeaponObjects(*level).has_value());
    EXPECT_FALSE(Level::FixableObjectsLevelHelper::GetRemotesForFixableObjects(*level).has_value());
    EXPECT_FALSE(Level::NotesLevelHelper::GetRemotesForNotes(*level).has_value());
    EXPECT_FALSE(Level::BlackoutsLevelHelper::GetRemotesForBlackouts(*level).has_value());
    // The export accepts the helpers' missing values and leaves the lists empty, so its caller
    // need not ask for a controller first.
    const Level::LevelRemoteInfo info = Level::ExportLevelRemoteInfo(*level);
    EXPECT_TRUE(info.enemyPresetRemoteInfos.empty());
    Level::PasteLevelRemoteInfo(*level, info);  // nothing to paste into
}

// ---- links

TEST_F(LevelObjectsTest, EachLinkResolvesItsObjectOrNone) {
    // The box is put in none of the controller's lists, only under the level, and the link still
    // has to find it. The fence and the survivor below are entered in their lists.
    auto* loot = Place("Box")->AddComponent<LevelObjects::LootingObject>();
    loot->saveKey = "box";
    auto* fence = Place("Fence")->AddComponent<Base::UpgradableObjectUnitComponent>();
    fence->saveKey = "fence";
    Objects()->upgradableObjects = {fence};
    auto* survivor = Place("Kate")->AddComponent<Behaviour::SurvivorUnit>();
    // The survivor carries two keys. The link matches the unit key "kate", while the save key
    // "kate_1" appears only in the title, in parentheses after the object's name.
    survivor->unitKey = "kate";
    survivor->saveKey = "kate_1";
    survivor->survivorUnitType = Base::SurvivorUnitType::Kate;
    Objects()->survivorUnits = {survivor};

    Level::LevelLootObjectLink lootLink;
    lootLink.objectKey = "box";
    EXPECT_EQ(lootLink.GetObject(*Objects()), loot);
    EXPECT_EQ(lootLink.GetAllObjectTitleByKeyEditor(*Objects()).at("box"), "Box");
    lootLink.objectKey = "none";
    EXPECT_EQ(lootLink.GetObject(*Objects()), nullptr);

    Level::LevelUpgradableObjectLink upgradableLink;
    upgradableLink.objectKey = "fence";
    EXPECT_EQ(upgradableLink.GetObject(*Objects()), fence);
    upgradableLink.objectKey = "none";
    EXPECT_EQ(upgradableLink.GetObject(*Objects()), nullptr);
    EXPECT_EQ(upgradableLink.GetLevelObjectInTemplate(), nullptr);  // no level linked

    Level::SurvivorUnitLink survivorLink(Level::LevelLink{}, "kate");
    EXPECT_EQ(survivorLink.GetObject(*Objects()), survivor);
    EXPECT_EQ(survivorLink.GetAllObjectTitleByKeyEditor(*Objects()).at("kate"), "Kate(kate_1)");
    bool shouldUpdate = false;
    // The link was made without a type. The call finds the survivor by its key, takes over its
    // type and reports the change; a second call finds the type already right and reports none.
    survivorLink.EditorKeyChanged(*Objects(), shouldUpdate);
    EXPECT_TRUE(shouldUpdate);
    EXPECT_EQ(survivorLink.survivorUnitType, Base::SurvivorUnitType::Kate);
    survivorLink.EditorKeyChanged(*Objects(), shouldUpdate);
    EXPECT_FALSE(shouldUpdate);

    // Its survivor gone: a change of type to none.
    Engine::DestroyImmediate(survivor->gameObject());
    // The controller's list still holds the entry of the destroyed survivor. It must not be taken
    // for a match, so the type falls back to None and that counts as a change.
    survivorLink.EditorKeyChanged(*Objects(), shouldUpdate);
    EXPECT_TRUE(shouldUpdate);
    EXPECT_EQ(survivorLink.survivorUnitType, Base::SurvivorUnitType::None);
    EXPECT_EQ(survivorLink.GetObject(*Objects()), nullptr);
    // The key is kept although it now resolves to nothing, and the copy carries it too.
    EXPECT_EQ(survivorLink.Clone()->objectKey, "kate");
}

TEST_F(LevelObjectsTest, RepeatedKeysInTheAuthoringListsAreErrors) {
    // Survivors are compared by unit key and the fences below by save key, so each list repeats
    // the key that its titles are built from.
    for (const char* name : {"Kate", "Kate2"}) {
        auto* survivor = Place(name)->AddComponent<Behaviour::SurvivorUnit>();
        survivor->unitKey = "kate";
        Objects()->survivorUnits.emplace_back(survivor);
    }
    for (const char* name : {"Fence", "Fence2"}) {
        auto* fence = Place(name)->AddComponent<Base::UpgradableObjectUnitComponent>();
        fence->saveKey = "fence";
        Objects()->upgradableObjects.emplace_back(fence);
    }
    // A repeated key is reported and then dropped: the first object keeps the title, here "Fence"
    // and not "Fence2".
    EXPECT_EQ(Objects()->SurvivorUnitTitles().size(), 1u);
    EXPECT_EQ(Objects()->UpgradableObjectTitles().at("fence"), "Fence");
    // One error for each of the two lists, raised while the titles are built.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
}

// ---- content checks

TEST_F(LevelObjectsTest, AnEntryOutsideTheLevelOrASharedSaveKeyIsAContentErrorNamingTheKey) {
    EnemyPreset* inside = AddEnemy("zombie_1");
    // An empty text means that the content has no errors.
    EXPECT_EQ(Objects()->CheckContent(), "");
    AddEnemy("zombie_1");
    EXPECT_NE(Objects()->CheckContent().find("the save key zombie_1 is shared"), std::string::npos);
    // The list is cut back to a single preset, so the shared key cannot add its own message to the
    // next check.
    Objects()->enemyPresets = {inside};
    // Created directly and not through Place, so it has no parent in the level. The message has to
    // name both the list and the save key, to lead an author to the entry.
    auto* outside = Engine::GameObject::Create("Elsewhere")->AddComponent<WeaponPreset>();
    outside->saveKey = "stray_bat";
    Objects()->weaponPresets = {outside};
    EXPECT_NE(Objects()->CheckContent().find("weaponPresets names stray_bat, which lies outside the level"),
              std::string::npos);
}

}  // namespace
}  // namespace Testing
