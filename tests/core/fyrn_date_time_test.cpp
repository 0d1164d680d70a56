/*
 * Tests a device clock and a stored time shift kept beside it. The fixture installs a clock that
 * moves as the tests tell it and collects each announced span in a list. SetTime and AddTime write
 * the shift to the preferences in seconds and announce a change, while the plain readings of the
 * time leave the shift out. The tests that change the shift are built only when HF_DEVELOPER_TOOLS
 * is defined.
 */
#include "core/custom_types/fyrn_date_time.hpp"

#include <memory>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "persistence/prefs/common_prefs.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/time/clock.hpp"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using FyrnCommon::CustomTypes::FyrnDateTime;

class FyrnDateTimeTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Noon universal time with an offset of one hour makes the local time 13:00, so a mix-up
        // of local and universal readings shows.
        clock = std::make_shared<Engine::ManualClock>(DateTime(2024, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc),
                                                      TimeSpan(1, 0, 0));
        Engine::Clock::SetSource(clock);
        subscription = FyrnDateTime::OnDateTimeChanged().Subscribe([this](TimeSpan c) { changes.push_back(c); });
    }
    std::shared_ptr<Engine::ManualClock> clock;
    std::vector<TimeSpan> changes;
    // Declared last and so destroyed first, before the vector that its callback writes to.
    Engine::Subscription subscription;
};

#ifdef HF_DEVELOPER_TOOLS
TEST_F(FyrnDateTimeTest, SetTimeStoresTheShiftAndAnnouncesItsChange) {
    // Now is 13:00 and the target 14:00, which makes a shift of 3600 seconds.
    DateTime target = FyrnDateTime::Now().AddHours(1);
    FyrnDateTime::SetTime(target);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], TimeSpan(1, 0, 0));
    EXPECT_EQ(Persistence::CommonPrefs::AddedDateTimeSeconds(), 3600.0);
    EXPECT_TRUE(Persistence::CustomPrefs::HasKey("added_date_time_key"));

    // With the device one minute further on, the same target is only 59 minutes ahead. The new
    // shift is 3540 seconds, and the announced span is the difference, 3540 - 3600 = -60 seconds,
    // not the whole shift.
    clock->Advance(TimeSpan(0, 1, 0));
    FyrnDateTime::SetTime(target);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], -TimeSpan(0, 1, 0));
    EXPECT_EQ(Persistence::CommonPrefs::AddedDateTimeSeconds(), 3540.0);
}

// The stored shift adds up, 1800 + 15 = 1815 seconds, while each announcement carries just the
// span of its own call.
TEST_F(FyrnDateTimeTest, AddTimeAddsToTheShiftAndAnnouncesTheAddedSpan) {
    FyrnDateTime::AddTime(TimeSpan(0, 30, 0));
    FyrnDateTime::AddTime(TimeSpan(0, 0, 15));
    EXPECT_EQ(changes, (std::vector<TimeSpan>{TimeSpan(0, 30, 0), TimeSpan(0, 0, 15)}));
    EXPECT_EQ(Persistence::CommonPrefs::AddedDateTimeSeconds(), 1815.0);
}

TEST_F(FyrnDateTimeTest, ACorruptStoredShiftCountsAsNoShift) {
    // The stored value is taken as zero with one logged error, so adding ten seconds leaves
    // exactly 10.
    Persistence::CommonPrefs::SetAddedDateTimeSeconds(1e300);
    FyrnDateTime::AddTime(TimeSpan(0, 0, 10));
    EXPECT_EQ(Persistence::CommonPrefs::AddedDateTimeSeconds(), 10.0);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}
#endif

TEST_F(FyrnDateTimeTest, TheClockReadsTheDeviceWithoutTheShift) {
    Persistence::CommonPrefs::SetAddedDateTimeSeconds(5 * 3600);
    EXPECT_EQ(FyrnDateTime::Now(), DateTime(2024, 5, 1, 13, 0, 0));
    EXPECT_EQ(FyrnDateTime::UtcNow(), DateTime(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(FyrnDateTime::Today(), DateTime(2024, 5, 1));
}

}  // namespace

namespace {

TEST_F(FyrnDateTimeTest, ElapsedTimeIsMeasuredBetweenInstantsAndNeverNegative) {
    using Engine::DateTimeKind;
    DateTime utc(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    // 13:00:30 local at an offset of one hour is 12:00:30 universal.
    DateTime local(2024, 5, 1, 13, 0, 30, DateTimeKind::Local);
    // Both times are brought to universal time before they are subtracted; the bare clock fields
    // would differ by 3630 seconds instead of 30.
    EXPECT_DOUBLE_EQ(FyrnDateTime::ElapsedSeconds(utc, local), 30.0);
    // The same pair in reverse order would be -30 seconds and is held at zero.
    EXPECT_DOUBLE_EQ(FyrnDateTime::ElapsedSeconds(local, utc), 0.0) << "a clock set back gives no time";
    EXPECT_DOUBLE_EQ(FyrnDateTime::ElapsedSeconds(utc, utc.AddMinutes(2)), 120.0);
}

}  // namespace
