// The level scenario: the game's own start-up into its first level, the
// same bytes for one seed with 4 workers and with none, against its golden
// transcript.
#include "app/level_scenario.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/transcript.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/jobs/jobs.hpp"

namespace Testing {
namespace {

class LevelScenarioTest : public PlatformTest {
public:
    void TearDown() override {
        Engine::Jobs::SetWorkerCount(Engine::Jobs::WorkerPool::DefaultWorkerCount());
        PlatformTest::TearDown();
    }
    // Each run on a fresh data folder of its own, as the executable's run:
    // the SDK's events file the observers read is never another run's.
    std::string Run(std::uint32_t seed, int workers) {
        Engine::Jobs::SetWorkerCount(workers);
        TempDir dir;
        Engine::DataDirectory::Set(dir.path());
        // As the executable prepares the sample content.
        Game::Prepare(ContentDir());
        const Transcript run = CaptureTranscript([seed](std::FILE* out) { return Game::RunLevelScenario(seed, out); });
        const int code = run.code;
        std::string text = run.text;
        Engine::DataDirectory::Set({});
        EXPECT_EQ(code, 0);
        return text;
    }
};

TEST_F(LevelScenarioTest, SeedOneGivesItsGoldenTranscriptWithFourWorkersAndWithNone) {
    const std::string first = Run(1, 4);
    TearDown();
    SetUp();
    const std::string second = Run(1, 0);
    EXPECT_EQ(first, second);
    ExpectGolden("golden/level_scenario_seed1.txt", first);
    EXPECT_NE(first.find("level created shop_01 \"Shop\""), std::string::npos);
    EXPECT_NE(first.find("hospital_01 closed"), std::string::npos);
    EXPECT_NE(first.find("preset shop_01_zombie_auto_near created"), std::string::npos);
    EXPECT_EQ(first.find("preset shop_01_zombie_manual created"), std::string::npos);
    EXPECT_EQ(first.find("preset shop_01_zombie_none created"), std::string::npos);
    EXPECT_EQ(first.substr(first.size() - 4), "end\n");
}

}  // namespace
}  // namespace Testing
