// The units scenario: its transcript, the same bytes for one seed.
#include "app/units_scenario.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fixtures/platform_test.hpp"

namespace Testing {
namespace {

class UnitsScenarioTest : public PlatformTest {
public:
    std::string Run(std::uint32_t seed) {
        char* buffer = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&buffer, &size);
        int code = Game::RunUnitsScenario(seed, out);
        std::fclose(out);
        std::string text(buffer, size);
        std::free(buffer);
        EXPECT_EQ(code, 0);
        return text;
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(UnitsScenarioTest, OneSeedGivesTheSameTranscriptTwice) {
    std::string first = Run(1);
    TearDown();
    SetUp();
    std::string second = Run(1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Count(first, "spawned zombie_"), 3);
    EXPECT_EQ(Count(first, "returned true"), 3);
    std::size_t kill = first.find("KillDebug");
    std::size_t killed = first.find("OnUnitKilled");
    std::size_t components = first.find("killed components");
    ASSERT_NE(killed, std::string::npos);
    EXPECT_LT(kill, killed);
    EXPECT_LT(killed, components) << "OnUnitKilled comes after every component was told";
    EXPECT_NE(first.find("OnRespawn"), std::string::npos);
    EXPECT_NE(first.find("initialised Player: UnitWeaponComponent(1) HealthUnitComponent(45)"), std::string::npos);
    EXPECT_EQ(first.substr(first.size() - 4), "end\n");
}

TEST_F(UnitsScenarioTest, TheSeedChoosesTheDamage) {
    std::string one = Run(1);
    TearDown();
    SetUp();
    std::string two = Run(2);
    EXPECT_NE(one, two);
}

}  // namespace
}  // namespace Testing
