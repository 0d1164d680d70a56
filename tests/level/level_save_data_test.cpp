// The level's saved records: the record lookup of a placed object, the
// unlocked-indexes text, where a normal level's and a sub-level's record
// live, and the records' engine JSON against the golden file.
#include "level/model/level_save_data.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "level/level_record_storage.hpp"
#include "level/model/enabled_object_saved_data.hpp"
#include "level/model/enemy_object_saved_data.hpp"
#include "level/model/explosive_object_saved_data.hpp"
#include "level/model/fixable_object_saved_data.hpp"
#include "level/model/health_object_save_data.hpp"
#include "level/model/kill_enemies_room_saved_data.hpp"
#include "level/model/level_object_saved_data.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level/model/looting_objects_controller_saved_data.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace {

using Level::SavedObjectType;

// A placed object of a chosen kind whose default record is made by a
// function (none: a null default).
template <class T>
class FakeObject : public Level::ILevelSaveObject<T> {
public:
    // The enum is spelled with its namespace because the method of the same name below hides it
    // inside this class. Passing nullptr as makeDefault leaves the function empty, which is how
    // the tests ask for an object without a default.
    FakeObject(::Level::SavedObjectType type, std::string key, std::function<std::shared_ptr<T>()> makeDefault)
        : type_(type), key_(std::move(key)), makeDefault_(std::move(makeDefault)) {}
    const std::string& SaveKey() const override { return key_; }
    void SetSaveKey(std::string key) override { key_ = std::move(key); }
    ::Level::SavedObjectType SavedObjectType() const override { return type_; }
    // Calls the maker each time, so two lookups that fall back on the default get separate records
    // when the maker builds a new one, as FixableDefault does. An empty maker gives null instead
    // of being called, since calling an empty std::function throws.
    std::shared_ptr<T> GetDefaultData() const override { return makeDefault_ ? makeDefault_() : nullptr; }
    // Does nothing: the tests look at the records themselves and have no placed object to bring
    // into a saved state.
    void SetupSavedData(const T*, Level::LevelSaver*) override {}

private:
    ::Level::SavedObjectType type_;
    std::string key_;
    std::function<std::shared_ptr<T>()> makeDefault_;
};

// The default has isItemsGiven false, while the stored records of the lookup table are made with
// true. That flag tells a test whether it got the stored record or a newly made one.
std::shared_ptr<Level::FixableObjectSavedData> FixableDefault(const std::string& key) {
    return std::make_shared<Level::FixableObjectSavedData>(key, false);
}

// Builds one typed list as a level record holds it. The pointers are shared, so a record the test
// keeps a pointer to is the same object as the one in the list, and tests can compare by pointer.
Level::SavedObjectsDataWithKey ListOf(SavedObjectType type,
                                      std::vector<std::shared_ptr<Level::SavedObjectData>> items) {
    Level::SavedObjectsDataWithKey list;
    list.savedObjectType = type;
    list.objectsData = std::move(items);
    return list;
}

class LevelSaveDataTest : public Testing::PlatformTest {
protected:
    static Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }
};

// Runs GetData over a table of stored lists, with and without creation, and checks three things
// for each row: whether a record comes back, where it came from, and how long the list is
// afterwards.
TEST_F(LevelSaveDataTest, TheRecordLookupFollowsItsRules) {
    struct Row {
        const char* what;
        std::vector<Level::SavedObjectsDataWithKey> lists;
        bool create;
        bool nullDefault;
        bool expectRecord;
        bool expectItemsGiven;         // of the record returned
        std::size_t expectedListSize;  // of the fixable list afterwards (0: no list)
    };
    // An older, simpler record under the same key. Its enabled flag is carried into isItemsGiven
    // on conversion: enabled true comes back as isItemsGiven true in the table.
    auto oldRecord = [](bool enabled) { return std::make_shared<Level::EnabledObjectSavedData>("gate", enabled); };
    // Has the same key as the object but a type that can't become a fixable record, so a failed
    // match in its rows is due to the type and not to the key.
    auto explosive = [] { return std::make_shared<Level::ExplosiveObjectSavedData>("gate"); };
    auto fixable = [] {
        auto record = std::make_shared<Level::FixableObjectSavedData>("gate", true);
        return record;
    };
    // The two flags after the lists are create and nullDefault, followed by the three expected
    // results. For example, the unconvertible record with creation on ends with 2 entries, the
    // explosive one left in place and the default behind it, while with creation off the list
    // stays at 1 and the lookup gives none.
    const std::vector<Row> rows = {
        {"no list, no creation", {}, false, false, false, false, 0},
        {"no list, created from the default", {}, true, false, true, false, 1},
        {"no list, a null default creates nothing", {}, true, true, false, false, 0},
        {"a match of the type", {ListOf(SavedObjectType::FixableObject, {fixable()})}, false, false, true, true, 1},
        {"an older record becomes the current one in place",
         {ListOf(SavedObjectType::FixableObject, {oldRecord(true)})},
         false,
         false,
         true,
         true,
         1},
        {"an unconvertible record stays and the default is added",
         {ListOf(SavedObjectType::FixableObject, {explosive()})},
         true,
         false,
         true,
         false,
         2},
        {"an unconvertible record without creation gives none",
         {ListOf(SavedObjectType::FixableObject, {explosive()})},
         false,
         false,
         false,
         false,
         1},
    };
    for (const Row& row : rows) {
        // Names the row in a failure message; without it a failed check in the loop would not tell
        // which case it was.
        SCOPED_TRACE(row.what);
        Level::LevelSaveData data;
        data.savedObjectsDataWithKeys = row.lists;
        // An empty function stands for the null default. The type is written out so that both
        // branches of the conditional convert to the same std::function.
        FakeObject<Level::FixableObjectSavedData> gate(
            SavedObjectType::FixableObject, "gate",
            row.nullDefault ? std::function<std::shared_ptr<Level::FixableObjectSavedData>()>()
                            : [] { return FixableDefault("gate"); });
        std::shared_ptr<Level::FixableObjectSavedData> record =
            data.GetData<Level::FixableObjectSavedData>(gate, row.create);
        // A mismatch here leaves the whole test, so the rows after it don't run. The extra checks
        // below are for rows that do give a record.
        ASSERT_EQ(record != nullptr, row.expectRecord);
        if (record != nullptr) {
            EXPECT_EQ(record->key, "gate");
            EXPECT_EQ(record->isItemsGiven, row.expectItemsGiven);
        }
        // Looked up after GetData, because the call may have added the list or changed its
        // contents. A missing list counts as size 0.
        const auto* list = data.TryGetData(SavedObjectType::FixableObject);
        EXPECT_EQ(list != nullptr ? list->size() : 0u, row.expectedListSize);
        if (record != nullptr && list != nullptr) {
            // The record returned must be the very object in the list, not a copy, or later
            // changes to it would be lost on saving. It is the last entry in each row: at index 0
            // when matched, converted or created in a new list, at index 1 when added behind the
            // explosive record.
            EXPECT_EQ(list->back(), record);
        }
    }
}

TEST_F(LevelSaveDataTest, ADialogWithItemsTakesItsOlderRecordToo) {
    Level::LevelSaveData data;
    data.savedObjectsDataWithKeys = {ListOf(SavedObjectType::DialogWithItemsObject,
                                            {std::make_shared<Level::EnabledObjectSavedData>("dialog", false)})};
    FakeObject<Level::FixableObjectSavedData> dialog(SavedObjectType::DialogWithItemsObject, "dialog",
                                                     [] { return FixableDefault("dialog"); });
    // Creation is off, so a non-null result can't be the default and must come from converting the
    // stored record. This matters here because both would have isItemsGiven false.
    auto record = data.GetData<Level::FixableObjectSavedData>(dialog, false);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->isItemsGiven);
    // The converted record has taken the old one's place in the list, so it is what a later save
    // would write.
    EXPECT_EQ(data.TryGetData(SavedObjectType::DialogWithItemsObject)->front(), record);
}

TEST_F(LevelSaveDataTest, TwoObjectsSharingAKeyShareItsFirstRecord) {
    Level::LevelSaveData data;
    // The two records differ in their enabled flag and health, but the lookup goes by key, and the
    // earlier entry wins.
    auto first = std::make_shared<Level::EnemyObjectSavedData>("zombie", true, true, 0.5f);
    auto second = std::make_shared<Level::EnemyObjectSavedData>("zombie", false, true, 0.25f);
    data.savedObjectsDataWithKeys = {ListOf(SavedObjectType::Enemy, {first, second})};
    FakeObject<Level::EnemyObjectSavedData> one(SavedObjectType::Enemy, "zombie", nullptr);
    FakeObject<Level::EnemyObjectSavedData> other(SavedObjectType::Enemy, "zombie", nullptr);
    // Creation is on but the fakes have no default, so the result has to be an existing record.
    // Comparing pointers shows that both objects get the same instance.
    EXPECT_EQ(data.GetData<Level::EnemyObjectSavedData>(one, true), first);
    EXPECT_EQ(data.GetData<Level::EnemyObjectSavedData>(other, true), first);
    // SetData changes the shared record; a null default is never created.
    data.SetData<Level::EnemyObjectSavedData>(one, [](Level::EnemyObjectSavedData& r) { r.healthFactor = 0.75f; });
    EXPECT_FLOAT_EQ(first->healthFactor, 0.75f);
    FakeObject<Level::EnemyObjectSavedData> absent(SavedObjectType::Enemy, "other", nullptr);
    // Records whether the callback runs at all. With no record and a null default there is nothing
    // to hand it, so SetData must skip the call instead of passing a null record.
    bool called = false;
    data.SetData<Level::EnemyObjectSavedData>(absent, [&](Level::EnemyObjectSavedData&) { called = true; });
    EXPECT_FALSE(called);
}

// The older form keeps each record as a type name plus its JSON text, grouped by object type. The
// test covers the three outcomes of a read, then a change through SetData.
TEST_F(LevelSaveDataTest, TheOlderMapFormIsReadByKeyWithItsDefault) {
    Level::BaseSaveData data;
    Level::BaseSaveData::OldSavedObject value;
    value.itemTypeName = "Level.HealthObjectSaveData";
    value.itemJson = R"({"key":"barrel","healthFactor":0.5})";
    data.savedObjectsData[SavedObjectType::LevelObjectHealth] = {value};
    auto fallback = std::make_shared<Level::HealthObjectSaveData>();
    // With no entry for the object type the result is null, even though a fallback is given.
    EXPECT_EQ(data.GetData<Level::HealthObjectSaveData>(SavedObjectType::Enemy, "barrel", fallback), nullptr);
    // With an entry for the type but no record of that key, the fallback itself comes back, as the
    // same pointer.
    EXPECT_EQ(data.GetData<Level::HealthObjectSaveData>(SavedObjectType::LevelObjectHealth, "crate", fallback),
              fallback);
    auto found = data.GetData<Level::HealthObjectSaveData>(SavedObjectType::LevelObjectHealth, "barrel", fallback);
    ASSERT_NE(found, nullptr);
    EXPECT_FLOAT_EQ(found->healthFactor, 0.5f);
    data.SetData<Level::HealthObjectSaveData>(SavedObjectType::LevelObjectHealth, "barrel",
                                              [](Level::HealthObjectSaveData& r) { r.healthFactor = 0.25f; });
    // The record read earlier shows the change from 0.5 to 0.25, so SetData works on the object
    // already handed out and does not parse the text into a second one.
    EXPECT_FLOAT_EQ(found->healthFactor, 0.25f);
}

TEST_F(LevelSaveDataTest, UnlockedIndexesReadAndGrowAsText) {
    Level::FixableObjectSavedData fixable;
    // The indexes are separated by dots, and a part that is not a number is skipped without ending
    // the read: "3.x.5" gives 3 and 5.
    fixable.unlockedConnectedLockedObjectsIndexes = "3.x.5";
    EXPECT_EQ(fixable.UnlockedConnectedLockedObjectsIndexes(), (std::vector<int>{3, 5}));
    Level::LootingObjectSavedData looting;
    // A new record has no indexes, and its text must read as an empty list, not as one index of 0.
    EXPECT_TRUE(looting.UnlockedConnectedLockedObjectsIndexes().empty());
    looting.AddUnlockedConnectedLockedObjectIndex(3);
    looting.AddUnlockedConnectedLockedObjectIndex(5);
    // The dot goes between indexes and not before the first, so adding 3 and then 5 gives "3.5".
    EXPECT_EQ(looting.unlockedConnectedLockedObjectsIndexes, "3.5");
    looting.AddUnlockedConnectedLockedObjectIndex(5);
    // Adding an index twice keeps both copies, in the text and in the list read from it. Code that
    // counts the entries must allow for repeats.
    EXPECT_EQ(looting.unlockedConnectedLockedObjectsIndexes, "3.5.5");
    EXPECT_EQ(looting.UnlockedConnectedLockedObjectsIndexes(), (std::vector<int>{3, 5, 5}));
}

TEST_F(LevelSaveDataTest, AnEnemysHealthFactorOfMinusOneReadsAsOneAndIsWrittenBack) {
    Level::EnemyObjectSavedData enemy("zombie", true, true, -1.0f);
    // The order of these two checks matters: the getter turns -1 into 1 and stores it, and the
    // next line reads the field to see that the stored value changed too.
    EXPECT_FLOAT_EQ(enemy.HealthFactor(), 1.0f);
    EXPECT_FLOAT_EQ(enemy.healthFactor, 1.0f);
}

TEST_F(LevelSaveDataTest, TheFirstVisitOfASubLevelStoresItsParentAtOnce) {
    // Nothing is stored yet, so this read has to create the sub-level's record as well as the
    // parent record that holds it.
    std::shared_ptr<Level::LevelSaveData> first = Level::ReadSubLevelRecord("shop_01", "shop_01_cellar");
    ASSERT_NE(first, nullptr);
    // Fetched from the store before any explicit write, which shows that the read above already
    // saved the parent.
    std::shared_ptr<Level::LevelSaveData> parent = Savings().GetLevelSaveData("shop_01");
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->subLevelSaveDatas.size(), 1u);
    EXPECT_EQ(parent->subLevelSaveDatas[0].levelKey, "shop_01_cellar");
    ASSERT_NE(parent->subLevelSaveDatas[0].saveData, nullptr);
    // The entry read back carries its permanent part.
    EXPECT_NE(first->PermanentLevelSaveData(), nullptr);

    // The permanent part is kept under the sub-level's own key.
    first->PermanentLevelSaveData()->levelLootingObjectSaveDatas.push_back({});
    // An ordinary field, kept in the parent's entry. It is set along with the permanent part so
    // that the checks below can follow both to their separate places.
    first->checkPointSaveKey = "cellar_stairs";
    Level::WriteSubLevelRecord("shop_01", "shop_01_cellar", first);
    EXPECT_EQ(Savings().GetPermanentLevelSaveData("shop_01_cellar")->levelLootingObjectSaveDatas.size(), 1u);
    std::shared_ptr<Level::LevelSaveData> again = Level::ReadSubLevelRecord("shop_01", "shop_01_cellar");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->checkPointSaveKey, "cellar_stairs");
    // Still one entry: the write updated the entry found by its level key and did not append a
    // second one.
    EXPECT_EQ(Savings().GetLevelSaveData("shop_01")->subLevelSaveDatas.size(), 1u);

    // Writing none empties the entry, which then reads as none.
    Level::WriteSubLevelRecord("shop_01", "shop_01_cellar", nullptr);
    parent = Savings().GetLevelSaveData("shop_01");
    // The entry stays in the list with null save data. It marks a sub-level that was visited and
    // then cleared, as opposed to one with no entry.
    ASSERT_EQ(parent->subLevelSaveDatas.size(), 1u);
    EXPECT_EQ(parent->subLevelSaveDatas[0].saveData, nullptr);
    // Unlike the first read, this one gives none, because the entry exists. Removing the entry on
    // clearing instead would make the sub-level look unvisited, and a read would create a new
    // record.
    EXPECT_EQ(Level::ReadSubLevelRecord("shop_01", "shop_01_cellar"), nullptr);
    // Clearing the entry does not touch the permanent part, which still holds the looting record
    // added before.
    EXPECT_EQ(Savings().GetPermanentLevelSaveData("shop_01_cellar")->levelLootingObjectSaveDatas.size(), 1u);
}

// Writes a record with both a permanent and an ordinary part, clears it by writing null, and
// checks that just the ordinary part is gone.
TEST_F(LevelSaveDataTest, ClearingALevelKeepsItsPermanentPart) {
    auto record = std::make_shared<Level::LevelSaveData>();
    auto permanent = std::make_shared<Level::PermanentLevelSaveData>();
    permanent->levelLootingObjectSaveDatas.push_back({});
    record->SetPermanentLevelSaveData(permanent);
    record->AddCraftedQuestItem("key_card");
    record->SetPlayerPosition({1.0f, 0.0f, 2.0f});
    Level::WriteLevelRecord("hospital_01", record);
    std::shared_ptr<Level::LevelSaveData> read = Level::ReadLevelRecord("hospital_01");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->craftedQuestItems, std::vector<std::string>{"key_card"});
    // Set by SetPlayerPosition, not by the test. The flag tells a stored position apart from a
    // record that has none.
    EXPECT_TRUE(read->shouldUsePlayerPosition);
    EXPECT_EQ(read->PermanentLevelSaveData()->levelLootingObjectSaveDatas.size(), 1u);

    Level::WriteLevelRecord("hospital_01", nullptr);
    EXPECT_EQ(Level::ReadLevelRecord("hospital_01"), nullptr);
    // The permanent part has its own preference key, the level key followed by a suffix, which is
    // why clearing the level's record can leave it in place.
    EXPECT_TRUE(Persistence::CustomPrefs::HasKey("hospital_01_permanent_level_save_data"));
    EXPECT_EQ(Savings().GetPermanentLevelSaveData("hospital_01")->levelLootingObjectSaveDatas.size(), 1u);
}

TEST_F(LevelSaveDataTest, AStoredRecordThatDoesNotParseReadsAsNone) {
    // Writes broken text straight to the device preferences, past the saving code, under the level
    // key plus the suffix of an ordinary level record.
    Engine::DevicePrefs::SetString("shop_01_level_save_data", "{not json");
    // Drops earlier log lines, so that the count below covers the read alone.
    ClearLogs();
    EXPECT_EQ(Level::ReadLevelRecord("shop_01"), nullptr);
    // The failure is reported once and the caller gets null, the same result as for a cleared
    // level.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(LevelSaveDataTest, TheItemsMovedToTheVipStorageKeepTheirKeyAndValueFields) {
    Level::LevelSaveData data;
    data.movedToVipItems = {Combat::ItemInfo{"stone", 3}, Combat::ItemInfo{"food_can", 1}};
    const std::string text = Persistence::FyrnJson::ToJson(data, true);
    // Compares the exact text, so the field names, their order and the order of the items are all
    // part of the stored format. Renaming key or value would break records already saved.
    EXPECT_NE(text.find(R"("movedToVipItems":[{"key":"stone","value":3},{"key":"food_can","value":1}])"),
              std::string::npos)
        << text;
    const Level::LevelSaveData read = Persistence::FyrnJson::GetFromJson(text, Level::LevelSaveData{}, true);
    ASSERT_EQ(read.movedToVipItems.size(), 2u);
    EXPECT_EQ(read.movedToVipItems[1].key, "food_can");
    EXPECT_EQ(read.movedToVipItems[1].value, 1);
}

TEST_F(LevelSaveDataTest, ARecordOfAClassOutsideTheSlotGivesNoObject) {
    // Type 4 is the enemy list, as the lookup below shows. The class named in the entry exists,
    // but it is not an object record and can't be put in the list.
    const std::string text =
        R"({"savedObjectsDataWithKeys":[{"savedObjectType":4,"objectsData":[{"type":"Level.LevelSaveData","data":{}}]}]})";
    ClearLogs();
    Level::LevelSaveData data = Persistence::FyrnJson::GetFromJson(text, Level::LevelSaveData{}, true);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    const auto* list = data.TryGetData(SavedObjectType::Enemy);
    // Both outcomes are accepted: no list at all, or a list whose entry is null. What must not
    // happen is a record of the wrong class in it.
    if (list != nullptr) {
        for (const auto& record : *list) {
            EXPECT_EQ(record, nullptr);
        }
    }
}

// Every object record, in the lists of a level record, as the engine JSON
// writes it; read back it writes the same text.
TEST_F(LevelSaveDataTest, EveryObjectRecordRoundTripsThroughTheEngineJson) {
    Level::LevelSaveData data;
    auto looting = std::make_shared<Level::LootingObjectSavedData>();
    looting->key = "box_1";
    looting->storedItems.emplace_back("food_can", 2, Inventory::BackpackItemType::None, false, "");
    looting->unlockedConnectedLockedObjectsIndexes = "1.2";
    auto enemy = std::make_shared<Level::EnemyObjectSavedData>("zombie_1", false, false, 0.5f);
    enemy->position = {1.5f, 0.0f, -2.0f};
    enemy->isForceSpawned = true;
    enemy->isFocusedOnPlayer = true;
    // Here the records carry nested data too, such as this list of generated boxes, so the round
    // trip also covers objects inside a record.
    auto controller = std::make_shared<Level::LootingObjectsControllerSavedData>(
        "boxes", std::vector<LevelObjects::LootingObjectData>{{2, "boxes/wooden", "box_generated_2"}});
    auto fixable = std::make_shared<Level::FixableObjectSavedData>("generator", true);
    fixable->wasInteractedForOpen = true;
    fixable->unlockedConnectedLockedObjectsIndexes = "0";
    auto room = std::make_shared<Level::KillEnemiesRoomSavedData>("room");
    room->isCompleted = true;
    auto explosive = std::make_shared<Level::ExplosiveObjectSavedData>("barrel");
    explosive->isExploded = true;
    auto health = std::make_shared<Level::HealthObjectSaveData>();
    health->key = "fence";
    health->healthFactor = 0.25f;
    // Each list holds one record, which the type comparison at the end relies on when it looks at
    // the front entry alone.
    data.savedObjectsDataWithKeys = {
        ListOf(SavedObjectType::LootingObject, {looting}),
        ListOf(SavedObjectType::Weapon, {std::make_shared<Level::EnabledObjectSavedData>("rifle", true)}),
        ListOf(SavedObjectType::Enemy, {enemy}),
        ListOf(SavedObjectType::LootingObjectsController, {controller}),
        ListOf(SavedObjectType::FixableObject, {fixable}),
        ListOf(SavedObjectType::KillEnemiesRoom, {room}),
        ListOf(SavedObjectType::ExplosiveObject, {explosive}),
        ListOf(SavedObjectType::LevelObjectHealth, {health}),
        ListOf(SavedObjectType::LevelObject, {std::make_shared<Level::LevelObjectSavedData>("wall", true, 0.75f)}),
    };
    const std::string text = Persistence::FyrnJson::ToJson(data, true);
    // The golden file pins the stored format itself. The round trip below would still pass if a
    // field were renamed for both writing and reading.
    Testing::ExpectGolden("json/records/level_save_data.json", text);
    Level::LevelSaveData read = Persistence::FyrnJson::GetFromJson(text, Level::LevelSaveData{}, true);
    EXPECT_EQ(Persistence::FyrnJson::ToJson(read, true), text);
    // Stops the test on a different count, since the loop uses the same index for both lists.
    ASSERT_EQ(read.savedObjectsDataWithKeys.size(), data.savedObjectsDataWithKeys.size());
    for (std::size_t i = 0; i < data.savedObjectsDataWithKeys.size(); ++i) {
        // Taken as references to the objects, because typeid gives the actual class of a
        // polymorphic object but just the pointer type of a pointer. This catches a record that
        // was read back as another class.
        const auto& expected = *data.savedObjectsDataWithKeys[i].objectsData.front();
        const auto& actual = *read.savedObjectsDataWithKeys[i].objectsData.front();
        EXPECT_EQ(typeid(actual), typeid(expected)) << i;
    }
}

// A record stored before the enemies kept their place reads with the new
// fields at their defaults.
TEST_F(LevelSaveDataTest, AnOlderEnemyRecordReadsWithTheNewFieldsAtTheirDefaults) {
    // The text has no position, isForceSpawned or isFocusedOnPlayer. The fields it does have must
    // keep their stored values, so isEnabled stays false and healthFactor 0.5.
    const std::string text =
        R"({"savedObjectsDataWithKeys":[{"savedObjectType":4,"objectsData":[{"type":"Level.EnemyObjectSavedData","data":{"key":"z","isEnabled":false,"healthFactor":0.5,"canShowLootedBubbleText":true}}]}]})";
    Level::LevelSaveData data = Persistence::FyrnJson::GetFromJson(text, Level::LevelSaveData{}, true);
    // FindData returns the base record type. The cast gives null when the record is missing or of
    // another class, and the check below stops the test in either case.
    auto enemy = std::dynamic_pointer_cast<Level::EnemyObjectSavedData>(data.FindData(SavedObjectType::Enemy, "z"));
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(enemy->isEnabled);
    EXPECT_FLOAT_EQ(enemy->healthFactor, 0.5f);
    EXPECT_FALSE(enemy->isForceSpawned);
    EXPECT_EQ(enemy->position.x, 0.0f);
}

}  // namespace
