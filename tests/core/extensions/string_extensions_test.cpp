/*
 * Tests text helpers that change names between snake, Pascal and spaced forms, and helpers that
 * read numbers out of text. Each test calls static functions on literal input and compares the
 * results, mostly from tables whose failing row prints its input. The tests share no state, so
 * they can run in any order. Together the rows set the conversion rules, so a change to one rule
 * tends to show as a few failing rows.
 */
#include "core/extensions/string_extensions.hpp"

#include <boost/describe/enum.hpp>

#include "core/extensions/list_extensions.hpp"
#include "core/extensions/proper_case.hpp"
#include "fixtures/platform_test.hpp"

namespace {

using FyrnCommon::Extensions::ListExtensions;
using FyrnCommon::Extensions::StringExtensions;

// The values 3 and 5 leave gaps, so a cast from 7 matches no enumerator. The describe macro below
// makes the member names available to code that turns a value into text.
enum class SampleLocation { PoliceStation = 3, GasStation = 5 };
BOOST_DESCRIBE_ENUM(SampleLocation, PoliceStation, GasStation)

struct TextCase {
    const char* input;
    const char* expected;
};

// Before the first separator, each capital past the start gets its own underscore, so HP becomes
// h_p, and a run of digits is split from the letters on both sides while staying whole, as in
// item_10. An underscore in the input does not count as a separator: in A_B it is copied and the
// capital B adds another, giving a__b. Spaces, tabs, hyphens and dots are replaced one for one, so
// two spaces give two underscores.
TEST(StringExtensionsTest, ToSnakeCaseFollowsEveryRule) {
    const TextCase cases[] = {
        {"", ""},
        {"   ", ""},
        {"PoliceStation", "police_station"},
        {"BigBossFight", "big_boss_fight"},
        {"Big BossFight", "big_bossfight"},  // no underscores after the first separator
        {"Level2Boss", "level_2_boss"},
        {"item10", "item_10"},
        {"HP", "h_p"},
        {"A_B", "a__b"},
        {"wood-fence.big", "wood_fence_big"},
        {"1a", "1_a"},
        {" 1a", "1a"},  // the digit test looks at the untrimmed text
        {"a1b", "a_1_b"},
        {"  Big Crate  ", "big_crate"},
        {"big crate 1", "big_crate_1"},
        {"Big  Crate", "big__crate"},
        {"already_snake", "already_snake"},
        {"x\tY", "x_y"},
        {"caf\xC3\xA9"
         "Bar",
         "caf\xC3\xA9_bar"},               // letters outside ASCII kept as they are
        {"\xC2\xA0Name\xC2\xA0", "name"},  // no-break spaces are trimmed
    };
    // The quotes around the input make the empty and the blank rows tell apart in a failure
    // message.
    for (const TextCase& c : cases)
        EXPECT_EQ(StringExtensions::ToSnakeCase(c.input), c.expected) << '"' << c.input << '"';
}

// Case and digit tests must work on whole code points here, since these letters take two or more
// bytes in UTF-8.
TEST(StringExtensionsTest, ToSnakeCaseSplitsAndLowersLettersOutsideAscii) {
    const TextCase cases[] = {
        {"ÜberBoss", "über_boss"},   {"BossÜber", "boss_über"},      {"ŁódźCity", "łódź_city"},
        {"ΑθήναPort", "αθήνα_port"}, {"Level٣Boss", "level_٣_boss"},  // an Arabic-Indic digit
        {"Big Über", "big_über"},                                     // lowered, not split, after a separator
    };
    for (const TextCase& c : cases) EXPECT_EQ(StringExtensions::ToSnakeCase(c.input), c.expected) << c.input;
    EXPECT_FALSE(StringExtensions::IsSnakeCase("Über"));
    EXPECT_TRUE(StringExtensions::IsSnakeCase("über_boss"));
    // The rest of each word is lowered as well, so BOSS becomes Boss, and the underscore is
    // dropped.
    EXPECT_EQ(StringExtensions::ToPascalCase("über_BOSS"), "ÜberBoss");
    EXPECT_FALSE(StringExtensions::IsPascalCase("über"));
    EXPECT_TRUE(StringExtensions::IsPascalCase("Über"));
    EXPECT_EQ(StringExtensions::ToFirstUpperLetter("über"), "Über");
    // A letter of three bytes is changed as a whole (fullwidth a to fullwidth A).
    EXPECT_EQ(StringExtensions::ToFirstUpperLetter("ａb"), "Ａb");
}

TEST(StringExtensionsTest, ToSnakeCaseOfAnEnumUsesItsMemberName) {
    EXPECT_EQ(StringExtensions::ToSnakeCase(SampleLocation::PoliceStation), "police_station");
    EXPECT_EQ(StringExtensions::ToSnakeCase(SampleLocation::GasStation), "gas_station");
    // A value without an enumerator falls back to its number as text.
    EXPECT_EQ(StringExtensions::ToSnakeCase(static_cast<SampleLocation>(7)), "7");
}

// Capitals, spaces, dots and hyphens are refused, and so is a digit that touches a letter. Empty
// text, doubled underscores and underscores at either end are accepted.
TEST(StringExtensionsTest, IsSnakeCase) {
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"", true},
        {"police_station", true},
        {"level_2_boss", true},
        {"item_10", true},
        {"a__b", true},
        {"10", true},
        {"_1", true},
        {"1_", true},
        {"Police", false},
        {"wood-fence", false},
        {"a.b", false},
        {"a b", false},
        {"item10", false},
        {"2boss", false},
        {"level_2boss", false},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtensions::IsSnakeCase(c.text), c.expected) << c.text;
}

TEST(StringExtensionsTest, PascalAndProperCase) {
    EXPECT_EQ(StringExtensions::ToPascalCase("big_boss fight"), "BigBossFight");
    EXPECT_EQ(StringExtensions::ToPascalCaseWithSpace("big_boss fight"), "Big Boss Fight");
    // Blanks and underscores at the ends make no empty words, so just HP and potion remain, and
    // the second argument is put between them.
    EXPECT_EQ(StringExtensions::ToPascalCase("  __HP_potion__  ", "-"), "Hp-Potion");
    EXPECT_EQ(StringExtensions::ToPascalCase(""), "");
    EXPECT_TRUE(StringExtensions::IsPascalCase("BigBoss"));
    EXPECT_TRUE(StringExtensions::IsPascalCase("1Boss"));
    EXPECT_FALSE(StringExtensions::IsPascalCase("bigBoss"));
    EXPECT_FALSE(StringExtensions::IsPascalCase("Big_Boss"));
    EXPECT_FALSE(StringExtensions::IsPascalCase("Big Boss"));
    // Empty text is not Pascal case, although it does count as snake case.
    EXPECT_FALSE(StringExtensions::IsPascalCase(""));
    // Only the first letter of the whole text changes; the second word keeps its small f.
    EXPECT_EQ(StringExtensions::ToFirstUpperLetter("boss fight"), "Boss fight");
    EXPECT_EQ(StringExtensions::ToFirstUpperLetter(""), "");

    const TextCase proper[] = {
        {"big_boss", "Big Boss"}, {"HP_potion", "Hp Potion"}, {"x", "X"}, {"", ""}, {"wood", "Wood"},
    };
    for (const TextCase& c : proper) EXPECT_EQ(Helper::Extensions::ToProperCase(c.input), c.expected) << c.input;
}

TEST(StringExtensionsTest, ParsesNumbersOrGivesZero) {
    EXPECT_EQ(StringExtensions::ToInt("42"), 42);
    EXPECT_EQ(StringExtensions::ToInt("  -7 "), -7);
    EXPECT_EQ(StringExtensions::ToInt("+7"), 7);
    // The whole text has to be a number: the leading 7 is not taken, and the result is 0. A caller
    // therefore can't tell a failed parse from a real zero.
    EXPECT_EQ(StringExtensions::ToInt("7x"), 0);
    // The number is beyond the range of a 32-bit int and gives 0, not the largest int.
    EXPECT_EQ(StringExtensions::ToInt("99999999999"), 0);
    EXPECT_EQ(StringExtensions::ToInt(""), 0);
    EXPECT_FLOAT_EQ(StringExtensions::ToFloat("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(StringExtensions::ToFloat(" -2.25e1 "), -22.5f);
    // The comma is a thousands separator and is dropped; it is never read as a decimal point here.
    EXPECT_FLOAT_EQ(StringExtensions::ToFloat("1,234.5"), 1234.5f);
    EXPECT_FLOAT_EQ(StringExtensions::ToFloat("abc"), 0.0f);
    EXPECT_FLOAT_EQ(StringExtensions::ToFloat("1.5.2"), 0.0f);
    EXPECT_FLOAT_EQ(StringExtensions::ToFloat(""), 0.0f);
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
}

TEST(StringExtensionsTest, NumbersBetweenSeparators) {
    bool ok = true;
    // A part that is no number is left out while the others are kept, so the result is usable even
    // though ok turns false.
    EXPECT_EQ(ListExtensions::TryGetNumbersByString("1,x,3", ',', ok), (std::vector<int>{1, 3}));
    EXPECT_FALSE(ok);
    // ok is still false from the call before, so this also shows that a good parse sets it back to
    // true. The blank before 6 does no harm.
    EXPECT_EQ(ListExtensions::TryGetNumbersByString("4;5; 6", ';', ok), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(ok);
    // Empty text counts as a failure, not as a list of no numbers.
    EXPECT_TRUE(ListExtensions::TryGetNumbersByString("", ',', ok).empty());
    EXPECT_FALSE(ok);
}

}  // namespace
