// The written forms of every kind of field, in each serializer, against
// golden files; and the golden files read back to the same text.
#include <functional>
#include <memory>

#include "fixtures/golden.hpp"
#include "fixtures/json_records.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/serialization/json_serializer.hpp"
#include "platform/time/clock.hpp"

namespace {

using Engine::JsonForm;

// Hides the record type behind two functions, so that records of different types fit in one list
// and run through the same loops.
struct GoldenCase {
    const char* name;
    std::function<std::string(JsonForm)> write;
    // Reads a text into a fresh record and writes it again.
    std::function<std::string(const std::string&, JsonForm)> rewrite;
};

template <class T>
GoldenCase Case(const char* name) {
    // Writes a default-made record, so the field initialisers of T are the test data: changing one
    // changes the golden text.
    return {name, [](JsonForm form) { return Engine::ToJson(T{}, form); },
            [](const std::string& text, JsonForm form) {
                // Starts from a new record, so a field that is missing from the text falls back to
                // its initialiser instead of keeping a value from an earlier read.
                T value{};
                Engine::FromJson(text, value, form);
                return Engine::ToJson(value, form);
            }};
}

// Built on the first call and shared by both tests. Each name is also the file name of its golden
// files, so a new entry needs one file for each form.
const std::vector<GoldenCase>& Cases() {
    static const std::vector<GoldenCase> cases = {
        Case<JsonRecords::Scalars>("scalars"),     Case<JsonRecords::Texts>("texts"),
        Case<JsonRecords::Derived>("derived"),     Case<JsonRecords::Collections>("collections"),
        Case<JsonRecords::Optionals>("optionals"), Case<JsonRecords::Times>("times"),
        Case<JsonRecords::Geometry>("geometry"),   Case<JsonRecords::Everything>("everything"),
        Case<JsonRecords::Pointers>("pointers"),   Case<JsonRecords::Masks>("masks"),
    };
    return cases;
}

const char* FormFolder(JsonForm form) {
    switch (form) {
        case JsonForm::Engine:
            return "engine";
        case JsonForm::Package:
            return "package";
        case JsonForm::Library:
            return "library";
    }
    // Reached only by a value that is none of the three enumerators; it satisfies the return type.
    return "?";
}

// The path is relative to the fixtures folder. The scalars record in the package form gives
// json/package/scalars.json.
std::string GoldenPath(const GoldenCase& c, JsonForm form) {
    return std::string("json/") + FormFolder(form) + "/" + c.name + ".json";
}

class JsonGoldenTest : public Testing::PlatformTest {
protected:
    // The fixed clock makes local times the same on every machine: 12:00 UTC is 14:00 local here.
    // A golden file that holds local times depends on this offset.
    void SetUp() override {
        PlatformTest::SetUp();
        // Local date-times depend on the offset: two hours east of UTC.
        Engine::Clock::SetSource(std::make_shared<Engine::ManualClock>(
            Engine::DateTime(2024, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc), Engine::TimeSpan(2, 0, 0)));
    }
};

TEST_F(JsonGoldenTest, EveryRecordFormMatchesItsGoldenFileInEachSerializer) {
    for (const GoldenCase& c : Cases())
        for (JsonForm form : {JsonForm::Engine, JsonForm::Package, JsonForm::Library})
            Testing::ExpectGolden(GoldenPath(c, form), c.write(form));
}

TEST_F(JsonGoldenTest, GoldenFilesReadBackToTheSameBytes) {
    for (const GoldenCase& c : Cases()) {
        // The library form is left out here and is checked for writing only.
        for (JsonForm form : {JsonForm::Engine, JsonForm::Package}) {
            std::string golden = Testing::ReadFileBytes(Testing::FixturesDir() / GoldenPath(c, form));
            // The text comes from the file and not from a fresh write, so the comparison covers
            // spacing, member order and number forms as well as the values.
            EXPECT_EQ(c.rewrite(golden, form), golden) << GoldenPath(c, form);
        }
    }
}

}  // namespace
