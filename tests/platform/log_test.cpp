/*
 * Runs a table of texts through Log::Printable: control characters and broken UTF-8 come out as
 * visible escapes, whole characters stay, and long texts are cut.
 */
#include "platform/log/log.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LogTest, PrintableTextsHoldNoControlCharacterAndAreCut) {
    struct Case {
        std::string text;
        // Limits the bytes taken from the text, not the result: "abcdef" at 4 gives "abcd...", 7
        // bytes with the dots. In "ab" plus a three-byte character, 4 falls inside that character,
        // so just "ab" is kept.
        std::size_t maxBytes;
        std::string printable;
    };
    const Case cases[] = {
        {"plain text", 200, "plain text"},
        {"two\nlines\r\n\tand a tab", 200, "two\\nlines\\r\\n\\tand a tab"},
        {"\x1b[2J\x07\x7f", 200, "\\x1b[2J\\x07\\x7f"},
        {std::string("nul\0byte", 8), 200, "nul\\x00byte"},
        {"caf\xc3\xa9 \xe2\x82\xac", 200, "caf\xc3\xa9 \xe2\x82\xac"},  // UTF-8 stays
        {"\xc2\x9b"
         "31m",
         200, "\\u009b31m"},  // a C1 control (CSI)
        {"bad \xff\xc3 bytes", 200, "bad \\xff\\xc3 bytes"},
        {"abcdef", 4, "abcd..."},
        {"ab\xe2\x82\xac", 4, "ab..."},  // never cut inside a character
        {"abcd", 4, "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printable);
        EXPECT_EQ(Engine::Log::Printable(c.text, c.maxBytes), c.printable);
    }
}

}  // namespace
