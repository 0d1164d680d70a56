/*
 * Quits the game with unsaved preferences and checks that the exit status tells whether they
 * reached the SQLite file: once while a second connection holds the write lock, once with nothing
 * in the way.
 */
#include <sqlite3.h>

#include "app/game.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace {

using Engine::DevicePrefs;

class GameQuitTest : public Testing::PlatformTest {};

TEST_F(GameQuitTest, TheRunEndsWithANonZeroStatusWhenSavedDataCannotBeWritten) {
    Testing::TempDir dir;
    const auto file = dir / "prefs.sqlite";
    DevicePrefs::SetBusyTimeout(0.05);
    DevicePrefs::Open(file);
    // Saved before the lock is taken, so that only the later key is pending and the log speaks of
    // 1 key.
    DevicePrefs::SetInt("saved", 1);
    DevicePrefs::Save();
    // Another process takes the file and keeps it while the game quits.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take none before its first
    // write, and the quit could still save.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    DevicePrefs::SetInt("unsaved", 2);
    EXPECT_EQ(Game::Quit(), Game::kExitSavedDataLost);
    EXPECT_EQ(CountLogsContaining("unsaved changes to 1 key; they are lost"), 1);
    sqlite3_close(other);
}

TEST_F(GameQuitTest, TheRunEndsWithStatusZeroWhenEverythingIsSaved) {
    Testing::TempDir dir;
    DevicePrefs::Open(dir / "prefs.sqlite");
    DevicePrefs::SetInt("saved", 1);
    EXPECT_EQ(Game::Quit(), Game::kExitOk);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

}  // namespace
