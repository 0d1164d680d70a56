/*
 * Checks date-times and time spans against a clock moved by hand. Before each fixture test a
 * manual clock becomes the global time source, standing at 12:00 UTC on 1 May 2024 with local time
 * two hours ahead, so conversions between local and UTC give fixed results. Tests that move the
 * clock or change its offset do so through the pointer the fixture keeps. The time span test needs
 * no clock and runs without the fixture.
 */
#include "platform/time/date_time.hpp"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "fixtures/platform_test.hpp"
#include "platform/time/clock.hpp"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

class DateTimeTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        clock =
            std::make_shared<Engine::ManualClock>(DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0));
        Engine::Clock::SetSource(clock);
    }
    std::shared_ptr<Engine::ManualClock> clock;
};

TEST_F(DateTimeTest, TheBinaryFormHoldsTheKindInTheTopBitsAndTheTicksBelow) {
    DateTime utc(2024, 5, 1, 13, 45, 10, DateTimeKind::Utc);
    // UTC is kind 1, placed above the 62 tick bits. An unspecified kind is 0 there, so that
    // value's binary form is its bare tick count.
    EXPECT_EQ(utc.ToBinary(), utc.Ticks() | (std::int64_t{1} << 62));
    DateTime unspecified(2024, 5, 1, 13, 45, 10);
    EXPECT_EQ(unspecified.ToBinary(), unspecified.Ticks());
    for (DateTime value : {utc, unspecified, DateTime::MinValue(), DateTime::MaxValue()}) {
        DateTime back = DateTime::FromBinary(value.ToBinary());
        EXPECT_EQ(back.Ticks(), value.Ticks());
        EXPECT_EQ(back.Kind(), value.Kind());
    }
}

TEST_F(DateTimeTest, ALocalTimeIsStoredAsUtcTicksAndReadsAsANegativeNumber) {
    DateTime local(2024, 5, 1, 15, 0, 0, DateTimeKind::Local);
    std::int64_t binary = local.ToBinary();
    EXPECT_LT(binary, 0);
    // The mask clears the two kind bits. What is left is 15:00 less the two-hour offset, 13:00 in
    // UTC.
    EXPECT_EQ(binary & 0x3FFF'FFFF'FFFF'FFFFll, DateTime(2024, 5, 1, 13, 0, 0).Ticks());
    DateTime back = DateTime::FromBinary(binary);
    EXPECT_EQ(back, local);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    // Read where the offset is five hours: the same instant, on that clock.
    clock->SetUtcOffset(TimeSpan(5, 0, 0));
    EXPECT_EQ(DateTime::FromBinary(binary), DateTime(2024, 5, 1, 18, 0, 0, DateTimeKind::Local));
}

TEST_F(DateTimeTest, ALocalTimeBeforeUtcMidnightOfTheFirstDayWrapsBackToItself) {
    // The UTC ticks are minus an hour and a half, -54,000,000,000, and 62 bits without a sign
    // cannot hold that. Reading has to undo the wrap before the offset brings the time back to
    // 0:30.
    DateTime early(1, 1, 1, 0, 30, 0, DateTimeKind::Local);  // 22:30 the day before, in UTC
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()), early);
}

TEST_F(DateTimeTest, ABinaryValueThatIsNoDateTimeIsRefused) {
    DateTime out;
    EXPECT_FALSE(DateTime::TryFromBinary(DateTime::MaxTicks + 1, out));
    // Ticks out of range are refused under a valid kind too, so the range check must leave the
    // kind bits out.
    EXPECT_FALSE(DateTime::TryFromBinary((std::int64_t{1} << 62) | (DateTime::MaxTicks + 1), out));
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), std::invalid_argument);
}

TEST_F(DateTimeTest, CalendarFieldsAndArithmetic) {
    DateTime leap(2024, 2, 29, 23, 59, 58, 250);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(leap.DayOfWeek(), Engine::DayOfWeek::Thursday);
    EXPECT_EQ(leap.Millisecond(), 250);
    // 23:59:58.250 plus two seconds is 00:00:00.250 on 1 March, which carries through the leap day
    // and the month.
    DateTime next = leap.AddSeconds(2);
    EXPECT_EQ(next.Month(), 3);
    EXPECT_EQ(next.Day(), 1);
    EXPECT_EQ((next - leap).TotalSeconds(), 2.0);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), Engine::DayOfWeek::Monday);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
}

TEST_F(DateTimeTest, NowTodayAndUtcNowFollowTheClockSource) {
    // The right side has no kind, yet the two are equal: equality goes by the ticks, so the kind
    // needs its own check.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 1, 12, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 1, 14, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // It is now 23:00 UTC on 1 May but 01:00 on 2 May locally, which shows that Today takes the
    // local date.
    clock->Advance(TimeSpan(11, 0, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 2));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::UtcNow().ToLocalTime(), DateTime::Now());
}

TEST_F(DateTimeTest, IsoTextCarriesTheFractionAndTheKind) {
    EXPECT_EQ(DateTime(2024, 5, 1, 13, 45, 10, 500, DateTimeKind::Utc).ToIsoString(), "2024-05-01T13:45:10.5Z");
    EXPECT_EQ(DateTime(2024, 5, 1, 15, 45, 10, DateTimeKind::Local).ToIsoString(), "2024-05-01T15:45:10+02:00");
    // One tick is 100 nanoseconds, the seventh decimal; an unspecified kind gets no suffix.
    EXPECT_EQ(DateTime(2024, 5, 1).AddTicks(1).ToIsoString(), "2024-05-01T00:00:00.0000001");
}

TEST(TimeSpanTest, FactoriesRoundToTicksAndRefuseWhatDoesNotFit) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMinutes(-1).TotalSeconds(), -60.0);
    EXPECT_EQ(TimeSpan::FromHours(25).Days(), 1);
    EXPECT_EQ(TimeSpan::FromHours(25).Hours(), 1);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).TotalSeconds(), 93784.0);
    EXPECT_FALSE(TimeSpan::IsRepresentableSeconds(std::nan("")));
    // 1e30 seconds would be 1e37 ticks, while 64 bits end near 9.2e18.
    EXPECT_FALSE(TimeSpan::IsRepresentableSeconds(1e30));
    EXPECT_THROW(TimeSpan::FromSeconds(1e30), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), std::overflow_error);
}

}  // namespace
