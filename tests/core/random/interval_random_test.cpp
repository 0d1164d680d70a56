/*
 * Checks a counter that goes round a run of fixed length, draws luck inside given count ranges and
 * fires at the end of a run in which nothing has fired yet. AddCount tells whether and how often
 * it fired; the count and the fired flag carry over to the next call, so the steps of a case build
 * on each other. A saving link loads and stores these two values through a pair of functions, and
 * a text such as "True:3" holds both.
 */
#include "core/random/interval_random.hpp"

#include <optional>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/util/random.hpp"

namespace {

using Core::CountWithPercent;
using Core::IntervalRandom;
using Core::IntervalRandomConfig;
using Core::IntervalRandomSaveData;

class IntervalRandomTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A fixed seed makes the draws repeat from run to run.
        Engine::Random::InitState(77);
    }
};

TEST_F(IntervalRandomTest, CountSequencesTable) {
    struct Step {
        int add;
        bool fired;
        int times;
        int countAfter;
        bool flagAfter;
    };
    struct Case {
        const char* name;
        IntervalRandomConfig config;
        std::vector<Step> steps;
    };
    // In the first case no draw can succeed, so the fifth step reaches 5, fires and returns to 0.
    // In the fourth, 10 goes past 5 and wraps once to 5, where it rests: one firing for the wrap
    // and one for the run that is now full. The next addition of 1 then wraps from 6 to 1 and does
    // not fire, as that run already had its turn.
    const Case cases[] = {
        {"no luck until the end of the run",
         {5, {{1, 4, 0.0f}}},
         {{1, false, 0, 1, false},
          {1, false, 0, 2, false},
          {1, false, 0, 3, false},
          {1, false, 0, 4, false},
          {1, true, 1, 0, false},
          {1, false, 0, 1, false}}},
        {"a sure range fires once per run",
         {5, {{1, 2, 1.0f}}},
         {{1, true, 1, 1, true},
          {1, false, 0, 2, true},
          {1, false, 0, 3, true},
          {1, false, 0, 4, true},
          {1, false, 0, 0, false},
          {1, true, 1, 1, true}}},
        {"every matching range draws; a zero factor never fires",
         {4, {{1, 3, 0.0f}, {2, 2, 1.0f}}},
         {{1, false, 0, 1, false}, {1, true, 1, 2, true}, {2, false, 0, 0, false}}},
        {"a wrap that lands on the run length stays there",
         {5, {{1, 4, 0.0f}}},
         {{10, true, 2, 5, true}, {1, false, 0, 1, false}}},
        {"a run length below 1 counts as 1", {0, {}}, {{1, true, 1, 0, false}, {3, true, 3, 1, true}}},
    };
    for (const Case& c : cases) {
        IntervalRandom random(c.config);
        int index = 0;
        for (const Step& step : c.steps) {
            // A count AddCount does not give, so an output left unset would be noticed, also where
            // 0 is expected.
            int times = -1;
            EXPECT_EQ(random.AddCount(step.add, times), step.fired) << c.name << " step " << index;
            EXPECT_EQ(times, step.times) << c.name << " step " << index;
            EXPECT_EQ(random.CurrentCount(), step.countAfter) << c.name << " step " << index;
            EXPECT_EQ(random.WasExecuted(), step.flagAfter) << c.name << " step " << index;
            ++index;
        }
    }
    // Two steps ran with that run length but there is one line, so the warning belongs to taking
    // the configuration and not to each addition.
    EXPECT_EQ(CountLogsContaining("run length 0 is below 1"), 1);
}

TEST_F(IntervalRandomTest, ALargeAdditionFiresAtEveryWrap) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(seed);
        std::optional<IntervalRandomSaveData> saved;
        Core::IntervalRandomSaving saving([&](const IntervalRandomSaveData& d) { saved = d; },
                                          [] { return IntervalRandomSaveData{}; });
        // Adding 12 to a run of 5 wraps twice, from 12 to 7 to 2, and each wrap fires. The run now
        // standing at 2 may fire by luck as well; that makes three and sets the flag. Several
        // seeds give both outcomes a chance.
        IntervalRandom random({5, {}}, &saving);
        int times = 0;
        EXPECT_TRUE(random.AddCount(12, times));
        EXPECT_TRUE(times == 2 || times == 3) << times;
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->currentCount, 2);
        EXPECT_EQ(saved->wasExecuted, times == 3);
    }
}

TEST_F(IntervalRandomTest, SavingLinkLoadsAndStores) {
    // Plays the save file: the link's two functions below write it and read it.
    IntervalRandomSaveData stored{3, true};
    int saves = 0;
    Core::IntervalRandomSaving saving(
        [&](const IntervalRandomSaveData& d) {
            stored = d;
            ++saves;
        },
        [&] { return stored; });
    IntervalRandom random({5, {{1, 5, 1.0f}}}, &saving);
    EXPECT_EQ(random.CurrentCount(), 3);
    EXPECT_TRUE(random.WasExecuted());
    // The range covers 4 with a factor of 1, so only the flag loaded with the count can prevent
    // the firing.
    EXPECT_FALSE(random.IsExecuted(4));  // this run has fired
    // Saves at once and leaves the flag as it was.
    random.SetCurrentCount(1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(stored.currentCount, 1);
    EXPECT_TRUE(stored.wasExecuted);

    // Swaps the configuration but keeps the count, which still fits the shorter run.
    random.ChangeConfig({3, {}});
    EXPECT_EQ(random.CurrentCount(), 1);
    EXPECT_EQ(random.IntervalRandomConfig().maxCountForExecute, 3);
    EXPECT_EQ(random.ToLog(), "currentCount: 1, wasExecuted: True, maxCountForExecute: 3");

    IntervalRandom unlinked({5, {}});
    EXPECT_EQ(unlinked.CurrentCount(), 0);
    stored = {4, false};
    // The second argument says whether connecting also loads. With false the count stays 0; with
    // true, below, it becomes the stored 4.
    unlinked.ConnectSaving(&saving, false);
    EXPECT_EQ(unlinked.CurrentCount(), 0);
    unlinked.ConnectSaving(&saving, true);
    EXPECT_EQ(unlinked.CurrentCount(), 4);
}

TEST_F(IntervalRandomTest, SavedTextTable) {
    struct Case {
        const char* text;
        int count;
        bool flag;
        int errors;
    };
    // The flag is read without regard to case, a space before the number is accepted and a third
    // part is ignored. Empty text means a fresh state and is no error, while a wrong flag, a
    // missing number or a number that is not one gives the defaults and one error.
    const Case cases[] = {
        {"", 0, false, 0},        {"False:0", 0, false, 0},  {"True:3", 3, true, 0},
        {"true:12", 12, true, 0}, {"FALSE: 7", 7, false, 0}, {"True:3:9", 3, true, 0},
        {"yes:3", 0, false, 1},   {"True", 0, false, 1},     {"True:x", 0, false, 1},
    };
    for (const Case& c : cases) {
        ClearLogs();
        IntervalRandomSaveData data = IntervalRandomSaveData::FromSaveStringData(c.text);
        EXPECT_EQ(data.currentCount, c.count) << c.text;
        EXPECT_EQ(data.wasExecuted, c.flag) << c.text;
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.errors) << c.text;
    }
    EXPECT_EQ((IntervalRandomSaveData{3, true}).GetSaveStringData(), "True:3");
    EXPECT_EQ((IntervalRandomSaveData{0, false}).GetSaveStringData(), "False:0");
}

TEST_F(IntervalRandomTest, ASavedCountNoRunReachesIsUnreadable) {
    struct Case {
        const char* text;
        int runLength;
        int loadedCount;  // after the load
        int errors;
    };
    // A loaded count is kept from 0 up to and including the run length: 3 in a run of 3 stays, 4
    // in a run of 3 becomes 0 with one error.
    const Case cases[] = {
        {"False:1500000000", 3, 0, 1},  // would wrap for seconds
        {"False:2147483647", 5, 0, 1},  // would overflow
        {"False:-1", 5, 0, 1},         {"True:4", 3, 0, 1},
        {"True:3", 3, 3, 0},  // a wrap may rest on the run length
        {"False:0", 3, 0, 0},          {"False:2147483647", 2147483647, 2147483647, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearLogs();
        // Parsing sees only the text and cannot know the run length; that comparison has to wait
        // until the link is loaded below.
        IntervalRandomSaveData stored = IntervalRandomSaveData::FromSaveStringData(c.text);
        Core::IntervalRandomSaving saving([&](const IntervalRandomSaveData& d) { stored = d; }, [&] { return stored; });
        IntervalRandom random({c.runLength, {}}, &saving);
        EXPECT_EQ(random.CurrentCount(), c.loadedCount);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.errors);
        // The flag is dropped along with a refused count: "True:4" in a run of 3 loads as 0 and
        // not fired.
        if (c.errors > 0) {
            EXPECT_FALSE(random.WasExecuted());
        }
        // The next addition stays in range and ends at once.
        int executions = 0;
        // In the last case the count already stands at the largest int, so the step past it has to
        // be worked out without overflowing.
        random.AddCount(1, executions);
        EXPECT_GE(random.CurrentCount(), 0);
        EXPECT_LE(random.CurrentCount(), c.runLength);
    }
}

}  // namespace
