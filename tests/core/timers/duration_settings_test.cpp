/*
 * Checks a duration made of days, hours, minutes and seconds, along with the working span that
 * counts down from it. The four fields are what is saved; the working span and the cached total
 * seconds are derived from them and do not follow later changes to the fields by themselves.
 */
#include "core/timers/duration_settings.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/serialization/json_serializer.hpp"

namespace {

using Core::DurationSettings;
using Engine::TimeSpan;

// Zero parts are skipped and do not use up depth: 1 day and 5 minutes at depth 2 give "1d 5m".
// Parts beyond the depth are cut off, not rounded. When nothing is left to show, the text is "0s".
TEST(DurationSettingsTest, TextsShowAtMostDepthNonZeroParts) {
    struct Case {
        int days, hours, minutes, seconds, depth;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, 2, 0, 30, 1, "2h"},         {0, 2, 0, 30, 2, "2h 30s"}, {0, 0, 0, 0, 4, "0s"},    {1, 0, 5, 0, 2, "1d 5m"},
        {1, 2, 3, 4, 4, "1d 2h 3m 4s"}, {1, 2, 3, 4, 2, "1d 2h"},   {0, 2, 3, 4, 2, "2h 3m"}, {0, 0, 3, 4, 1, "3m"},
        {0, 0, 0, 45, 3, "45s"},        {3, 0, 0, 9, 1, "3d"},      {1, 2, 3, 4, 0, "0s"},    {0, -1, -5, -2, 4, "0s"},
    };
    for (const Case& c : cases) {
        DurationSettings duration(c.days, c.hours, c.minutes, c.seconds);
        EXPECT_EQ(duration.GetFullDurationTimeString(c.depth), c.text)
            << c.days << "d " << c.hours << "h " << c.minutes << "m " << c.seconds << "s depth " << c.depth;
        EXPECT_EQ(duration.GetTimeSpanTimeString(c.depth), c.text) << "the working span starts as the duration";
    }
}

TEST(DurationSettingsTest, TheWorkingSpanCountsDownAndGivesTheProgress) {
    DurationSettings duration(0, 0, 6, 0);
    EXPECT_EQ(duration.TimeSpan(), TimeSpan(0, 6, 0));
    duration.ReduceTimeSpan(TimeSpan(0, 4, 30));
    EXPECT_EQ(duration.GetTimeSpanTimeString(3), "1m 30s");
    EXPECT_EQ(duration.GetFullDurationTimeString(3), "6m");
    // 6 min less 4 min 30 s leaves 90 of 360 seconds, a factor of 0.25; the argument true gives
    // the elapsed share instead.
    EXPECT_FLOAT_EQ(duration.TimeSpanFactor(false), 0.25f);
    EXPECT_FLOAT_EQ(duration.TimeSpanFactor(true), 0.75f);

    duration.SetTimeSpan(TimeSpan(0, 10, 0));
    EXPECT_FLOAT_EQ(duration.TimeSpanFactor(false), 1.0f) << "held at 1";
    duration.SetTimeSpan(-TimeSpan(0, 0, 10));
    EXPECT_FLOAT_EQ(duration.TimeSpanFactor(false), 0.0f) << "held at 0";
    EXPECT_EQ(duration.GetTimeSpanTimeString(3), "0s");
    duration.ResetTimeSpan();
    EXPECT_EQ(duration.TimeSpan(), TimeSpan(0, 6, 0));

    // A zero duration has no share to compute, so both directions give 0 and the second is not 1 -
    // 0.
    DurationSettings empty;
    EXPECT_FLOAT_EQ(empty.TimeSpanFactor(false), 0.0f);
    EXPECT_FLOAT_EQ(empty.TimeSpanFactor(true), 0.0f);
}

TEST(DurationSettingsTest, TotalSecondsIsKeptFromItsFirstUse) {
    DurationSettings duration(1, 2, 3, 4);
    // 86400 + 7200 + 180 + 4 = 93784; the minutes are cut to whole ones, 1563. Without the two
    // hours it is 86584.
    EXPECT_EQ(duration.TotalSeconds(), 93784);
    EXPECT_EQ(duration.GetTotalMinutes(), 1563);
    duration.hours = 0;
    EXPECT_EQ(duration.TotalSeconds(), 93784) << "cached";
    EXPECT_EQ(duration.GetTotalSeconds(), 86584) << "computed anew";
    DurationSettings copy = duration.Clone();
    EXPECT_EQ(copy.TotalSeconds(), 93784) << "the clone keeps the cache";
}

TEST(DurationSettingsTest, ASpanGivesItsWholeComponents) {
    DurationSettings duration(TimeSpan::FromSeconds(2 * 86400 + 3 * 3600 + 4 * 60 + 5.75));
    EXPECT_EQ(duration.days, 2);
    EXPECT_EQ(duration.hours, 3);
    EXPECT_EQ(duration.minutes, 4);
    EXPECT_EQ(duration.seconds, 5);
    EXPECT_EQ(duration.TimeSpan(), TimeSpan(2, 3, 4, 5)) << "the fraction is dropped";
}

TEST(DurationSettingsTest, OnlyTheFourFieldsAreSavedAndTheSpanStaysZeroAfterReading) {
    DurationSettings duration(0, 1, 2, 3);
    EXPECT_EQ(Engine::ToJson(duration, Engine::JsonForm::Engine), R"({"days":0,"hours":1,"minutes":2,"seconds":3})");
    EXPECT_EQ(Engine::ToJson(duration, Engine::JsonForm::Package), R"({"days":0,"hours":1,"minutes":2,"seconds":3})");
    DurationSettings read;
    Engine::FromJson(R"({"days":1,"hours":0,"minutes":0,"seconds":0})", read, Engine::JsonForm::Package);
    // Reading fills the fields but not the working span, so code that loads a duration has to call
    // ResetTimeSpan before counting down.
    EXPECT_EQ(read.TimeSpan(), TimeSpan::Zero());
    EXPECT_EQ(read.TotalSeconds(), 86400);
    read.ResetTimeSpan();
    EXPECT_EQ(read.TimeSpan(), TimeSpan(1, 0, 0, 0));
}

// INT_MAX days are about 1.9e14 seconds, far beyond an int, so the sums need a wider type and a
// clamp at both ends.
TEST(DurationSettingsTest, HugeSavedValuesAreHeldAtTheEndsInsteadOfOverflowing) {
    DurationSettings duration;
    duration.days = INT_MAX;
    duration.hours = INT_MAX;
    EXPECT_EQ(duration.GetTotalSeconds(), INT_MAX);
    EXPECT_EQ(duration.GetTotalMinutes(), INT_MAX);
    duration.ResetTimeSpan();
    EXPECT_EQ(duration.TimeSpan(), TimeSpan::MaxValue());
    duration.days = INT_MIN;
    duration.hours = 0;
    EXPECT_EQ(duration.GetTotalSeconds(), INT_MIN);
    EXPECT_EQ(duration.CreateTimeSpan(), TimeSpan::MinValue());
}

}  // namespace
