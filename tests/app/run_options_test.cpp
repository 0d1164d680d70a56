#include "app/run_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RunOptionsTest, NumbersMustBeWholeFiniteAndInRangeElseItIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        int frames;  // FramesToRun when accepted
    };
    const Case cases[] = {
        {{}, true, 600},
        {{"--frames", "10"}, true, 10},
        {{"--frames", "0"}, true, 0},
        {{"--seconds", "2", "--delta", "0.5"}, true, 4},
        {{"--seconds", "1.5"}, true, 90},
        {{"--delta", "nan"}, false, 0},
        {{"--delta", "inf"}, false, 0},
        {{"--delta", "0"}, false, 0},
        {{"--delta", "-0.1"}, false, 0},
        {{"--delta", "1e30"}, false, 0},
        {{"--delta", "1e-50"}, false, 0},  // positive, yet 0 as a float
        {{"--seconds", "1e30"}, false, 0},
        {{"--seconds", "nan"}, false, 0},
        {{"--seconds", "-1"}, false, 0},
        {{"--seconds", "40000000", "--delta", "0.01"}, false, 0},  // more frames than an int holds
        {{"--frames", "-1"}, false, 0},
        {{"--frames", "99999999999"}, false, 0},
        {{"--frames", "12abc"}, false, 0},
        {{"--frames", ""}, false, 0},
        {{"--frames"}, false, 0},
        {{"--speed", "2"}, false, 0},
        {{"--memory-mb", "2048", "--frames", "5"}, true, 5},  // the platform's flags are read too
        {{"--memory-mb", "3GB"}, false, 0},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        std::string error;
        std::optional<Game::RunOptions> options = Game::ParseRunOptions(c.args, "content", error);
        ASSERT_EQ(options.has_value(), c.accepted) << error;
        if (c.accepted) {
            EXPECT_EQ(options->FramesToRun(), c.frames);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(RunOptionsTest, HelpIsNoErrorAndTheFoldersAreTakenAsGiven) {
    std::string error = "before";
    EXPECT_FALSE(Game::ParseRunOptions({"--help"}, "content", error).has_value());
    EXPECT_TRUE(error.empty());
    auto options = Game::ParseRunOptions({"--content", "pack", "--data-dir", "saves"}, "content", error);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->content, "pack");
    EXPECT_EQ(options->dataDir, "saves");
    EXPECT_EQ(Game::ParseRunOptions({}, "content", error)->content, "content");
}

TEST(RunOptionsTest, TheUnitsScenarioTakesAWholeSeed) {
    std::string error;
    auto options = Game::ParseRunOptions({"--scenario", "units", "--seed", "4294967295"}, "content", error);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->scenario, "units");
    EXPECT_EQ(options->seed, 4294967295u);
    EXPECT_EQ(Game::ParseRunOptions({}, "content", error)->seed, 1u);
    EXPECT_FALSE(options->newDeathForces);
    EXPECT_TRUE(Game::ParseRunOptions({"--scenario", "units", "--new-death-forces"}, "content", error)->newDeathForces);
    for (const char* seed : {"-1", "4294967296", "1.5", "", "x"})
        EXPECT_FALSE(Game::ParseRunOptions({"--seed", seed}, "content", error).has_value()) << seed;
    EXPECT_FALSE(Game::ParseRunOptions({"--scenario", "zombies"}, "content", error).has_value());
    EXPECT_NE(error.find("--scenario takes units"), std::string::npos);
}

}  // namespace

namespace {

// Headless unless asked; a screenshot needs the window; a window runs
// until it closes unless its length is given.
TEST(RunOptionsTest, TheWindowFlagsAndTheScreenshot) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        bool window;
        bool lengthGiven;
    };
    const Case cases[] = {
        {{}, true, false, false},
        {{"--headless"}, true, false, false},
        {{"--window"}, true, true, false},
        {{"--window", "--frames", "30"}, true, true, true},
        {{"--window", "--seconds", "2"}, true, true, true},
        {{"--screenshot", "shot.png", "--frames", "5"}, true, true, true},
        {{"--window", "--screenshot", "shot.png"}, true, true, false},
        {{"--headless", "--screenshot", "shot.png"}, false, false, false},
        {{"--headless", "--window"}, false, false, false},
        {{"--window", "--window"}, false, false, false},
        {{"--screenshot"}, false, false, false},
        {{"--screenshot", ""}, false, false, false},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        std::string error;
        std::optional<Game::RunOptions> options = Game::ParseRunOptions(c.args, "content", error);
        ASSERT_EQ(options.has_value(), c.accepted) << error;
        if (!c.accepted) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(options->window, c.window);
        EXPECT_EQ(options->lengthGiven, c.lengthGiven);
    }
}

}  // namespace
