/*
 * Runs Game::ParseRunOptions over tables of command lines and checks what it accepts, what it
 * refuses and how it words the refusal. A filled optional means success; an empty one comes with
 * an error text, and a request for help counts as success. The tables cover the numbers and the
 * frame count worked out from them, the flags that need or exclude each other, and the window with
 * its screenshot. Every row is parsed afresh into its own result.
 */
#include "app/run_options.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fixtures/temp_dir.hpp"

namespace {

TEST(RunOptionsTest, NumbersMustBeWholeFiniteAndInRangeElseItIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        int frames;  // FramesToRun when accepted
    };
    // Without a length the run is 600 frames. Otherwise the count is the seconds divided by the
    // step: 2 / 0.5 = 4, and 1.5 s gives 90, so the default step is a sixtieth of a second.
    // 40000000 / 0.01 would be 4000000000 frames, past the int limit of 2147483647. A step of 1e30
    // would still fit a float, so its refusal comes from a range rule and not from overflow. The
    // worker count runs from 0 to 4, both ends included.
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
        {{"--workers", "0", "--frames", "5"}, true, 5},
        {{"--workers", "4"}, true, 600},
        {{"--scenario", "level", "--workers", "2"}, true, 600},  // a scenario takes it too
        {{"--workers", "5"}, false, 0},
        {{"--workers", "-1"}, false, 0},
        {{"--workers", "two"}, false, 0},
    };
    for (const Case& c : cases) {
        // The joined text serves only the trace, which shows the command line of a failing row;
        // the parser gets the separate arguments.
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        std::string error;
        std::optional<Game::RunOptions> options = Game::ParseRunOptions(c.args, "content", error);
        // Fatal, because the result is dereferenced below. It leaves the whole test, so the rows
        // after the first mismatch are not run.
        ASSERT_EQ(options.has_value(), c.accepted) << error;
        if (c.accepted) {
            EXPECT_EQ(options->FramesToRun(), c.frames);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(RunOptionsTest, HelpIsNoErrorAndTheFoldersAreTakenAsGiven) {
    // Starts out filled, so the check for an empty text shows that the parser clears an error left
    // from before.
    std::string error = "before";
    for (const char* help : {"--help", "-h"}) {
        // Help ends the reading: the unknown flag behind it raises no error, while the valid flag
        // in front of it does no harm.
        auto asked = Game::ParseRunOptions({"--frames", "5", help, "--no-such-flag"}, "content", error);
        ASSERT_TRUE(asked.has_value()) << help;
        EXPECT_TRUE(asked->help);
        EXPECT_TRUE(error.empty());
    }
    EXPECT_FALSE(Game::ParseRunOptions({}, "content", error)->help);
    auto options = Game::ParseRunOptions({"--content", "pack", "--data-dir", "saves"}, "content", error);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->content, "pack");
    EXPECT_EQ(options->dataDir, "saves");
    // The second argument of the parser is the content folder used when no --content is given.
    EXPECT_EQ(Game::ParseRunOptions({}, "content", error)->content, "content");
}

// Flags that would be ignored, or that exclude each other, are usage errors
// rather than one of them silently winning; so is a data folder that cannot
// be one.
TEST(RunOptionsTest, FlagsThatWouldBeIgnoredOrExcludeEachOtherAreUsageErrors) {
    Testing::TempDir dir;
    // An existing path that is a plain file, for the row where the data folder cannot be one. A
    // folder that does not exist yet is accepted, as the rows with new names under the same
    // temporary folder show.
    const std::string file = (dir / "file.txt").string();
    // The unnamed stream closes at the end of this statement, so the file is on disk before the
    // first row is parsed.
    std::ofstream(file) << "x";
    struct Case {
        std::vector<std::string> args;
        const char* says;  // null: accepted
    };
    // A missing partner is judged once all flags are read, so --seed may stand before --scenario.
    // Where two flags exclude each other the order can change the wording: --autoplay and
    // --scenario give one message one way round and another the other way. The clock is checked as
    // a real instant: 29 February passes in 2024 and fails in 2023, hour 24 fails, and so does a
    // text without the T and the Z. The .png ending is matched in either case, but a bare "png"
    // has no ending and fails.
    const Case cases[] = {
        {{"--seed", "3"}, "--seed needs --scenario"},
        {{"--new-death-forces"}, "--new-death-forces needs --scenario"},
        {{"--seed", "3", "--scenario", "units"}, nullptr},
        {{"--frames", "10", "--seconds", "2"}, "--frames and --seconds exclude each other"},
        {{"--seconds", "2", "--frames", "10"}, "--frames and --seconds exclude each other"},
        {{"--seconds", "0"}, "--seconds takes a number of seconds above 0, not 0"},
        {{"--seconds", "0.5"}, nullptr},
        {{"--scenario", "units", "--screenshot", "shot.png"}, "--screenshot needs the normal run, not --scenario"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--data-dir", file}, "is no folder"},
        {{"--data-dir", dir.path().string()}, nullptr},
        {{"--data-dir", (dir / "new").string()}, nullptr},  // made at the first save
        {{"--scenario", "units", "--data-dir", (dir / "scenario").string()}, nullptr},
        // A scenario takes only the flags of its usage line: the others do
        // nothing there.
        {{"--scenario", "level", "--window"}, "--window does not go with --scenario level"},
        {{"--scenario", "units", "--headless"}, "--headless does not go with --scenario units"},
        {{"--scenario", "level", "--frames", "10"}, "--frames does not go with --scenario level"},
        {{"--scenario", "units", "--seconds", "2"}, "--seconds does not go with --scenario units"},
        {{"--scenario", "level", "--delta", "0.1"}, "--delta does not go with --scenario level"},
        {{"--scenario", "units", "--input", "play.txt"}, "--input does not go with --scenario units"},
        {{"--scenario", "level", "--input", "play.txt"}, nullptr},
        {{"--autoplay", "--seed", "2", "--clock", "2024-02-29T23:59:59Z"}, nullptr},
        {{"--autoplay", "--data-dir", (dir / "autoplay").string(), "--workers", "0"}, nullptr},
        {{"--autoplay", "--seed", "one"}, "--seed takes a whole number"},
        {{"--autoplay", "--clock", "2023-02-29T12:00:00Z"}, "--clock takes an instant"},
        {{"--autoplay", "--clock", "2024-01-01T24:00:00Z"}, "--clock takes an instant"},
        {{"--autoplay", "--clock", "2024-01-01 12:00:00"}, "--clock takes an instant"},
        {{"--autoplay", "--clock", "tomorrow"}, "--clock takes an instant"},
        {{"--clock", "2024-01-01T12:00:00Z"}, "--clock needs --autoplay"},
        {{"--scenario", "level", "--clock", "2024-01-01T12:00:00Z"}, "--clock needs --autoplay"},
        {{"--autoplay", "--scenario", "level"}, "--scenario does not go with --autoplay"},
        {{"--scenario", "level", "--autoplay"}, "--autoplay is given once, and not with --scenario"},
        {{"--autoplay", "--input", "play.txt"}, "--input does not go with --autoplay"},
        {{"--autoplay", "--frames", "10"}, "--frames does not go with --autoplay"},
        {{"--autoplay", "--new-death-forces"}, "--new-death-forces does not go with --autoplay"},
        {{"--autoplay", "--fast"}, "unknown or incomplete argument --fast"},
        {{"--autoplay", "--window", "--screenshot-at", "window shown BackpackWindow=bag.png", "--screenshot-at",
          "trip to Hospital starts=map.PNG"},
         nullptr},
        {{"--autoplay", "--screenshot-at", "x=a.png"}, "--screenshot-at needs --autoplay --window"},
        {{"--window", "--screenshot-at", "x=a.png"}, "--screenshot-at needs --autoplay --window"},
        {{"--autoplay", "--window", "--screenshot-at", "=a.png"}, "--screenshot-at takes EVENT=FILE.png"},
        {{"--autoplay", "--window", "--screenshot-at", "x=a.jpg"}, "--screenshot-at takes EVENT=FILE.png"},
        {{"--autoplay", "--window", "--screenshot-at", "no file"}, "--screenshot-at takes EVENT=FILE.png"},
        {{"--autoplay", "--flush-log", ""}, "--flush-log needs a file"},
        {{"--flush-log", "log.txt"}, "--flush-log needs --autoplay"},
        {{"--scenario", "level", "--new-death-forces"}, "--new-death-forces does not go with --scenario level"},
        {{"--scenario", "units", "--memory-mb", "1024"}, "--memory-mb does not go with --scenario units"},
        {{"--scenario", "level", "--device-model", "Pixel"}, "--device-model does not go with --scenario level"},
        {{"--scenario", "level", "--audio", "device"}, "--audio does not go with --scenario level"},
        {{"--scenario", "units", "--screen", "100x200"}, "--screen does not go with --scenario units"},
        {{"--scenario", "level", "--safe-area", "0,0,10,10"}, "--safe-area does not go with --scenario level"},
        // A screenshot ends a run of a given length, in a PNG file.
        {{"--screenshot", "shot.png"}, "--screenshot needs the run's length: --frames N or --seconds S"},
        {{"--screenshot", "shot.png", "--frames", "30"}, nullptr},
        {{"--screenshot", "SHOT.PNG", "--seconds", "1"}, nullptr},
        {{"--screenshot", "shot.jpg", "--frames", "30"},
         "--screenshot writes a PNG file: its name ends in .png, not shot.jpg"},
        {{"--screenshot", "png", "--frames", "30"}, "its name ends in .png, not png"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        std::string error;
        std::optional<Game::RunOptions> options = Game::ParseRunOptions(c.args, "content", error);
        // One field carries both expectations: a null text means that the row must be accepted,
        // any other text that it must be refused.
        ASSERT_EQ(options.has_value(), c.says == nullptr) << error;
        if (c.says != nullptr) {
            // Looks for a part of the message, so a row can leave out what varies, such as the
            // path in front of "is no folder".
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
}

TEST(RunOptionsTest, TheUnitsScenarioTakesAWholeSeed) {
    std::string error;
    // 4294967295 is the largest value of an unsigned 32-bit number. One more, 4294967296, is
    // refused in the loop below rather than wrapping round to 0.
    auto options = Game::ParseRunOptions({"--scenario", "units", "--seed", "4294967295"}, "content", error);
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->scenario, "units");
    EXPECT_EQ(options->seed, 4294967295u);
    // Without the flag the seed is 1, so a run that names no seed still has a fixed one.
    EXPECT_EQ(Game::ParseRunOptions({}, "content", error)->seed, 1u);
    EXPECT_FALSE(options->newDeathForces);
    EXPECT_TRUE(Game::ParseRunOptions({"--scenario", "units", "--new-death-forces"}, "content", error)->newDeathForces);
    // Below zero, one past the range, a fraction, an empty text and a letter: each has to fail as
    // a whole, with no leading part taken as the number.
    for (const char* seed : {"-1", "4294967296", "1.5", "", "x"})
        EXPECT_FALSE(Game::ParseRunOptions({"--scenario", "units", "--seed", seed}, "content", error).has_value())
            << seed;
    // The error text is shared by all the calls in this test, so the next line has to follow this
    // one directly to read this refusal.
    EXPECT_FALSE(Game::ParseRunOptions({"--scenario", "zombies"}, "content", error).has_value());
    EXPECT_NE(error.find("--scenario takes units"), std::string::npos);
}

}  // namespace

namespace {

// Headless unless asked; a screenshot needs the window and the run's
// length; a window runs until it closes unless its length is given.
TEST(RunOptionsTest, TheWindowFlagsAndTheScreenshot) {
    // The last two fields count only for accepted rows; in a refused row they are fillers that
    // nothing reads.
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        bool window;
        bool lengthGiven;
    };
    // A screenshot opens the window by itself: with --frames 5 and no --window the row still
    // expects window to be true. That is why --headless next to it is refused, just as --headless
    // next to --window is. A flag given twice is refused too, even when both say the same.
    // lengthGiven becomes true through --frames as well as --seconds.
    const Case cases[] = {
        {{}, true, false, false},
        {{"--headless"}, true, false, false},
        {{"--window"}, true, true, false},
        {{"--window", "--frames", "30"}, true, true, true},
        {{"--window", "--seconds", "2"}, true, true, true},
        {{"--screenshot", "shot.png", "--frames", "5"}, true, true, true},
        {{"--window", "--screenshot", "shot.png"}, false, false, false},  // it would never end
        {{"--window", "--screenshot", "shot.png", "--seconds", "1"}, true, true, true},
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
            // A refused row has no options, and reading through an empty optional is undefined, so
            // the checks below are skipped.
            continue;
        }
        EXPECT_EQ(options->window, c.window);
        EXPECT_EQ(options->lengthGiven, c.lengthGiven);
    }
}

}  // namespace
