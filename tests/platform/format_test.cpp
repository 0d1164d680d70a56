/*
 * Checks how single values and whole composite patterns are turned into text. FormatValue is
 * driven by tables of value, format and expected text, one for integers and one for reals. Format,
 * FormatTo and AppendFormatted are then checked for placeholders, alignment and appending. Errors
 * are reported through the log and not to the caller, so the tests also count logged errors: none
 * for good patterns, exactly one for each bad one.
 */
#include "platform/util/format.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "fixtures/platform_test.hpp"

namespace {

using Engine::Format;
using Engine::FormatArg;
using Engine::FormatValue;

class FormatTest : public Testing::PlatformTest {};

// The literal's type is part of the case: a third prints as 0.33333334 from a float but as
// 0.3333333333333333 from a double.
struct ValueCase {
    FormatArg value;
    const char* format;
    const char* expected;
};

// D pads the digits without counting the sign, so -5 as D2 is -05. X shows a negative int as its
// 32-bit pattern. A trailing comma in a custom pattern divides by a thousand: 1234567 with "#,0,"
// becomes 1234.567 and rounds to 1,235.
TEST_F(FormatTest, FormatsIntegers) {
    const ValueCase cases[] = {
        {0, "", "0"},
        {-42, "", "-42"},
        {std::numeric_limits<long long>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<unsigned long long>::max(), "", "18446744073709551615"},
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {0, "D2", "00"},
        {0, "D", "0"},
        {7, "000", "007"},
        {1234, "000", "1234"},
        {-7, "000", "-007"},
        {1234567, "N0", "1,234,567"},
        {-1234567, "N0", "-1,234,567"},
        {999, "N0", "999"},
        {1234, "N", "1,234.00"},
        {5, "F2", "5.00"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {12345, "G2", "1.2E+04"},
        {12345, "G", "12345"},
        {1234567, "#,##0", "1,234,567"},
        {1234567, "#,0,", "1,235"},
        {25, "0.##", "25"},
        {25, "0'%'", "25%"},
    };
    for (const ValueCase& c : cases) EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << c.format;
    // A rejected format is logged, so a zero count shows that each format in the table was
    // accepted.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// The same value can round differently by format. 2.675 as a double lies slightly below 2.675:
// "0.##" first cuts it to 15 digits, which restores the tie and gives 2.68, while F2 rounds the
// exact value to 2.67. 0.125 is a true tie, giving 0.13 and 0.12. A negative that rounds to zero
// loses its sign.
TEST_F(FormatTest, FormatsFloatsAndDoubles) {
    const ValueCase cases[] = {
        // Shortest round-trip forms, per type.
        {0.1f, "", "0.1"},
        {0.1, "", "0.1"},
        {1.0f / 3.0f, "", "0.33333334"},
        {1.0 / 3.0, "", "0.3333333333333333"},
        {-60.0, "", "-60"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1E+15"},
        {1e7f, "", "1E+07"},
        {1234567.0f, "", "1234567"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-0.0, "", "0"},
        {2.5f, "R1", "2.5"},
        {0.3f, "R", "0.3"},
        // Custom patterns: 7 (float) or 15 (double) digits, then halves away from zero.
        {33.3f, "0.##", "33.3"},
        {0.125, "0.##", "0.13"},
        {2.675, "0.##", "2.68"},
        {-0.125, "0.##", "-0.13"},
        {-0.001, "0.##", "0"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {0.0, "0.##", "0"},
        {0.5, "#.##", ".5"},
        {(0.9f - 1.0f) * 100.0f, "0.##", "-10"},
        {99.995, "0.##", "100"},
        {0.25, "0%", "25%"},
        {1234.5, "#,##0.00", "1,234.50"},
        {0.0, "000.00", "000.00"},
        // Standard formats: the exact value rounded, halves to even.
        {3.14159, "F2", "3.14"},
        {0.125, "F2", "0.12"},
        {0.375, "F2", "0.38"},
        {2.675, "F2", "2.67"},
        {-1.5, "F0", "-2"},
        {-0.001, "F2", "0.00"},
        {1234567.891, "N2", "1,234,567.89"},
        {0.5, "N0", "0"},
        {1.5, "N0", "2"},
        {0.25, "P0", "25 %"},
        {-0.125, "P1", "-12.5 %"},
        {1234.5678, "E2", "1.23E+003"},
        {0.0, "E", "0.000000E+000"},
        {1234.5678, "e3", "1.235e+003"},
        {1234.5678, "G3", "1.23E+03"},
        {0.000123, "G2", "0.00012"},
        {std::nan(""), "F2", "NaN"},
        {std::numeric_limits<double>::infinity(), "", "Infinity"},
        {-std::numeric_limits<float>::infinity(), "0.##", "-Infinity"},
    };
    // Many rows share a format, so the message needs the value too to tell which one failed.
    for (const ValueCase& c : cases)
        EXPECT_EQ(FormatValue(c.value, c.format), c.expected) << c.format << " of " << c.value.AsReal();
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(FormatTest, FixedFormOfAHugeDoubleHoldsItsExactDigits) {
    std::string text = FormatValue(1e300, "F0");
    // A 1 followed by 300 places; a fixed-size buffer meant for ordinary numbers would not hold
    // it.
    EXPECT_EQ(text.size(), 301u);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), 1e300);
}

TEST_F(FormatTest, FillsCompositePatterns) {
    EXPECT_EQ(Format("{0}:{1}", true, 3), "True:3");
    EXPECT_EQ(Format("{0:D2}{1}{2}", 5, "h", ' '), "05h ");
    EXPECT_EQ(Format("{0:0.##}%", 25.0f), "25%");
    // Arguments are picked by index, so they can be used out of order and more than once.
    EXPECT_EQ(Format("{1} then {0}, {1} again", "a", std::string("b")), "b then a, b again");
    EXPECT_EQ(Format("{{literal}} {0}", 1), "{literal} 1");
    // A positive width pads on the left, a negative one on the right, and text that already fills
    // the width is left whole.
    EXPECT_EQ(Format("[{0,5}] [{0,-5}] [{0,2}]", 42), "[   42] [42   ] [42]");
    // Spaces around the index and the comma are ignored. The format runs first, giving 07, and the
    // result is then padded to 4.
    EXPECT_EQ(Format("[{0 , 4:D2}]", 7), "[  07]");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Format("<color=#{0}>{1}</color>", "FF0000", "hot"), "<color=#FF0000>hot</color>");
    EXPECT_EQ(Format("{0}", false), "False");
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(FormatTest, AppendsIntoAnExistingText) {
    std::string out = "x=";
    Engine::FormatTo(out, "{0:000}", 7);
    // Both calls add to the end of what is there: "x=", then "007", then "1.5".
    Engine::AppendFormatted(out, 1.5f, "F1");
    EXPECT_EQ(out, "x=0071.5");
}

TEST_F(FormatTest, BadPatternsAreLoggedAndWrittenAsTheyStand) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"{1}", "{1}"},          // no such argument
        {"a {x} b", "a {x} b"},  // not an index
        {"open {0", "open {0"},  // unclosed
        {"lone } brace", "lone } brace"},
        {"{0,99999999}", "{0,99999999}"},  // alignment too wide
        {"{0:D2}", "1.5"},                 // D does not apply to a real number
        {"{0:Q}", "1.5"},                  // unknown standard format
    };
    for (const Case& c : cases) {
        // Cleared for each pattern, so the count below belongs to this pattern alone.
        ClearLogs();
        // There is one argument, the real 1.5. A placeholder that cannot be read stays in the text
        // as written, while one that names the argument but has an unusable format falls back to
        // the plain value, 1.5.
        EXPECT_EQ(Format(c.pattern, 1.5), c.expected) << c.pattern;
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1) << c.pattern;
    }
}

}  // namespace
