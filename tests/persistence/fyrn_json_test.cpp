/*
 * Checks that FyrnJson reads records with either of two serializers, chosen by a flag, and falls
 * back to the caller's default when it cannot. Empty text falls back silently, while broken text
 * logs exactly one error that names the record type. A record can be read as a compile-time type
 * or through a type found in the TypeRegistry, which is why the fixture registers Stats under a
 * name. JsonValue wraps the same parsing and can put it off until the value is first asked for.
 */
#include "persistence/json/fyrn_json.hpp"

#include <string>

#include "fixtures/platform_test.hpp"
#include "persistence/json/json_value.hpp"
#include "platform/serialization/record_registration.hpp"

namespace {

using Persistence::FyrnJson;

struct Stats {
    int health = 100;
    float speed = 1.5f;
    std::vector<std::string> tags{"a"};
};
BOOST_DESCRIBE_STRUCT(Stats, (), (health, speed, tags))

class FyrnJsonTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::RegisterRecord<Stats>("TestJson.Stats");
    }
};

TEST_F(FyrnJsonTest, AnEmptyTextGivesTheDefaultWithoutAWord) {
    for (bool engine : {true, false}) {
        // Stats{7} sets health alone. Since 7 differs from the member default 100, it proves that
        // the caller's default came back and not a new record.
        EXPECT_EQ(FyrnJson::GetFromJson("", Stats{7}, engine).health, 7);
        EXPECT_FALSE(FyrnJson::GetFromJsonByType("", Engine::TypeRegistry::Find("TestJson.Stats"), {}, engine));
    }
    // A null type gives an empty handle without a log line, even though the text itself is valid.
    EXPECT_FALSE(FyrnJson::GetFromJsonByType("{}", nullptr, {}, true));
    EXPECT_TRUE(Logs().empty());
}

TEST_F(FyrnJsonTest, ATextThatNeitherSerializerReadsGivesTheDefaultAndOneLine) {
    for (bool engine : {true, false}) {
        ClearLogs();
        EXPECT_EQ(FyrnJson::GetFromJson("{\"health\":", Stats{7}, engine).health, 7);
        ASSERT_EQ(Logs().size(), 1u);
        EXPECT_EQ(Logs()[0].type, Engine::LogType::Error);
        // rfind with position 0 matches only at the start, so this is a prefix check. The rest of
        // the message depends on the serializer and is left open.
        EXPECT_EQ(Logs()[0].message.rfind("TestJson.Stats have error json info JSON: ", 0), 0u) << Logs()[0].message;
    }
    ClearLogs();
    EXPECT_FALSE(FyrnJson::GetFromJsonByType("[", Engine::TypeRegistry::Find("TestJson.Stats"), {}, false));
    EXPECT_EQ(CountLogsContaining("TestJson.Stats have error json info "), 1);
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(FyrnJsonTest, ATextWrittenByTheEngineSerializerReadsWithThePackageFlag) {
    Stats stats{42, 0.25f, {"x", "y"}};
    // Written with the engine flag and read with the package flag, so changing the flag does not
    // orphan texts already stored.
    Stats back = FyrnJson::GetFromJson(FyrnJson::ToJson(stats, true), Stats{}, false);
    EXPECT_EQ(back.health, 42);
    EXPECT_EQ(back.speed, 0.25f);
    EXPECT_EQ(back.tags, stats.tags);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(FyrnJsonTest, ARecordOfARunTimeTypeIsReadByItsRegisteredName) {
    Engine::RecordHandle record =
        FyrnJson::GetFromJsonByType(R"({"health":3})", Engine::TypeRegistry::Find("TestJson.Stats"), {}, false);
    // Release moves ownership of the record out of the handle and into the unique_ptr.
    std::unique_ptr<Stats> stats = record.Release<Stats>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->health, 3);
    // The JSON holds no speed, so the member keeps its default of 1.5.
    EXPECT_EQ(stats->speed, 1.5f);
}

TEST_F(FyrnJsonTest, JsonValueParsesOnFirstUseAndOnlyOnce) {
    // The text is broken on purpose: the error line marks the moment when parsing takes place.
    Persistence::JsonValue<Stats> lazy("{broken", Stats{1}, false);
    EXPECT_FALSE(lazy.isJsonConverted);
    EXPECT_TRUE(Logs().empty());
    EXPECT_EQ(lazy.Value().health, 1);
    EXPECT_EQ(Logs().size(), 1u);
    EXPECT_EQ(lazy.Value().health, 1);
    // No second line, so a failed parse also counts as done and its default is kept.
    EXPECT_EQ(Logs().size(), 1u);
    // The last argument asks for parsing at construction, so currentValue can be read directly
    // without going through Value.
    Persistence::JsonValue<Stats> eager(R"({"health":9})", Stats{}, true);
    EXPECT_TRUE(eager.isJsonConverted);
    EXPECT_EQ(eager.currentValue.health, 9);
}

}  // namespace
