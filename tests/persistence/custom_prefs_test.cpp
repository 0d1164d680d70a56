/*
 * Pins down the form in which CustomPrefs stores booleans, doubles, dates, enums and records, and
 * what its getters answer when a key is absent or its text cannot be read. Tests write through a
 * typed setter and then read back with the matching getter, or with GetInt and GetString to see
 * the stored form itself. An absent key gives the caller's default silently, while unreadable text
 * gives it with one error line. Whether a write happens at all depends on a shared saving switch,
 * and whether it is flushed depends on a flag per call, observed through
 * DevicePrefs::HasUnsavedChanges.
 */
#include "persistence/prefs/custom_prefs.hpp"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "fixtures/platform_test.hpp"
#include "persistence/prefs/common_prefs.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/time/clock.hpp"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Persistence::CustomPrefs;

// The gaps between the values leave room for a number without a member, such as the 7 used below.
enum class Weather { None = 0, Rain = 5, Snow = 10 };
BOOST_DESCRIBE_ENUM(Weather, None, Rain, Snow)

struct Record {
    int value = 1;
    // The defaults differ from the values the tests save, so a record that was really read cannot
    // be confused with a fresh one.
    std::string name = "made";
};
BOOST_DESCRIBE_STRUCT(Record, (), (value, name))

class CustomPrefsTest : public Testing::PlatformTest {};

TEST_F(CustomPrefsTest, BooleansAreTheIntegersOneAndZero) {
    CustomPrefs::SetBool("flag", true);
    EXPECT_EQ(CustomPrefs::GetInt("flag", 0), 1);
    CustomPrefs::SetBool("flag", false);
    // The default 7 shows that the 0 is stored and not merely the answer for a missing key.
    EXPECT_EQ(CustomPrefs::GetInt("flag", 7), 0);
    CustomPrefs::SetInt("flag", 2);
    // Only 1 reads as true. The stored 2 gives false even though the default is true, so the
    // default applies to absent keys and not to odd values.
    EXPECT_FALSE(CustomPrefs::GetBool("flag", true));
    EXPECT_TRUE(CustomPrefs::GetBool("absent", true));
    EXPECT_FALSE(CustomPrefs::GetBool("absent"));
}

TEST_F(CustomPrefsTest, DoublesAreG17TextAndReadBackBitForBit) {
    // These include the largest double, the smallest normal one, the smallest subnormal one
    // (5e-324) and negative zero, where shortened text would lose bits.
    const double values[] = {0.1, 1.0 / 3.0, DBL_MAX, DBL_MIN, 5e-324, -0.0, 1e21, 123456.789, -2.5e-7};
    for (double d : values) {
        CustomPrefs::SetDouble("d", d);
        double back = CustomPrefs::GetDouble("d", 42.0);
        // The bytes are compared because == would accept 0.0 in place of -0.0. The default 42.0 is
        // not in the list, so a failed read cannot pass.
        EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0) << CustomPrefs::GetString("d");
    }
    CustomPrefs::SetDouble("d", 0.1);
    // Seventeen significant digits are enough to restore any double exactly, at the price of
    // showing the rounding in 0.1.
    EXPECT_EQ(CustomPrefs::GetString("d"), "0.10000000000000001");
    CustomPrefs::SetDouble("d", 1e21);
    EXPECT_EQ(CustomPrefs::GetString("d"), "1E+21");
    CustomPrefs::SetDouble("d", 3600);
    EXPECT_EQ(CustomPrefs::GetString("d"), "3600");
    CustomPrefs::SetDouble("d", std::nan(""));
    // NaN is unequal to itself, so it needs isnan. The default 0 shows that the text was really
    // parsed.
    EXPECT_TRUE(std::isnan(CustomPrefs::GetDouble("d", 0)));
}

TEST_F(CustomPrefsTest, DateTimesAreTheirBinaryFormAndALocalTimeIsANegativeNumber) {
    // A fixed clock five hours behind UTC makes local times independent of the machine that runs
    // the test: 7:30 local is 12:30 UTC.
    Engine::Clock::SetSource(std::make_shared<Engine::ManualClock>(DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc),
                                                                   Engine::TimeSpan(-5, 0, 0)));
    const DateTime values[] = {DateTime(2024, 5, 1, 7, 30, 0, DateTimeKind::Local),
                               DateTime(2024, 5, 1, 12, 30, 0, DateTimeKind::Utc), DateTime(2001, 1, 2)};
    for (DateTime value : values) {
        CustomPrefs::SetDateTime("t", value);
        DateTime back = CustomPrefs::GetDateTime("t");
        EXPECT_EQ(back, value);
        // The kind is checked on its own because the third value states none and must not come
        // back as local or UTC.
        EXPECT_EQ(back.Kind(), value.Kind());
    }
    CustomPrefs::SetDateTime("t", values[0]);
    // The local kind sets the top bit of the 64-bit binary form, so the signed number comes out
    // negative.
    EXPECT_EQ(CustomPrefs::GetString("t").front(), '-');
    EXPECT_EQ(CustomPrefs::GetDateTime("absent"), DateTime::MinValue());
}

TEST_F(CustomPrefsTest, EnumsAreTheirMemberNames) {
    CustomPrefs::SetEnumValue("w", Weather::Snow);
    EXPECT_EQ(CustomPrefs::GetString("w"), "Snow");
    EXPECT_EQ(CustomPrefs::GetEnumValue("w", Weather::None), Weather::Snow);
    EXPECT_EQ(CustomPrefs::GetEnumValue("absent", Weather::Rain), Weather::Rain);
    CustomPrefs::SetString("w", "");
    // An empty text counts as no value and gives the default; the error count at the end shows
    // that it is not treated as corrupt.
    EXPECT_EQ(CustomPrefs::GetEnumValue("w", Weather::Rain), Weather::Rain);
    // A value with no member is written as its number and reads back.
    CustomPrefs::SetEnumValue("w", static_cast<Weather>(7));
    EXPECT_EQ(CustomPrefs::GetEnumValue("w", Weather::None), static_cast<Weather>(7));
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(CustomPrefsTest, UnreadableTextGivesTheDefaultAndOneErrorLine) {
    struct Corrupt {
        const char* key;
        const char* text;
    };
    // Each text fails for its own reason: member names are case-sensitive, a date needs a whole
    // number, the third is a whole number but too large for a date, and a double takes a point and
    // not a comma.
    const Corrupt cases[] = {{"enum", "snow"}, {"time", "12.5"}, {"time2", "4611686018427387903"}, {"double", "1,5"}};
    // Written past CustomPrefs, since its typed setters would not produce such texts.
    for (const Corrupt& c : cases) Engine::DevicePrefs::SetString(c.key, c.text);
    EXPECT_EQ(CustomPrefs::GetEnumValue("enum", Weather::Rain), Weather::Rain);
    EXPECT_EQ(CustomPrefs::GetDateTime("time", DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
    EXPECT_EQ(CustomPrefs::GetDateTime("time2"), DateTime::MinValue());
    EXPECT_EQ(CustomPrefs::GetDouble("double", 2.0), 2.0);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 4);
    // The quotes around the key keep "time" from also matching the line about "time2".
    for (const Corrupt& c : cases) EXPECT_EQ(CountLogsContaining(std::string("\"") + c.key + "\""), 1) << c.key;
}

TEST_F(CustomPrefsTest, RecordsAreJsonInTheChosenSerializerAndNoneIsTheEmptyText) {
    Record record{5, "saved"};
    // The third argument asks for a flush and the fourth picks the engine serializer over the
    // package one.
    CustomPrefs::SetObjectValue("engine", record, false, true);
    CustomPrefs::SetObjectValue("package", record, false, false);
    EXPECT_EQ(CustomPrefs::GetString("engine"), R"({"value":5,"name":"saved"})");
    EXPECT_EQ(CustomPrefs::GetObjectValue("package", Record{}, false).name, "saved");
    EXPECT_EQ(CustomPrefs::GetObjectValue("engine", Record{}, true).value, 5);
    CustomPrefs::SetObjectValue("engine", std::optional<Record>{}, false, true);
    // Saving no value keeps the key with an empty text instead of deleting it. The default "x"
    // below is therefore not returned, while a record read from that text falls back to its own
    // default.
    EXPECT_TRUE(CustomPrefs::HasKey("engine"));
    EXPECT_EQ(CustomPrefs::GetString("engine", "x"), "");
    EXPECT_EQ(CustomPrefs::GetObjectValue("engine", Record{9, "default"}, true).name, "default");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(CustomPrefsTest, WithSavingOffNoSetterWritesButDeletesStillRemoveAndFlush) {
    CustomPrefs::SetInt("kept", 1);
    CustomPrefs::SetInt("deleted", 1);
    CustomPrefs::SetIsSavingEnabled(false);
    CustomPrefs::SetBool("b", true);
    CustomPrefs::SetInt("kept", 2);
    CustomPrefs::SetFloat("f", 1);
    CustomPrefs::SetDouble("d", 1);
    CustomPrefs::SetString("s", "x");
    CustomPrefs::SetDateTime("t", DateTime(2000, 1, 1));
    CustomPrefs::SetEnumValue("e", Weather::Rain);
    // The flush flag does not get past the switch either.
    CustomPrefs::SetObjectValue("o", Record{}, true, true);
    for (const char* key : {"b", "f", "d", "s", "t", "e", "o"}) EXPECT_FALSE(CustomPrefs::HasKey(key)) << key;
    // The refused write leaves the earlier value in place.
    EXPECT_EQ(CustomPrefs::GetInt("kept", 0), 1);
    CustomPrefs::DeleteKey("deleted");
    EXPECT_FALSE(CustomPrefs::HasKey("deleted"));
    // The two writes at the top were never flushed, so a clean state here means that DeleteKey
    // flushed the store itself, even with saving off.
    EXPECT_FALSE(Engine::DevicePrefs::HasUnsavedChanges());
    CustomPrefs::SetInt("x", 1);  // still off
    CustomPrefs::DeleteAll();
    EXPECT_FALSE(CustomPrefs::HasKey("kept"));
    EXPECT_FALSE(Engine::DevicePrefs::HasUnsavedChanges());
}

TEST_F(CustomPrefsTest, OnlyAFlaggedWriteFlushes) {
    CustomPrefs::SetInt("a", 1);
    EXPECT_TRUE(Engine::DevicePrefs::HasUnsavedChanges());
    // Clears the pending state, so that what follows is caused by the next write alone.
    CustomPrefs::Save();
    CustomPrefs::SetString("b", "x", true);
    EXPECT_FALSE(Engine::DevicePrefs::HasUnsavedChanges());
    CustomPrefs::SetObjectValue("c", Record{}, false, false);
    EXPECT_TRUE(Engine::DevicePrefs::HasUnsavedChanges());
    // Asks for a flush, which also carries out the unflushed write of the same key before it.
    CustomPrefs::SetObjectValue("c", Record{}, true, false);
    EXPECT_FALSE(Engine::DevicePrefs::HasUnsavedChanges());
}

TEST_F(CustomPrefsTest, CommonSwitchesDefaultToOnAndTheClockShiftToZero) {
    using Persistence::CommonPrefs;
    EXPECT_TRUE(CommonPrefs::IsHapticEnabled());
    EXPECT_TRUE(CommonPrefs::IsSoundEnabled());
    EXPECT_TRUE(CommonPrefs::IsMusicEnabled());
    EXPECT_TRUE(CommonPrefs::IsNeedShowFps());
    EXPECT_EQ(CommonPrefs::AddedDateTimeSeconds(), 0.0);
    CommonPrefs::SetIsMusicEnabled(false);
    CommonPrefs::SetAddedDateTimeSeconds(-90.5);
    EXPECT_EQ(CustomPrefs::GetInt("is_music_enabled", 1), 0);
    // The shift goes through the double form, so -90.5 appears as plain text.
    EXPECT_EQ(CustomPrefs::GetString("added_date_time_key"), "-90.5");
    // The common setters do not flush, so their changes wait for a later save.
    EXPECT_TRUE(Engine::DevicePrefs::HasUnsavedChanges());
}

}  // namespace
