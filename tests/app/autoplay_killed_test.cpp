// The autoplay killed at random: run 1 as a child process with a flush log,
// killed by SIGKILL at instants drawn from a seed over the whole route
// (fights, the open loot window, the trip, the scene loads); after each
// kill the store's digest is the last committed one or the one under way,
// and run 2 on the same folder finishes the route from there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/prefs/device_prefs.hpp"

extern char** environ;

namespace Testing {
namespace {

#ifdef HF_DEVELOPER_TOOLS

// Starts the game with `args`, its transcript into `out` (none: thrown
// away) and its errors thrown away; the child's id.
pid_t StartGame(const std::vector<std::string>& args, const std::string& out = "/dev/null") {
    std::vector<std::string> all{HF_GAME_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? child : -1;
}

// Waits for the child; its exit status, or -1 when a signal ended it.
int Wait(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct FlushLog {
    std::string committed;  // the last digest committed; empty: none
    std::string underWay;   // a digest logged and not committed; empty: none
};

FlushLog ReadFlushLog(const std::filesystem::path& file) {
    FlushLog log;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("digest ", 0) == 0) {
            log.underWay = line.substr(7);
        } else if (line == "committed" && !log.underWay.empty()) {
            log.committed = log.underWay;
            log.underWay.clear();
        }
    }
    return log;
}

// How many commits the flush log holds.
int Commits(const std::filesystem::path& file) {
    std::ifstream in(file);
    int commits = 0;
    for (std::string line; std::getline(in, line);)
        if (line == "committed") ++commits;
    return commits;
}

class AutoplayKilledTest : public PlatformTest {
public:
    // Run 1 on a new folder, killed once `kill` has waited for its moment;
    // then the store against the flush log, and run 2 on the folder.
    void KillAndGoOn(const std::function<void(pid_t child, const std::filesystem::path& log)>& waitForMoment) {
        TempDir dir;
        const std::filesystem::path log = dir.path() / "flush.log";
        const std::filesystem::path data = dir.path() / "data";
        const pid_t child =
            StartGame({"--autoplay", "--seed", "1", "--data-dir", data.string(), "--flush-log", log.string()});
        ASSERT_GT(child, 0);
        waitForMoment(child, log);
        ::kill(child, SIGKILL);
        Wait(child);
        const FlushLog flushed = ReadFlushLog(log);
        Engine::DevicePrefs::Open(data / Engine::DevicePrefs::FileName);
        const std::string digest = Engine::DevicePrefs::Digest();
        Engine::DevicePrefs::OpenInMemory();
        if (!flushed.committed.empty()) ++killedAfterACommit;
        const std::string committed = flushed.committed.empty() ? emptyStore : flushed.committed;
        EXPECT_TRUE(digest == committed || (!flushed.underWay.empty() && digest == flushed.underWay))
            << "the store's digest " << digest << ", committed " << committed << ", under way " << flushed.underWay;
        const std::filesystem::path transcript = dir.path() / "run2.txt";
        const pid_t second =
            StartGame({"--autoplay", "--seed", "1", "--data-dir", data.string(), "--clock", "2024-01-01T12:30:00Z"},
                      transcript.string());
        ASSERT_GT(second, 0);
        EXPECT_EQ(Wait(second), 0) << Testing::ReadFileBytes(transcript);
    }

    std::string emptyStore;  // the digest of a store that holds nothing
    int killedAfterACommit = 0;
};

TEST_F(AutoplayKilledTest, AKillAtAnyInstantLeavesTheLastCommitOrTheOneUnderWayAndRunTwoFinishes) {
    // How long run 1 takes here and how many commits it makes, to draw the
    // kills over the whole route.
    emptyStore = Engine::DevicePrefs::Digest();  // the fixture's store, empty
    int commits = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        TempDir whole;
        const std::filesystem::path log = whole.path() / "flush.log";
        const pid_t child = StartGame(
            {"--autoplay", "--seed", "1", "--data-dir", (whole.path() / "data").string(), "--flush-log", log.string()});
        ASSERT_GT(child, 0);
        ASSERT_EQ(Wait(child), 0);
        commits = Commits(log);
    }
    const double length = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_GT(commits, 2);
    std::mt19937 draw(98);
    // At instants of real time: wherever the run happens to be.
    std::uniform_real_distribution<double> instant(0.0, length);
    for (int kill = 0; kill < 4; ++kill) {
        const double at = instant(draw);
        SCOPED_TRACE("killed after " + std::to_string(at) + " s of " + std::to_string(length) + " s");
        KillAndGoOn([at](pid_t, const std::filesystem::path&) {
            std::this_thread::sleep_for(std::chrono::duration<double>(at));
        });
    }
    // Right after a commit, whatever the machine's speed: the saved states
    // the route passes through (the level left for the map, the trip, the
    // hospital), each one a start for run 2.
    std::uniform_int_distribution<int> commit(1, commits - 1);
    for (int kill = 0; kill < 3; ++kill) {
        const int after = commit(draw);
        SCOPED_TRACE("killed after commit " + std::to_string(after) + " of " + std::to_string(commits));
        KillAndGoOn([after](pid_t child, const std::filesystem::path& log) {
            while (Commits(log) < after && waitpid(child, nullptr, WNOHANG) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    // The kills fall over the route, not all before its first commit.
    EXPECT_GT(killedAfterACommit, 0);
}

#endif

}  // namespace
}  // namespace Testing
