// The key-value store across power losses. Each pattern of writes and
// flushes the game makes runs once with the store opened through the
// crash-simulating VFS (fixtures/crash_vfs.hpp); then the power is cut after
// every change it made, with a fixed set of seeds (fixtures/power_loss.hpp),
// and the store is opened on what is left, as the next start opens it. It
// must hold exactly the last flush that returned before the cut, or the one
// the cut fell in: every value flushed before is there, none is
// half-written, and nothing is moved aside.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "fixtures/crash_vfs.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/power_loss.hpp"
#include "fixtures/store_dump.hpp"
#include "fixtures/temp_dir.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace {

using Engine::DevicePrefs;
using Persistence::CustomPrefs;

// A saved record's text of about `size` bytes, different for each `variant`,
// as the JSON of a level's save data looks.
std::string RecordText(std::size_t size, int variant) {
    std::string text = "{\"savedObjectsData\":[";
    for (int i = 0; text.size() + 64 < size; ++i)
        text += "{\"key\":\"box_" + std::to_string(i) +
                "\",\"isOpenedOnce\":" + (((i + variant) % 3) ? "true" : "false") +
                ",\"v\":" + std::to_string(variant * 7919 + i) + "},";
    text += "{}],\"variant\":" + std::to_string(variant) + "}";
    return text;
}

std::size_t WalFrames(const std::filesystem::path& file) {
    std::filesystem::path wal = file;
    wal += "-wal";
    std::error_code ec;
    const auto size = std::filesystem::file_size(wal, ec);
    return ec || size < 32 ? 0 : static_cast<std::size_t>((size - 32) / (4096 + 24));
}

class DevicePrefsPowerLossTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        DevicePrefs::SetBusyTimeout(0.05);
    }

    // The store as this run finds it: an earlier run made `writes` and
    // quit, and this one opened it through the crash VFS.
    void StartOn(const std::filesystem::path& file, const std::function<void()>& writes) {
        DevicePrefs::Open(file, Testing::CrashVfs::Name());
        writes();
        DevicePrefs::Close();
        DevicePrefs::Open(file, Testing::CrashVfs::Name());
        ASSERT_EQ(DevicePrefs::File(), file) << "opened on the file, through the VFS";
    }

    // Cuts the recording at every point and opens the store on each image;
    // the number of power losses tried.
    std::size_t ExpectEveryPowerLossKeepsTheFlushes(const Testing::StoreRecording& recording,
                                                    const std::filesystem::path& image) {
        const std::filesystem::path file = image / DevicePrefs::FileName;
        return Testing::ForEachPowerLoss(*recording.log, image, [&](std::size_t changes, std::uint64_t seed) {
            ClearLogs();
            DevicePrefs::Open(file);
            const std::string store = Testing::DumpStore();
            const bool writable = DevicePrefs::IsWritable();
            DevicePrefs::Reset();
            const std::string cut = "power loss after " + std::to_string(changes) + " of " +
                                    std::to_string(recording.log->Count()) + " changes, seed " + std::to_string(seed);
            const std::vector<std::string> possible = recording.Possible(changes);
            EXPECT_NE(std::find(possible.begin(), possible.end(), store), possible.end())
                << cut << ": the store holds\n"
                << store << "where the last flush on the disk holds\n"
                << possible.front();
            EXPECT_TRUE(writable) << cut;
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 0) << cut << ": " << (Logs().empty() ? "" : Logs()[0].message);
            EXPECT_TRUE(Testing::MovedAside(image).empty()) << cut;
        });
    }
};

TEST_F(DevicePrefsPowerLossTest, APowerLossAnywhereLeavesTheLastFlushWholeAndMovesNothingAside) {
    struct Pattern {
        const char* name;
        // What an earlier run left (none: this is the first start).
        std::function<void()> earlier;
        std::function<void(const std::filesystem::path& file)> run;
    };
    const auto someKeys = [] {
        for (int i = 0; i < 30; ++i) DevicePrefs::SetInt("key_" + std::to_string(i), i);
        DevicePrefs::SetString("tutorial_step", "intro");
        DevicePrefs::SetFloat("volume", 1.0f);
    };
    const Pattern patterns[] = {
        {"the first start makes the file", nullptr,
         [](const std::filesystem::path& file) {
             DevicePrefs::Open(file, Testing::CrashVfs::Name());
             CustomPrefs::SetInt("progress", 1);
             CustomPrefs::SetString("player_name", "survivor");
             CustomPrefs::Save();
             CustomPrefs::SetInt("progress", 2);
             CustomPrefs::Save();
         }},
        {"single values, each flushed", someKeys,
         [](const std::filesystem::path&) {
             for (int i = 0; i < 3; ++i) CustomPrefs::SetInt("coins", 100 + i, true);
             CustomPrefs::SetFloat("volume", 0.5f, true);
             CustomPrefs::SetString("last_level", "shop_2", true);
             CustomPrefs::DeleteKey("tutorial_step");
             CustomPrefs::SetBool("is_sound_enabled", false);
             CustomPrefs::Save();
         }},
        {"a full save of a level",
         [] {
             DevicePrefs::SetString("shop_1level_save_data", RecordText(30000, 1));
             DevicePrefs::SetString("shop_1permanent_level_save_data", RecordText(6000, 1));
             DevicePrefs::SetString("player_save_data", RecordText(800, 1));
             DevicePrefs::SetString("current_level_path_for_load", RecordText(200, 1));
         },
         [](const std::filesystem::path&) {
             // The level's records and the player's, written together and
             // flushed by the next periodic flush.
             CustomPrefs::SetString("shop_1level_save_data", RecordText(36000, 2));
             CustomPrefs::SetString("shop_1permanent_level_save_data", RecordText(5000, 2));
             CustomPrefs::SetString("player_save_data", RecordText(900, 2));
             CustomPrefs::SetString("current_level_path_for_load", RecordText(200, 2));
             CustomPrefs::SetInt("coins", 40);
             CustomPrefs::Save();
             // A level saved with nothing left deletes its record (a delete
             // flushes), and the rest follows at the next flush.
             CustomPrefs::DeleteKey("shop_1permanent_level_save_data");
             CustomPrefs::SetString("shop_1level_save_data", RecordText(12000, 3));
             CustomPrefs::SetString("player_save_data", RecordText(700, 3));
             CustomPrefs::Save();
         }},
        {"the quit and the next start", someKeys,
         [](const std::filesystem::path& file) {
             CustomPrefs::SetInt("coins", 5);
             CustomPrefs::Save();
             CustomPrefs::SetString("last_level", "mine_1");
             // The quit flushes, checkpoints and removes the log; the next
             // start makes a new one.
             DevicePrefs::Close();
             DevicePrefs::Open(file, Testing::CrashVfs::Name());
             CustomPrefs::SetInt("coins", 6);
             CustomPrefs::Save();
         }},
        {"every key deleted, then new values", someKeys,
         [](const std::filesystem::path&) {
             CustomPrefs::DeleteAll();
             CustomPrefs::SetInt("progress", 1);
             CustomPrefs::SetString("player_name", "again");
             CustomPrefs::Save();
         }},
    };
    std::size_t total = 0;
    for (const Pattern& pattern : patterns) {
        SCOPED_TRACE(pattern.name);
        Testing::TempDir dir{Testing::TempDir::InMemoryBase()}, image{Testing::TempDir::InMemoryBase()};
        const std::filesystem::path file = dir / DevicePrefs::FileName;
        if (pattern.earlier) StartOn(file, pattern.earlier);
        const Testing::StoreRecording recording = Testing::RecordStore(dir.path(), [&] { pattern.run(file); });
        ASSERT_GE(recording.flushed.size(), 3u) << "the pattern flushes";
        const std::size_t tried = ExpectEveryPowerLossKeepsTheFlushes(recording, image.path());
        std::printf("%s: %zu changes, %zu power losses tried\n", pattern.name, recording.log->Count(), tried);
        total += tried;
        if (HasFailure()) return;
    }
    RecordProperty("power_losses", static_cast<int>(total));
}

// A long session's periodic flushes fill the write-ahead log until SQLite
// copies it into the database (at 1,000 pages) and starts it again from its
// beginning: a power loss during the copy, or while the new commits
// overwrite the old log, keeps the last flush too.
TEST_F(DevicePrefsPowerLossTest, APowerLossWhileTheLogIsCopiedOrReusedKeepsTheLastFlush) {
    Testing::TempDir dir{Testing::TempDir::InMemoryBase()}, image{Testing::TempDir::InMemoryBase()};
    const std::filesystem::path file = dir / DevicePrefs::FileName;
    StartOn(file, [] { DevicePrefs::SetInt("coins", 0); });
    int flush = 0;
    while (WalFrames(file) < 990) {
        DevicePrefs::SetString("shop_1level_save_data", RecordText(9000, ++flush));
        DevicePrefs::SetInt("coins", flush);
        DevicePrefs::Save();
    }
    ASSERT_LT(WalFrames(file), 1000u) << "no copy yet";
    const Testing::StoreRecording recording = Testing::RecordStore(dir.path(), [&] {
        for (int i = 0; i < 4; ++i) {
            CustomPrefs::SetString("shop_1level_save_data", RecordText(9000, ++flush));
            CustomPrefs::SetInt("coins", flush);
            CustomPrefs::Save();
        }
    });
    ASSERT_GE(recording.log->Syncs(DevicePrefs::FileName), 1u) << "the log was copied into the database";
    const std::size_t tried = ExpectEveryPowerLossKeepsTheFlushes(recording, image.path());
    std::printf("the log copied and reused: %zu changes, %zu power losses tried\n", recording.log->Count(), tried);
    RecordProperty("power_losses", static_cast<int>(tried));
}

// The same cuts on raw SQLite in WAL mode: with the store's sync level a
// commit that returned is never taken back; with NORMAL, which syncs the log
// only at checkpoints, a power loss takes some back.
TEST_F(DevicePrefsPowerLossTest, OnlyAFullSyncKeepsEveryCommitThatReturned) {
    struct Case {
        const char* synchronous;
        bool losesCommits;
    };
    const Case cases[] = {{DevicePrefs::Synchronous, false}, {"NORMAL", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.synchronous);
        Testing::TempDir dir{Testing::TempDir::InMemoryBase()}, image{Testing::TempDir::InMemoryBase()};
        const std::filesystem::path file = dir / "raw.sqlite";
        sqlite3* db = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Testing::CrashVfs::Name()),
            SQLITE_OK);
        const std::string settings = std::string("PRAGMA journal_mode=") + DevicePrefs::JournalMode +
                                     "; PRAGMA synchronous=" + c.synchronous + "; CREATE TABLE t (v);";
        ASSERT_EQ(sqlite3_exec(db, settings.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        Testing::CrashLog log(dir.path());
        // After how many changes each commit had returned.
        std::vector<std::size_t> returned;
        {
            Testing::CrashVfs vfs(log);
            for (int i = 0; i < 3; ++i) {
                ASSERT_EQ(sqlite3_exec(db, "INSERT INTO t VALUES (1)", nullptr, nullptr, nullptr), SQLITE_OK);
                returned.push_back(log.Count());
            }
        }
        sqlite3_close(db);
        bool lost = false;
        Testing::ForEachPowerLoss(log, image.path(), [&](std::size_t changes, std::uint64_t) {
            sqlite3* after = nullptr;
            ASSERT_EQ(sqlite3_open((image / "raw.sqlite").c_str(), &after), SQLITE_OK);
            sqlite3_stmt* count = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(after, "SELECT count(*) FROM t", -1, &count, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
            const auto rows = static_cast<std::size_t>(sqlite3_column_int(count, 0));
            sqlite3_finalize(count);
            sqlite3_close(after);
            const auto done = static_cast<std::size_t>(
                std::count_if(returned.begin(), returned.end(), [&](std::size_t at) { return at <= changes; }));
            lost = lost || rows < done;
        });
        EXPECT_EQ(lost, c.losesCommits);
    }
}

TEST_F(DevicePrefsPowerLossTest, AVfsNameNoVfsHasLeavesTheStoreInMemoryWithOneError) {
    Testing::TempDir dir;
    DevicePrefs::Open(dir / DevicePrefs::FileName, "no_such_vfs");
    EXPECT_FALSE(DevicePrefs::IsWritable());
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("no such vfs"), 1);
    DevicePrefs::SetInt("coins", 1);
    EXPECT_EQ(DevicePrefs::GetInt("coins"), 1) << "the run goes on in memory";
    DevicePrefs::Reset();
}

}  // namespace
