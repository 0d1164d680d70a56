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

TEST_F(UnitsScenarioTest, TheEquipmentPartShowsTheHolsterTheSavedKeysTheBlockedHitsAndTheReactions) {
    const std::string text = Run(1);
    for (const char* line : {
             "holster: current slot 0, in hand weapon_pistol",
             "the axe taken out: lies in the world, pickable",
             "holster: slot 2 <- weapon_pistol",
             R"(saved "equippped_weapons" = [{"key":"weapon_axe","savedData":"","isCrafted":false},)"
             R"({"key":"weapon_pistol","savedData":"","isCrafted":true}])",
             R"(saved "selected_weapon_slot_index" = 0)",
             "reloaded: [weapon_axe - -(crafted) -(crafted)], current slot 0, in hand weapon_axe",
             "a hostile record is clamped to 16 regular, 0 crafted",
             "zombie hits Armoured for 10: 7 passes",
             "clothes_jacket crashed",
             "damage number 7 on Armoured at scale 0.80",
             "super hit off",
             "super-hit controller asked to reselect slot 1",
             "stun ended",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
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
