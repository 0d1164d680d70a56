// The edges of the one value reader that its two sources reach in their own
// ways: content values nested as deep as their text (the JSON library's
// parse has no depth limit) and whole floats at the top of 64-bit integers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources/content_reader.hpp"

namespace {

std::string ContentErrorOf(const nlohmann::json& value, std::int64_t& out) {
    Engine::ContentReader reader("test.json");
    try {
        Engine::ReadContentValue(out, value, reader);
    } catch (const Engine::ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(ValueReader, AContentValueNestedDeeperThanAnyStackIsReadAndFreedWithoutRecursion) {
    constexpr int kDepth = 200000;
    const nlohmann::json deep = nlohmann::json::parse(std::string(kDepth, '[') + std::string(kDepth, ']'));
    Engine::ContentReader reader("test.json");
    std::vector<int> list;
    try {
        Engine::ReadContentValue(list, deep, reader);
        FAIL() << "a list of lists read as a list of numbers";
    } catch (const Engine::ContentError& e) {
        EXPECT_EQ(std::string(e.what()), "test.json: /0: expected a number");
    }
}

TEST(ValueReader, AWholeFloatIsReadIntoA64BitIntegerOnlyBelowTheTypesTopPowerOfTwo) {
    struct Case {
        const char* text;
        const char* error;  // "" when read
        std::int64_t value;
    };
    const Case cases[] = {
        {"9223372036854775807", "", INT64_MAX},
        {"-9223372036854775808", "", INT64_MIN},
        {"-9223372036854775808.0", "", INT64_MIN},
        {"4611686018427387904.0", "", std::int64_t{1} << 62},
        {"9223372036854775808.0", "test.json: number out of range", 0},
        {"9223372036854775808", "test.json: number out of range", 0},
        {"1e300", "test.json: number out of range", 0},
        {"2.5", "test.json: expected a whole number", 0},
    };
    for (const Case& c : cases) {
        std::int64_t out = 0;
        EXPECT_EQ(ContentErrorOf(nlohmann::json::parse(c.text), out), c.error) << c.text;
        if (c.error[0] == '\0') {
            EXPECT_EQ(out, c.value) << c.text;
        }
    }
}

}  // namespace
