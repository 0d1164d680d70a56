/*
 * Checks a save record that keeps an object as a class name and a JSON text, and the way back from
 * these two to an object. Two shapes share an abstract base, and a third class is registered
 * outside it. The fixture registers all three and lists their names in a slot, and a read has to
 * pass both the slot and the base before it makes anything. Every constructor raises the shared
 * `constructed` counter, which lets a test tell a name refused early from an object made and
 * thrown away.
 */
#include "core/json/json_object_custom_save_info.hpp"

#include <memory>

#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "platform/serialization/record_registration.hpp"

namespace TestShapes {

inline int constructed = 0;

class IShape {
public:
    virtual ~IShape() = default;
    virtual float Area() const = 0;
};

class Circle : public IShape {
public:
    Circle() { ++constructed; }
    float radius = 1.0f;
    float Area() const override { return 3.0f * radius * radius; }
    // Describes `radius` as a public member, so that code walking the fields by reflection can
    // find it. A field left out of the list would not be seen that way.
    BOOST_DESCRIBE_CLASS(Circle, (), (radius), (), ())
};

class Square : public IShape {
public:
    Square() { ++constructed; }
    float side = 2.0f;
    // The quotes inside have to be escaped when written, or the JSON text could not be parsed
    // back.
    std::string label = "sq \"one\"";
    float Area() const override { return side * side; }
    BOOST_DESCRIBE_CLASS(Square, (), (side, label), (), ())
};

// Registered, but not as a shape.
class Plain {
public:
    Plain() { ++constructed; }
    virtual ~Plain() = default;
    int value = 0;
    BOOST_DESCRIBE_CLASS(Plain, (), (value), (), ())
};

}  // namespace TestShapes

namespace {

using Core::JsonObjectCustomSaveInfo;
using TestShapes::IShape;

class JsonObjectCustomSaveInfoTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::RegisterRecord<TestShapes::Circle, IShape>("TestShapes.Circle");
        Engine::RegisterRecord<TestShapes::Square, IShape>("TestShapes.Square");
        // Registered with itself as the base, so its name is known but does not lead to an IShape.
        Engine::RegisterRecord<TestShapes::Plain, TestShapes::Plain>("TestShapes.Plain");
        // Cleared after the registrations, so whatever they may construct is not counted against a
        // test.
        TestShapes::constructed = 0;
    }
    // Plain is listed on purpose: its name passes the slot's list, so a refusal can only come from
    // the check of the base.
    const Engine::RecordSlot slot = Engine::RecordSlot::For<IShape>(
        "the test shapes", {"TestShapes.Circle", "TestShapes.Square", "TestShapes.Plain"});
};

TEST_F(JsonObjectCustomSaveInfoTest, ARecordMadeFromNoObjectIsEmptyAndYieldsNoObject) {
    // The cast gives the null pointer a type, from which the template can tell the base.
    JsonObjectCustomSaveInfo info(static_cast<const IShape*>(nullptr), true);
    EXPECT_EQ(info.type, "");
    EXPECT_EQ(info.json, "");
    EXPECT_EQ(info.CreateObject<IShape>(slot, true), nullptr);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(JsonObjectCustomSaveInfoTest, AnObjectWrittenAndReadBackKeepsItsClassAndFields) {
    // The flag picks one of two ways to write and read JSON, and both must keep the object whole.
    // The same value goes to the write and the read.
    for (bool engine : {true, false}) {
        TestShapes::Square square;
        // Differs from the default of 2, so a read that left the field alone would be noticed.
        square.side = 3.5f;
        // Passed through the base, so the recorded name has to come from the object's real class
        // and not from the pointer's type.
        const IShape& shape = square;
        JsonObjectCustomSaveInfo info(&shape, engine);
        EXPECT_EQ(info.type, "TestShapes.Square");
        std::unique_ptr<IShape> back = info.CreateObject<IShape>(slot, engine);
        auto* read = dynamic_cast<TestShapes::Square*>(back.get());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->side, 3.5f);
        EXPECT_EQ(read->label, square.label);
    }
}

TEST_F(JsonObjectCustomSaveInfoTest, TheRecordAndItsListAndSpecificFormsMatchTheirGoldenFiles) {
    TestShapes::Circle circle;
    circle.radius = 0.5f;
    TestShapes::Square square;
    JsonObjectCustomSaveInfo one(static_cast<const IShape*>(&circle), true);
    Testing::ExpectGolden("json/records/json_object_custom_save_info.json", Persistence::FyrnJson::ToJson(one, true));
    Core::JsonObjectCustomSaveInfoList list;
    // Takes a copy of the single record first and a square second, so the list holds two different
    // classes and its order can be checked.
    list.jsonObjectCustomSaveInfos = {one, JsonObjectCustomSaveInfo(static_cast<const IShape*>(&square), true)};
    Testing::ExpectGolden("json/records/json_object_custom_save_info_list.json",
                          Persistence::FyrnJson::ToJson(list, true));
    Core::SpecificJsonObjectCustomSaveInfo specific;
    specific.json = R"({"level":2})";
    specific.info = one;
    Testing::ExpectGolden("json/records/single_type_json_object_custom_save_info.json",
                          Persistence::FyrnJson::ToJson(specific, true));

    auto back = Persistence::FyrnJson::GetFromJson(Persistence::FyrnJson::ToJson(list, true),
                                                   Core::JsonObjectCustomSaveInfoList{}, true);
    ASSERT_EQ(back.jsonObjectCustomSaveInfos.size(), 2u);
    // A square with the default side of 2 has area 4, while the circle of radius 0.5 would give
    // 0.75, so the second entry kept both its place and its class.
    EXPECT_EQ(back.jsonObjectCustomSaveInfos[1].CreateObject<IShape>(slot, true)->Area(), 4.0f);
}

TEST_F(JsonObjectCustomSaveInfoTest, AnUnknownOrDisallowedTypeGivesNoObjectAndOneLineBeforeAnythingIsMade) {
    struct NameCase {
        const char* type;
        const char* fault;
    };
    // Three names are unknown, one of them only by its letter case. The fourth is known and in the
    // slot's list but has the wrong base.
    const NameCase cases[] = {
        {"TestShapes.Triangle", "names no record class"},
        {"testshapes.circle", "names no record class"},  // the match is exact
        {"TestShapes.Plain", "is not of the expected base"},
        {"Core.JsonObjectCustomSaveInfo", "names no record class"},
    };
    for (const NameCase& c : cases) {
        ClearLogs();
        JsonObjectCustomSaveInfo info;
        info.type = c.type;
        // Holds a field for Circle and one for Plain, so the refusals do not come from JSON that
        // fits no class.
        info.json = R"({"radius":2,"value":1})";
        EXPECT_EQ(info.CreateObject<IShape>(slot, true), nullptr) << c.type;
        EXPECT_EQ(Logs().size(), 1u) << c.type;
        EXPECT_EQ(CountLogsContaining(c.fault), 1) << c.type;
    }
    // Registered as a shape, but not allowed in this slot.
    const Engine::RecordSlot circlesOnly = Engine::RecordSlot::For<IShape>("circles", {"TestShapes.Circle"});
    // The test so far has left lines in the log; they are dropped so that only this refusal is
    // counted.
    ClearLogs();
    JsonObjectCustomSaveInfo square;
    square.type = "TestShapes.Square";
    square.json = "{}";
    EXPECT_EQ(square.CreateObject<IShape>(circlesOnly, true), nullptr);
    EXPECT_EQ(CountLogsContaining("is not allowed for circles"), 1);
    // Covers the whole test: the five refusals together ran no constructor of the three classes.
    EXPECT_EQ(TestShapes::constructed, 0);
}

TEST_F(JsonObjectCustomSaveInfoTest, BrokenJsonGivesNoObjectAndOneLineEndingWithTheParseError) {
    JsonObjectCustomSaveInfo info;
    info.type = "TestShapes.Circle";
    // The text stops after the colon. It is 10 characters long, so the parser meets the end at
    // offset 10, the number in the message below.
    info.json = R"({"radius":)";
    EXPECT_EQ(info.CreateObject<IShape>(slot, false), nullptr);
    // Must be an ASSERT, since the next line reads the first entry.
    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_EQ(Logs()[0].message, "TestShapes.Circle have error json info JSON: unexpected end of text at offset 10");
}

TEST_F(JsonObjectCustomSaveInfoTest, TheFixedTableNamesTheClassesOfEachSlot) {
    using Core::JsonSaveSlot;
    // Adding a class to a slot or taking one out means changing its number here. The slots with a
    // single class are compared by name further down.
    EXPECT_EQ(JsonObjectCustomSaveInfo::AllowedTypeNames(JsonSaveSlot::CraftRecipeOpenType).size(), 2u);
    EXPECT_EQ(JsonObjectCustomSaveInfo::AllowedTypeNames(JsonSaveSlot::UnitOverridingData).size(), 17u);
    EXPECT_EQ(JsonObjectCustomSaveInfo::AllowedTypeNames(JsonSaveSlot::BuildingUpgraders).size(), 6u);
    EXPECT_EQ(JsonObjectCustomSaveInfo::AllowedTypeNames(JsonSaveSlot::HordeSpawnPositionGetter).size(), 2u);
    EXPECT_EQ(JsonObjectCustomSaveInfo::AllowedTypeNames(JsonSaveSlot::SavedHordeHandlers),
              (std::vector<std::string>{"BaseSiege.SiegeHordeHandler.TimeHordeHandler"}));
    EXPECT_EQ(JsonObjectCustomSaveInfo::AllowedTypeNames(JsonSaveSlot::BuildingRemoteInfo),
              (std::vector<std::string>{"Buildings.BuildingInfo"}));
}

}  // namespace
