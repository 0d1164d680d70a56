// Records held by reference through their base: both forms name the
// concrete class, and reading creates only registered classes of that base.
#include <memory>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "platform/serialization/record_registration.hpp"

namespace RefRecords {

// The virtual destructor makes the type polymorphic. The dynamic_cast checks below need that, and
// a part can then be destroyed through a pointer to its base.
struct IPart {
    virtual ~IPart() = default;
};

struct Wheel : IPart {
    float radius = 1;
    int spokes = 8;
};
// The order of the described fields is the order in which they are written, so swapping radius and
// spokes here would change the text expected below.
BOOST_DESCRIBE_STRUCT(Wheel, (), (radius, spokes))

struct Door : IPart {
    bool isLocked = true;
};
BOOST_DESCRIBE_STRUCT(Door, (), (isLocked))

// A record of another family: never a part.
struct Engine_ {
    virtual ~Engine_() = default;
    int power = 3;
};
BOOST_DESCRIBE_STRUCT(Engine_, (), (power))

struct Car {
    // An element may be null. It keeps its place in the list when written and read back.
    std::vector<std::shared_ptr<IPart>> parts;
    std::shared_ptr<IPart> spare;
    int seats = 4;
};
BOOST_DESCRIBE_STRUCT(Car, (), (parts, spare, seats))

}  // namespace RefRecords

namespace {

using Engine::FromJson;
using Engine::JsonError;
using Engine::JsonForm;
using Engine::ToJson;
using RefRecords::Car;
using RefRecords::Door;
using RefRecords::Wheel;

class JsonReferencedRecordsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::RegisterRecord<Wheel, RefRecords::IPart>("RefRecords.Wheel");
        Engine::RegisterRecord<Door, RefRecords::IPart>("RefRecords.Door");
        // Registered with itself as its base, so its name is known to the registry but belongs to
        // no IPart. One of the error cases relies on this.
        Engine::RegisterRecord<RefRecords::Engine_, RefRecords::Engine_>("RefRecords.Engine_");
    }

    static Car Read(const std::string& text, JsonForm form) {
        Car car;
        FromJson(text, car, form);
        return car;
    }
};

TEST_F(JsonReferencedRecordsTest, EachElementNamesItsClassAndRoundTripsInBothForms) {
    Car car;
    auto wheel = std::make_shared<Wheel>();
    // Differs from the default of 1, so reading 0.5 back proves that the data was read and the
    // wheel was not just made anew. The value is exact in binary, which allows a plain comparison.
    wheel->radius = 0.5f;
    car.parts = {wheel, std::make_shared<Door>(), nullptr};
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package}) {
        std::string text = ToJson(car, form);
        // The package form leaves the empty field out; null stands in the list.
        const std::string spare = form == JsonForm::Engine ? R"("spare":null,)" : "";
        // Each part becomes an object with the registered name under type and its fields under
        // data. The spare field is the only difference between the two forms.
        EXPECT_EQ(text, R"({"parts":[{"type":"RefRecords.Wheel","data":{"radius":0.5,"spokes":8}},)"
                        R"({"type":"RefRecords.Door","data":{"isLocked":true}},null],)" +
                            spare + R"("seats":4})");
        Car back = Read(text, form);
        ASSERT_EQ(back.parts.size(), 3u);
        // The pointer is to the base, so the cast shows that the reader created the concrete class
        // that the text names.
        auto* readWheel = dynamic_cast<Wheel*>(back.parts[0].get());
        ASSERT_NE(readWheel, nullptr);
        EXPECT_EQ(readWheel->radius, 0.5f);
        EXPECT_NE(dynamic_cast<Door*>(back.parts[1].get()), nullptr);
        EXPECT_EQ(back.parts[2], nullptr);
        EXPECT_EQ(back.spare, nullptr);
    }
}

TEST_F(JsonReferencedRecordsTest, MissingDataGivesTheClassAtItsDefaults) {
    // With no data member, the named class is still created and its own initialisers supply the
    // fields, hence 8 spokes.
    Car car = Read(R"({"spare":{"type":"RefRecords.Wheel"}})", JsonForm::Engine);
    auto* wheel = dynamic_cast<Wheel*>(car.spare.get());
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->spokes, 8);
}

TEST_F(JsonReferencedRecordsTest, AClassThatIsNoRegisteredRecordOfTheBaseIsAnErrorInBothForms) {
    // In order: a name that was never registered, a class of another base, no class name at all,
    // and data that is a list instead of an object.
    const char* texts[] = {
        R"({"parts":[{"type":"RefRecords.Unknown","data":{}}]})",
        R"({"parts":[{"type":"RefRecords.Engine_","data":{}}]})",  // registered, but not a part
        R"({"parts":[{"data":{}}]})",
        R"({"spare":{"type":"RefRecords.Wheel","data":[1]}})",
    };
    // The package form is as strict as the engine form here, although it drops plain fields of the
    // wrong kind elsewhere.
    for (JsonForm form : {JsonForm::Engine, JsonForm::Package})
        for (const char* text : texts) EXPECT_THROW(Read(text, form), JsonError) << text;
}

}  // namespace
