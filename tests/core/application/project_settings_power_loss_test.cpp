// The build tools' settings file across power losses: saves written through
// the crash-simulating file system (fixtures/crash_files.hpp) are cut after
// every change with the fixed seeds (fixtures/power_loss.hpp); the next start
// finds the old file or the new one, whole, and reads it without an error.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/application/fyrn_common_project_settings.hpp"
#include "fixtures/crash_files.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/power_loss.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/device/data_directory.hpp"

namespace {

using FYRNCommon::CommonSettings::FyrnCommonProjectSettings;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProjectSettingsPowerLossTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::DataDirectory::Set(data.path());
    }
    // Saves the settings with a team of that name (and enough folders to
    // take several sectors).
    static void SaveWithTeam(const std::string& team) {
        FyrnCommonProjectSettings* settings = FyrnCommonProjectSettings::Instance();
        ASSERT_NE(settings, nullptr);
        settings->testSettingsToView.iosTeamId = team;
        settings->testSettingsToView.subFoldersToCheck.clear();
        for (int i = 0; i < 40; ++i)
            settings->testSettingsToView.subFoldersToCheck.push_back("Assets/" + team + "/Folder" + std::to_string(i));
        ASSERT_TRUE(settings->SaveSettingsToJson());
    }

    Testing::TempDir data{Testing::TempDir::InMemoryBase()}, image{Testing::TempDir::InMemoryBase()};
};

TEST_F(ProjectSettingsPowerLossTest, APowerLossLeavesTheOldFileOrTheNewOneWholeAndTheNextStartReadsIt) {
    const std::filesystem::path relative = FyrnCommonProjectSettings::EDITOR_SETTINGS_PATH;
    SaveWithTeam("Old Team");
    Testing::CrashLog log(data.path());
    // Each save's file, with the number of changes after which it is on
    // the disk.
    std::vector<std::pair<std::size_t, std::string>> saved = {{0, ReadFile(data / relative.string())}};
    {
        Testing::CrashFiles files(log);
        for (const char* team : {"New Team", "Newer Team"}) {
            SaveWithTeam(team);
            saved.emplace_back(log.Count(), ReadFile(data / relative.string()));
        }
    }
    const std::size_t tried =
        Testing::ForEachPowerLoss(log, image.path(), [&](std::size_t changes, std::uint64_t seed) {
            const std::string cut =
                "power loss after " + std::to_string(changes) + " changes, seed " + std::to_string(seed);
            std::size_t last = 0;
            while (last + 1 < saved.size() && saved[last + 1].first <= changes) ++last;
            const std::string left = ReadFile(image / relative.string());
            const bool isLast = left == saved[last].second;
            const bool isNext = last + 1 < saved.size() && left == saved[last + 1].second;
            ASSERT_TRUE(isLast || isNext) << cut << ": the file holds\n" << left;

            // The next start reads it.
            ClearLogs();
            Engine::DataDirectory::Set(image.path());
            FyrnCommonProjectSettings::ForceResetLocalSettings();
            const std::string team = FyrnCommonProjectSettings::IosTeamId();
            Engine::DataDirectory::Set(data.path());
            const char* teams[] = {"Old Team", "New Team", "Newer Team"};
            EXPECT_EQ(team, teams[isLast ? last : last + 1]) << cut;
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 0) << cut;
        });
    std::printf("the settings file: %zu changes, %zu power losses tried\n", log.Count(), tried);
    RecordProperty("power_losses", static_cast<int>(tried));
}

}  // namespace
