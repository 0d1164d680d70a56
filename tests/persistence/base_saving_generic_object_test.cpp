/*
 * Checks that a backpack item of any registered class can be kept as two texts, its class name and
 * its JSON, and rebuilt from them. The tests either wrap a shared item in a BackpackSavedObject or
 * fill in the two texts by hand, then call InitializeValueFromJson to turn the texts back into an
 * item. The fixture registers the classes first, because the stored name is resolved through that
 * registration. A text that cannot be turned into an item leaves the slot without a value and logs
 * one error, so the log is checked along with the value.
 */
#include <memory>
#include <vector>

#include "fixtures/backpack_items.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "inventory/model/backpack_saved_object.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/serialization/record_registration.hpp"

namespace TestItems {

class Item : public Testing::BackpackItemStub {
public:
    std::string key = "item";
    int amount = 1;
    int Amount() const override { return amount; }
    void SetAmount(int value) override { amount = value; }
    std::string Key() const override { return key; }
    // Boost.Describe exposes just the members listed here, so a field added to the class but not
    // to this list would be missing from the JSON.
    BOOST_DESCRIBE_CLASS(Item, (), (key, amount), (), ())
};

class Sword : public Item {
public:
    float sharpness = 0.5f;
    // Naming Item as a base makes key and amount reachable as inherited members beside sharpness.
    BOOST_DESCRIBE_CLASS(Sword, (Item), (sharpness), (), ())
};

// A record that is no item.
struct Note {
    std::string text;
    virtual ~Note() = default;
};
BOOST_DESCRIBE_STRUCT(Note, (), (text))

}  // namespace TestItems

namespace {

using Inventory::BackpackSavedObject;

class BaseSavingGenericObjectTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::RegisterRecord<TestItems::Item, Inventory::IBackpackItem>("TestItems.Item");
        Engine::RegisterRecord<TestItems::Sword, TestItems::Item, Inventory::IBackpackItem>("TestItems.Sword");
        // Note is registered without IBackpackItem among its types, which makes its name known but
        // of no use for a backpack slot.
        Engine::RegisterRecord<TestItems::Note, TestItems::Note>("TestItems.Note");
    }
};

TEST_F(BaseSavingGenericObjectTest, NoValueSavesTwoEmptyTextsAndReadsBackAsNoValue) {
    BackpackSavedObject slot;
    // A leftover name shows that PrepareJsonData clears the texts when there is no value, instead
    // of leaving them alone.
    slot.itemTypeName = "stale";
    slot.PrepareJsonData();
    EXPECT_EQ(slot.itemTypeName, "");
    EXPECT_EQ(slot.itemJson, "");
    slot.InitializeValueFromJson();
    EXPECT_EQ(slot.BackpackItem(), nullptr);
    EXPECT_EQ(slot.Key(), "");
    EXPECT_TRUE(Logs().empty());
}

TEST_F(BaseSavingGenericObjectTest, ADerivedValueSurvivesASaveAndLoadWithItsOwnClass) {
    auto sword = std::make_shared<TestItems::Sword>();
    sword->key = "weapon_sword";
    sword->amount = 2;
    sword->sharpness = 0.75f;
    // The empty slot has to survive as an element of its own, so that slot positions are kept
    // across a save.
    std::vector<BackpackSavedObject> slots{BackpackSavedObject(sword), BackpackSavedObject()};
    // The constructor already fills in the class name; PrepareJsonData has not been called here.
    EXPECT_EQ(slots[0].itemTypeName, "TestItems.Sword");
    Persistence::CustomPrefs::SetObjectValue("pocketsbackpack_items", slots, false, false);
    Testing::ExpectGolden("json/records/backpack_saved_objects.json",
                          Persistence::CustomPrefs::GetString("pocketsbackpack_items"));

    auto loaded =
        Persistence::CustomPrefs::GetObjectValue("pocketsbackpack_items", std::vector<BackpackSavedObject>{}, false);
    ASSERT_EQ(loaded.size(), 2u);
    // Loading fills the texts, and this step builds the items from them. The loop takes references
    // because a copy would leave the slots in the vector without values.
    for (BackpackSavedObject& slot : loaded) slot.InitializeValueFromJson();
    // The cast succeeds only if a real Sword was built; an Item holding the same key and amount
    // would give null.
    auto* back = dynamic_cast<TestItems::Sword*>(loaded[0].BackpackItem().get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->key, "weapon_sword");
    EXPECT_EQ(loaded[0].Amount(), 2);
    EXPECT_EQ(back->sharpness, 0.75f);
    EXPECT_EQ(loaded[1].BackpackItem(), nullptr);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(BaseSavingGenericObjectTest, ANameThatIsNoItemClassGivesNoValueAndOneLine) {
    const char* names[] = {"TestItems.Missing", "TestItems.Note", "std.string"};
    for (const char* name : names) {
        // Cleared for each name, so that the count of one error belongs to that name alone.
        ClearLogs();
        BackpackSavedObject slot;
        slot.itemTypeName = name;
        slot.itemJson = R"({"text":"x","key":"k"})";
        slot.InitializeValueFromJson();
        EXPECT_EQ(slot.BackpackItem(), nullptr) << name;
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1) << name;
    }
}

TEST_F(BaseSavingGenericObjectTest, UnreadableJsonGivesNoValueAndOneLineFromTheJsonWrapper) {
    BackpackSavedObject slot;
    slot.itemTypeName = "TestItems.Item";
    slot.itemJson = R"({"amount":"many"})";
    slot.InitializeValueFromJson();
    EXPECT_EQ(slot.BackpackItem(), nullptr);
    // The message names both the class and the field, so a broken save can be traced to its entry.
    EXPECT_EQ(CountLogsContaining("TestItems.Item have error json info amount: expected a number"), 1);
}

TEST_F(BaseSavingGenericObjectTest, ACloneSharesTheLiveValue) {
    BackpackSavedObject slot(std::make_shared<TestItems::Item>());
    BackpackSavedObject copy = slot.Clone();
    copy.SetAmount(9);
    // Both slots point at the same item, so the 9 set through the copy shows in the original.
    EXPECT_EQ(slot.Amount(), 9);
    // The texts remain equal although the amount was changed through the copy, so SetAmount does
    // not rewrite the JSON of the slot it is called on.
    EXPECT_EQ(copy.itemJson, slot.itemJson);
}

}  // namespace
