// The level-path conversion of the level records: a record an older build
// stored under its level path moves to its level key; one that does not
// read is kept under a backup key, and running the conversion again
// changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/platform_test.hpp"
#include "fixtures/store_dump.hpp"
#include "persistence/migration/version_change_fixer.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/resources/resources.hpp"

namespace {

using Persistence::VersionChangeFixer;

constexpr const char* kOldKey = "Assets/Resources/Levels/Shop1level_save_data";

class LevelRecordsMigrationTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "migration" / "content");
    }
};

TEST_F(LevelRecordsMigrationTest, AnUnreadableRecordEndsUnderItsBackupKey) {
    const std::string text = R"({"savedObjectsData":{1:[{"itemTypeName":)";
    Engine::DevicePrefs::SetString(kOldKey, text);
    ClearLogs();
    VersionChangeFixer::TryFixLevelPathToLevelKeySavings();
    EXPECT_FALSE(Engine::DevicePrefs::HasKey(kOldKey));
    EXPECT_EQ(Engine::DevicePrefs::GetString(std::string(kOldKey) + ".unreadable"), text);
    EXPECT_FALSE(Engine::DevicePrefs::HasKey("shop_1_level_save_data"));
    EXPECT_EQ(CountLogsContaining("kept as " + std::string(kOldKey) + ".unreadable"), 1);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);

    const std::string after = Testing::DumpStore();
    VersionChangeFixer::TryFixLevelPathToLevelKeySavings();
    EXPECT_EQ(Testing::DumpStore(), after);
}

TEST_F(LevelRecordsMigrationTest, AReadableRecordMovesToItsLevelKey) {
    Engine::DevicePrefs::SetString(kOldKey, R"({"checkPointSaveKey":"cp_2"})");
    VersionChangeFixer::TryFixLevelPathToLevelKeySavings();
    EXPECT_FALSE(Engine::DevicePrefs::HasKey(kOldKey));
    EXPECT_FALSE(Engine::DevicePrefs::HasKey(std::string(kOldKey) + ".unreadable"));
    EXPECT_NE(Engine::DevicePrefs::GetString("shop_1_level_save_data").find("\"checkPointSaveKey\":\"cp_2\""),
              std::string::npos);
}

}  // namespace
