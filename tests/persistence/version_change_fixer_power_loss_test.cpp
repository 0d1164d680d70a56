// The save migration across power losses. A store as build 100 left it
// (tests/fixtures/migration/build_100.txt) goes through start-up with the
// store opened through the crash-simulating VFS (fixtures/crash_vfs.hpp);
// the power is cut after every change the migration made, with the fixed
// seeds (fixtures/power_loss.hpp). The next start finds the last flush, or
// the one the cut fell in, whole and nothing moved aside, and its own
// start-up, led by the migration's markers, ends as an uninterrupted one.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "base/model/base_savings.hpp"
#include "fixtures/crash_vfs.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/power_loss.hpp"
#include "fixtures/store_dump.hpp"
#include "fixtures/temp_dir.hpp"
#include "persistence/migration/version_change_fixer.hpp"
#include "persistence/migration/version_fix_services.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/resources.hpp"

namespace {

using Engine::DevicePrefs;
namespace SaveManager = Persistence::SaveManager;
using Persistence::VersionChangeFixer;

// SDK runtime 1.6.1, remote segment 0, build 42.
constexpr const char* kBuildVersionText = "1.6.1.0.42";

class VersionChangeFixerPowerLossTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        NewProcess();
    }
    // A process starts: nothing of the last one but its files.
    static void NewProcess() {
        Engine::Platform::Reset();
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "migration" / "content");
        VersionChangeFixer::SetServices(std::make_shared<Persistence::VersionFixServices>());
    }
    // Start-up's migration, the base's first read of its buildings (which
    // converts them) and the next periodic flush.
    static void RunStartUp() {
        VersionChangeFixer::Initialize(kBuildVersionText);
        VersionChangeFixer::TryFix();
        SaveManager::BaseSavings().BuildingsSaveData();
        Persistence::CustomPrefs::Save();
    }
};

TEST_F(VersionChangeFixerPowerLossTest, APowerLossAnywhereInTheMigrationIsFinishedByTheNextStart) {
    Testing::TempDir dir{Testing::TempDir::InMemoryBase()}, image{Testing::TempDir::InMemoryBase()};
    const std::filesystem::path file = dir / DevicePrefs::FileName;
    DevicePrefs::Open(file, Testing::CrashVfs::Name());
    Testing::LoadStore(Testing::ReadFileBytes(Testing::FixturesDir() / "migration" / "build_100.txt"));
    DevicePrefs::Close();
    DevicePrefs::Open(file, Testing::CrashVfs::Name());
    ASSERT_EQ(DevicePrefs::File(), file);
    const Testing::StoreRecording recording = Testing::RecordStore(dir.path(), RunStartUp);
    ASSERT_GE(recording.flushed.size(), 4u) << "the migration flushes its marker, its moves and its end ";
    const std::string golden = Testing::ReadFileBytes(Testing::FixturesDir() / "migration" / "build_100.after.txt");
    ASSERT_EQ(Testing::FirstDifferingLine(golden, recording.flushed.back().second), "")
        << "the uninterrupted migration";

    // The next start's end, for each store a power loss left.
    std::map<std::string, std::string> finished;
    const std::size_t tried =
        Testing::ForEachPowerLoss(*recording.log, image.path(), [&](std::size_t changes, std::uint64_t seed) {
            const std::string cut = "power loss after " + std::to_string(changes) + " of " +
                                    std::to_string(recording.log->Count()) + " changes, seed " + std::to_string(seed);
            NewProcess();
            ClearLogs();
            DevicePrefs::Open(image / DevicePrefs::FileName);
            const std::string left = Testing::DumpStore();
            const std::vector<std::string> possible = recording.Possible(changes);
            EXPECT_NE(std::find(possible.begin(), possible.end(), left), possible.end()) << cut << ": the store holds\n"
                                                                                         << left;
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 0) << cut << ": " << (Logs().empty() ? "" : Logs()[0].message);
            EXPECT_TRUE(Testing::MovedAside(image.path()).empty()) << cut;
            if (finished.count(left) == 0) {
                RunStartUp();
                finished[left] = Testing::DumpStore();
            }
            DevicePrefs::Reset();
            EXPECT_EQ(Testing::FirstDifferingLine(golden, finished[left]), "")
                << cut << ": the next start ends elsewhere";
        });
    std::printf("the migration: %zu changes, %zu power losses tried, %zu stores left\n", recording.log->Count(), tried,
                finished.size());
    RecordProperty("power_losses", static_cast<int>(tried));
}

}  // namespace
