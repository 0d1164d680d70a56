/*
 * Checks the number, colour, time and date text helpers, mostly through tables of inputs and
 * expected results that print the failing input. The time format cases work on one span of seconds
 * split into units, with parameters that choose which units appear and when a zero is shown. Only
 * the date text tests run on the platform fixture, because they also count the lines logged.
 */
#include <cmath>
#include <limits>

#include "core/extensions/color_extensions.hpp"
#include "core/extensions/date_time_extensions.hpp"
#include "core/extensions/number_extensions.hpp"
#include "core/extensions/string_extensions.hpp"
#include "core/extensions/time_convert_extensions.hpp"
#include "fixtures/platform_test.hpp"

namespace {

using namespace FyrnCommon::Extensions;

TEST(NumberExtensionsTest, ToIntRoundsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond the int
    // range stop at its limits, and NaN gives 0.
    const Case cases[] = {{2.5f, 2},
                          {3.5f, 4},
                          {-2.5f, -2},
                          {-3.5f, -4},
                          {2.4f, 2},
                          {2.6f, 3},
                          {0.5f, 0},
                          {1e20f, std::numeric_limits<int>::max()},
                          {-1e20f, std::numeric_limits<int>::min()},
                          {std::nanf(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(FloatExtensions::ToInt(c.value), c.expected) << c.value;
}

TEST(NumberExtensionsTest, PercentTexts) {
    // Without the flag the number is a factor and its distance from 1 is shown: (1.25 - 1) * 100 =
    // 25.
    EXPECT_EQ(FloatExtensions::ToPercentString(1.25f), "25%");
    EXPECT_EQ(FloatExtensions::ToPercentString(0.9f), "-10%");
    // With the flag the number is itself the fraction, so nothing is subtracted.
    EXPECT_EQ(FloatExtensions::ToPercentString(0.333f, true), "33.3%");
    EXPECT_EQ(FloatExtensions::ToPercentString(1.0f), "0%");
    // 12.345 is shown with two decimals at most; trailing zeros are dropped, as in 25% above.
    EXPECT_EQ(FloatExtensions::ToPercentString(1.12345f), "12.35%");
    EXPECT_EQ(IntExtensions::ToPercentString(15), "15%");
    EXPECT_TRUE(IntExtensions::IsEvenNumber(-4));
    // In C++ -3 % 2 is -1, so negative odd numbers need a case of their own.
    EXPECT_FALSE(IntExtensions::IsEvenNumber(-3));
}

TEST(NumberExtensionsTest, ApproximatelyAndColours) {
    // The first offset is about one float step at 1, the second several hundred.
    EXPECT_TRUE(FloatExtensions::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(FloatExtensions::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(FloatExtensions::Approximately(0.0f, 0.0f));
    struct Rgba {
        float r, g, b, a;
    };
    // The colours differ only in alpha, which the last argument leaves out of the comparison. By
    // default it counts.
    EXPECT_TRUE(ColorExtensions::Equals(Rgba{1, 0.5f, 0, 1}, Rgba{1, 0.5f, 0, 0.2f}, false));
    EXPECT_FALSE(ColorExtensions::Equals(Rgba{1, 0.5f, 0, 1}, Rgba{1, 0.5f, 0, 0.2f}));
    EXPECT_FALSE(ColorExtensions::Equals(Rgba{1, 0.5f, 0, 1}, Rgba{1, 0.6f, 0, 1}));

    // SetAlpha needs only color() and SetColor(). It has to read the colour, change the alpha and
    // write the whole back, so the other channels must survive.
    struct Graphic {
        Rgba value{0.1f, 0.2f, 0.3f, 1.0f};
        Rgba color() const { return value; }
        void SetColor(const Rgba& c) { value = c; }
    } graphic;
    GraphicExtensions::SetAlpha(graphic, 0.5f);
    EXPECT_FLOAT_EQ(graphic.value.a, 0.5f);
    EXPECT_FLOAT_EQ(graphic.value.g, 0.2f);
}

TEST(NumberExtensionsTest, SecondsFromVectors) {
    EXPECT_FLOAT_EQ(TimeExtensions::ToSeconds(glm::vec3(1, 2, 3)), 3723.0f);
    // The four-part form starts with days: 86400 + 3600 + 2 * 60 + 3 = 90123.
    EXPECT_FLOAT_EQ(TimeExtensions::ToSeconds(glm::vec4(1, 1, 2, 3)), 90123.0f);
}

TEST(TimeConvertTest, ToTimeFormatTable) {
    constexpr TimeConvert DaysToSeconds =
        TimeConvert::Days | TimeConvert::Hours | TimeConvert::Minutes | TimeConvert::Seconds;
    constexpr TimeConvert MinutesSeconds = TimeConvert::Minutes | TimeConvert::Seconds;
    struct Case {
        double seconds;
        TimeConvert convertType;
        bool useLetters;
        char separator;
        // Units that are shown even when they are zero and no larger unit comes before them.
        TimeConvert allowZero;
        // How many units to go through, counted from the first that is not skipped as a leading
        // zero. 12345 seconds is 3h 25m 45s, and a depth of 2 stops after the minutes.
        int depth;
        // Units that show the whole span instead of the remainder: 27 hours then read 27, where
        // the split into days would leave 3.
        TimeConvert totals;
        const char* expected;
    };
    const Case cases[] = {
        {12345, DaysToSeconds, true, ' ', MinutesSeconds, 2, TimeConvert::None, "03h 25m"},
        {45, DaysToSeconds, true, ' ', MinutesSeconds, 2, TimeConvert::None, "00m 45s"},
        {27 * 3600 + 5 * 60, TimeConvert::Hours, false, ':', TimeConvert::All, INT_MAX, TimeConvert::Hours, "27"},
        {3600 + 120 + 5.5, TimeConvert::All, false, ':', TimeConvert::All, INT_MAX, TimeConvert::None,
         "00:01:02:05:500"},
        {0, TimeConvert::All, false, ':', TimeConvert::None, INT_MAX, TimeConvert::None, ""},
        {-5, TimeConvert::All, false, ':', TimeConvert::None, INT_MAX, TimeConvert::None, ""},
        {-5, MinutesSeconds, false, ':', TimeConvert::Seconds, INT_MAX, TimeConvert::None, "-05"},
        {90061.25, DaysToSeconds | TimeConvert::Milliseconds, true, ' ', TimeConvert::None, INT_MAX, TimeConvert::None,
         "01d 01h 01m 01s 250ms"},
        // A unit left out of convertType still counts toward depth.
        {3725, MinutesSeconds, false, ':', TimeConvert::None, 2, TimeConvert::None, "02"},
        // Totals: all the minutes of the span, then its seconds.
        {3725, MinutesSeconds, false, ':', TimeConvert::None, INT_MAX, TimeConvert::Minutes, "62:05"},
        // A larger unit above 0 shows the zero units below it.
        {3600, TimeConvert::Hours | MinutesSeconds, false, ':', TimeConvert::None, INT_MAX, TimeConvert::None,
         "01:00:00"},
        // Rounding to the millisecond, halves away from zero.
        {0.0015, TimeConvert::Milliseconds, false, ':', TimeConvert::None, INT_MAX, TimeConvert::None, "02"},
        {59.9996, MinutesSeconds, false, ':', TimeConvert::None, INT_MAX, TimeConvert::None, "01:00"},
    };
    // Rounding comes before the split into units, so 59.9996 becomes 60 seconds and carries into
    // the minutes as 01:00.
    for (const Case& c : cases) {
        EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(c.seconds, c.convertType, c.useLetters, c.separator, c.allowZero,
                                                      c.depth, c.totals),
                  c.expected)
            << c.seconds;
    }
}

TEST(TimeConvertTest, FloatAndTickFormsAgreeAndBadSecondsDoNotCrash) {
    // The defaults show all five units with their zeros, from days to milliseconds, each at least
    // two digits wide.
    EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(3725.0f), "00:01:02:05:00");
    EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(Engine::TimeSpan::FromTicks(3725 * Engine::TimeSpan::TicksPerSecond)),
              "00:01:02:05:00");
    // NaN is formatted like zero. For infinity only a non-empty text is asked for, with no fixed
    // content.
    EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(std::nan("")), "00:00:00:00:00");
    EXPECT_FALSE(TimeConvertExtensions::ToTimeFormat(std::numeric_limits<double>::infinity()).empty());
}

TEST(TimeConvertTest, TheSpanFormShowsTotalsAndNegativeValues) {
    const Engine::TimeSpan span(27, 5, 0);
    EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(span, TimeConvert::Hours, false, ':', TimeConvert::All, INT_MAX,
                                                  TimeConvert::Hours),
              "27");
    const Engine::TimeSpan negative = Engine::TimeSpan::FromSeconds(-5);
    // No unit of a negative span counts as above zero, so the text is empty unless a unit is
    // allowed to be zero. The next check allows seconds and gets the sign as well.
    EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(negative, TimeConvert::All, false, ':', TimeConvert::None), "");
    EXPECT_EQ(TimeConvertExtensions::ToTimeFormat(negative, TimeConvert::Seconds, false, ':', TimeConvert::Seconds),
              "-05");
}

class DateTimeTextTest : public Testing::PlatformTest {};

TEST_F(DateTimeTextTest, TheBinaryTextOfADateTimeReadsBackToTheSameDateTime) {
    // The dates differ in kind as well as time, because the text must bring back both; equal ticks
    // alone would not show a lost kind.
    const Engine::DateTime dates[] = {
        Engine::DateTime(2024, 5, 1, 13, 45, 10, 500, Engine::DateTimeKind::Utc),
        Engine::DateTime(2024, 5, 1, 13, 45, 10, Engine::DateTimeKind::Unspecified),
        Engine::DateTime::MinValue(),
    };
    for (const Engine::DateTime& date : dates) {
        const std::string text = DateTimeExtensions::ToBinaryString(date);
        EXPECT_EQ(text, std::to_string(date.ToBinary()));
        const Engine::DateTime back = StringExtensions::ToDateTime(text);
        EXPECT_EQ(back.Ticks(), date.Ticks()) << text;
        EXPECT_EQ(back.Kind(), date.Kind()) << text;
    }
    // Pins the stored form itself. A change of format that still reads back would pass the loop
    // above but break texts saved earlier.
    EXPECT_EQ(DateTimeExtensions::ToBinaryString(dates[0]), "5250187697532387904");
    EXPECT_TRUE(Logs().empty());
}

TEST_F(DateTimeTextTest, ATextThatHoldsNoDateTimeGivesTheMinimumAndOneErrorLine) {
    // Digits followed by a letter are refused as a whole, not read as 12, and the twenty-digit
    // number does not fit in 64 bits.
    for (const char* text : {"", "soon", "12x", "99999999999999999999"}) {
        // Starts each text with an empty log, so the counts below belong to it alone.
        ClearLogs();
        EXPECT_EQ(StringExtensions::ToDateTime(text).Ticks(), 0) << text;
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1) << text;
        EXPECT_EQ(Logs().size(), 1u) << text;
    }
}

}  // namespace
