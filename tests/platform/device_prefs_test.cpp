/*
 * Tests the key-value store from outside as well as through its own calls. Values go in through
 * the static store interface and are held in memory until a flush commits them; a second SQLite
 * connection, or a separate process, then shows what really reached the file. Helper classes hold
 * locks or take away write permission for a scope, so that a test can open, save or quit while the
 * file is out of reach. The store is global state, so tests that go through several cases close or
 * reset it and clear the logs between them, because the log counts are exact.
 */
#include "platform/prefs/device_prefs.hpp"

#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/device/application.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/platform.hpp"

// Handed to posix_spawn, so that the child process gets the environment of the test.
extern char** environ;

namespace {

using Engine::DevicePrefs;

// What another connection reads from the file: the committed state.
bool OnDisk(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    bool found = false;
    // A read-only open does not create the file, so a missing file gives false here, as does a
    // file without the table. A false result therefore means only that no such row is committed.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM prefs WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            found = sqlite3_step(s) == SQLITE_ROW;
        }
        // The statement must be gone before the close, or sqlite3_close refuses with SQLITE_BUSY
        // and the connection stays open. Finalizing null, after a failed prepare, does nothing.
        sqlite3_finalize(s);
    }
    // SQLite usually hands out a connection even when the open fails, so the close stands outside
    // the check.
    sqlite3_close(db);
    return found;
}

// Changes the file behind the store's back. A failed ASSERT returns from this helper only: the
// calling test is marked as failed but runs on.
void RawExec(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The defaults describe a child that never started: not killed, and with no exit code. A test that
// expects either outcome then fails.
struct ChildResult {
    bool killed = false;
    int exitCode = -1;
};

// Runs the store in a separate process (tests/fixtures/prefs_child.cpp).
ChildResult RunChild(const std::filesystem::path& file, const std::string& steps) {
    std::string program = HF_PREFS_CHILD;
    std::string fileText = file.string();
    // The argument list takes pointers to writable characters and ends with a null pointer, hence
    // the local copies of the path and the program name.
    std::vector<char*> argv = {program.data(), fileText.data(), const_cast<char*>(steps.c_str()), nullptr};
    pid_t pid = 0;
    ChildResult result;
    // posix_spawn returns the error number itself, not -1, so anything but zero is a failure.
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return result;
    int status = 0;
    // Blocks until the child has ended, so the caller can open the file without the child still
    // holding it.
    waitpid(pid, &status, 0);
    // Only SIGKILL counts as the planned kill. A child that crashes on another signal reports
    // killed as false and an exit code of -1, so a crash cannot pass for the planned kill.
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Finds what the store moved aside by the mark in its name. A write-ahead log moved along with its
// database is left out, so one rescued store counts as one entry.
std::vector<std::filesystem::path> KeptFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos &&
            entry.path().extension() != ".sqlite-wal")
            kept.push_back(entry.path());
    return kept;
}

// Another connection to a store file that holds a lock while it lives.
class OtherConnection {
public:
    // The SQL opens a transaction and leaves it open, which is what holds the lock. The checks are
    // EXPECT because the ASSERT macros return from the function and cannot stand in a constructor.
    OtherConnection(const std::filesystem::path& file, const char* sql) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    // Closing rolls the open transaction back, which frees the lock and leaves the file's contents
    // as they were.
    ~OtherConnection() { sqlite3_close(db_); }
    // A copy would close the same connection twice.
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

private:
    sqlite3* db_ = nullptr;
};

// The file system as a user who may not write the store: an ordinary user
// meets the modes; root meets them only as another user, so the process
// takes another effective user for the scope.
class ReadOnlyFor {
public:
    ReadOnlyFor(const std::filesystem::path& folder, const std::filesystem::path& file) : folder_(folder) {
        ::chmod(file.c_str(), 0444);
        ::chmod(folder.c_str(), 0555);
        // This comes after the mode changes, because the other user does not own the file or the
        // folder and could not change their modes.
        if (::geteuid() == 0) switched_ = ::seteuid(65534) == 0;
    }
    ~ReadOnlyFor() {
        // Root must be back before the folder's mode is reset, for the same reason of ownership.
        if (switched_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
        ::chmod(folder_.c_str(), 0755);
    }
    ReadOnlyFor(const ReadOnlyFor&) = delete;
    ReadOnlyFor& operator=(const ReadOnlyFor&) = delete;

private:
    std::filesystem::path folder_;
    // Set only when the switch worked, so an ordinary user, or a failed switch, is not followed by
    // an attempt to become root.
    bool switched_ = false;
};

class DevicePrefsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Cases with a locked file wait out this timeout, so it is kept to a twentieth of a
        // second.
        DevicePrefs::SetBusyTimeout(0.05);
    }

    // The store as a new process starts it.
    static void Restart() {
        DevicePrefs::Reset();
        DevicePrefs::Install();
        DevicePrefs::SetBusyTimeout(0.05);
    }

    // A store file as this store writes it, holding progress=7.
    void MakeStore(bool writeAheadLog = true) {
        // There is no Save here: closing the store flushes the value.
        DevicePrefs::Open(file);
        DevicePrefs::SetInt("progress", 7);
        DevicePrefs::Close();
        // The journal mode is recorded in the file itself. With a rollback journal an exclusive
        // lock shuts readers out, whereas with a write-ahead log they could still read beside it.
        if (!writeAheadLog) RawExec(file, "PRAGMA journal_mode=DELETE;");
    }

public:
    // Public because the case lambdas reach these through a DevicePrefsTest reference, and a test
    // class derived from the fixture may not use protected members that way. The folder must stay
    // declared before the path, which is built from it.
    Testing::TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite";
};

TEST_F(DevicePrefsTest, EachKeyHoldsOneOfThreeKindsAndOtherKindsReadAsTheDefault) {
    DevicePrefs::SetInt("i", -7);
    DevicePrefs::SetFloat("f", 0.25f);
    DevicePrefs::SetString("s", "text");
    EXPECT_EQ(DevicePrefs::GetInt("i"), -7);
    EXPECT_EQ(DevicePrefs::GetFloat("f"), 0.25f);
    EXPECT_EQ(DevicePrefs::GetString("s"), "text");
    // A getter does not convert: the integer -7 read as a float gives the caller's default, not
    // -7.0.
    EXPECT_EQ(DevicePrefs::GetFloat("i", 3.0f), 3.0f);
    EXPECT_EQ(DevicePrefs::GetString("f", "d"), "d");
    EXPECT_EQ(DevicePrefs::GetInt("s", 9), 9);
    // Writing another kind replaces the value and its kind, so the old integer is no longer to be
    // had.
    DevicePrefs::SetString("i", "now a text");
    EXPECT_EQ(DevicePrefs::GetInt("i", 1), 1);
    EXPECT_TRUE(DevicePrefs::HasKey("i"));
    DevicePrefs::DeleteKey("i");
    EXPECT_FALSE(DevicePrefs::HasKey("i"));
    DevicePrefs::DeleteAll();
    EXPECT_FALSE(DevicePrefs::HasKey("f"));
    EXPECT_FALSE(DevicePrefs::HasKey("s"));
}

TEST_F(DevicePrefsTest, KeysAndKindsListWhatTheStoreHoldsDeletedKeysExcluded) {
    DevicePrefs::SetString("b", "text");
    DevicePrefs::SetInt("a", 1);
    DevicePrefs::SetFloat("c", 2.0f);
    DevicePrefs::DeleteKey("b");
    DevicePrefs::SetInt("d", 4);
    EXPECT_EQ(DevicePrefs::Keys(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(DevicePrefs::KindOf("a"), DevicePrefs::ValueKind::Int);
    EXPECT_EQ(DevicePrefs::KindOf("c"), DevicePrefs::ValueKind::Float);
    // Asking for a deleted key is no error; it has the kind None, and it is missing from the list
    // above.
    EXPECT_EQ(DevicePrefs::KindOf("b"), DevicePrefs::ValueKind::None);
    DevicePrefs::SetString("a", "now text");
    EXPECT_EQ(DevicePrefs::KindOf("a"), DevicePrefs::ValueKind::Text);
}

TEST_F(DevicePrefsTest, TheStoreLivesInTheDataDirectoryByDefault) {
    Engine::DataDirectory::Set(dir.path() / "data");
    // Lets go of whatever store is open, so that the next write opens one in the new data
    // directory without a call to Open.
    DevicePrefs::Close();
    DevicePrefs::SetInt("a", 1);
    DevicePrefs::Save();
    EXPECT_EQ(DevicePrefs::File(), dir.path() / "data" / "prefs.sqlite");
    EXPECT_TRUE(OnDisk(dir.path() / "data" / "prefs.sqlite", "a"));
}

TEST_F(DevicePrefsTest, TheCommitObserverHearsEachCommitBeforeAndAfterItWithTheDigestItHolds) {
    DevicePrefs::Open(file);
    std::vector<std::string> heard;
    // The argument is false before a commit and true after it. On the first call the digest
    // already covers the new values while the other connection does not see them yet. The lambda
    // refers to a local list, so the observer has to be removed before the test ends, which the
    // reset below does.
    DevicePrefs::SetCommitObserver([&heard, this](bool committed) {
        heard.push_back(committed
                            ? "committed"
                            : "digest " + DevicePrefs::Digest() + " on disk " + (OnDisk(file, "a") ? "yes" : "no"));
    });
    DevicePrefs::Save();  // nothing to commit
    EXPECT_TRUE(heard.empty());
    DevicePrefs::SetInt("a", 1);
    const std::string withA = DevicePrefs::Digest();
    DevicePrefs::Save();
    EXPECT_EQ(heard, (std::vector<std::string>{"digest " + withA + " on disk no", "committed"}));
    // A store that refuses the commit: the observer hears the attempt only.
    heard.clear();
    {
        // The write lock is held elsewhere, so the commit fails once the busy timeout is over, and
        // the call with true does not come.
        const OtherConnection other(file, "BEGIN IMMEDIATE;");
        DevicePrefs::SetInt("b", 2);
        DevicePrefs::Save();
    }
    ASSERT_EQ(heard.size(), 1u);
    // rfind from position 0 is a test for how the text begins.
    EXPECT_EQ(heard[0].rfind("digest ", 0), 0u);
    DevicePrefs::Reset();
    DevicePrefs::Open(file);
    DevicePrefs::SetInt("c", 3);
    DevicePrefs::Save();
    EXPECT_EQ(heard.size(), 1u);  // a reset removes the observer
}

TEST_F(DevicePrefsTest, TheDigestFollowsEveryKeyKindAndValue) {
    const std::string empty = DevicePrefs::Digest();
    EXPECT_EQ(empty.size(), 16u);
    DevicePrefs::SetInt("a", 1);
    const std::string intOne = DevicePrefs::Digest();
    // The integer 1, the text "1" and the float 1.0 under one key differ in kind, so the digest
    // has to cover the kind as well as the value.
    DevicePrefs::SetString("a", "1");
    const std::string textOne = DevicePrefs::Digest();
    DevicePrefs::SetFloat("a", 1.0f);
    const std::string floatOne = DevicePrefs::Digest();
    DevicePrefs::DeleteKey("a");
    // Key "ab" with no text and key "a" with the text "b" run together into the same letters.
    // Their digests differ only if the digest marks where the key ends.
    DevicePrefs::SetString("ab", "");
    const std::string keyAb = DevicePrefs::Digest();
    DevicePrefs::DeleteKey("ab");
    DevicePrefs::SetString("a", "b");
    const std::string keyAValueB = DevicePrefs::Digest();
    const std::vector<std::string> all{empty, intOne, textOne, floatOne, keyAb, keyAValueB};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]) << i << " and " << j;
    DevicePrefs::DeleteKey("a");
    // Back to an empty store, back to the first digest: it depends on what is held now, not on the
    // writes that led there.
    EXPECT_EQ(DevicePrefs::Digest(), empty);
}

TEST_F(DevicePrefsTest, AWriteIsVisibleAtOnceAndOnDiskAfterTheFlush) {
    DevicePrefs::Open(file);
    DevicePrefs::SetInt("a", 1);
    EXPECT_EQ(DevicePrefs::GetInt("a"), 1);
    EXPECT_TRUE(DevicePrefs::HasUnsavedChanges());
    EXPECT_FALSE(OnDisk(file, "a"));
    DevicePrefs::Save();
    EXPECT_FALSE(DevicePrefs::HasUnsavedChanges());
    EXPECT_TRUE(OnDisk(file, "a"));
    DevicePrefs::DeleteKey("a");
    // A delete waits for the flush as a write does, so the row is still in the file here.
    EXPECT_TRUE(OnDisk(file, "a"));
    DevicePrefs::Save();
    EXPECT_FALSE(OnDisk(file, "a"));
}

TEST_F(DevicePrefsTest, PauseFlushesAfterTheGamesHandlersAndSoDoesQuit) {
    DevicePrefs::Open(file);
    auto onPause = Engine::Application::pauseChanged().Subscribe([](bool paused) {
        if (paused) DevicePrefs::SetInt("written_on_pause", 1);
    });
    Engine::Application::SetPaused(true);
    // The handler wrote this value during the pause event itself, so it is on disk only if the
    // flush ran after the handler.
    EXPECT_TRUE(OnDisk(file, "written_on_pause"));
    DevicePrefs::SetInt("after_resume", 1);
    Engine::Application::SetPaused(false);
    // Resuming does not flush. The value stays in memory until the quit below, which saves it
    // together with the one written by the quit handler.
    EXPECT_FALSE(OnDisk(file, "after_resume"));
    auto onQuit = Engine::Application::quitting().Subscribe([] { DevicePrefs::SetInt("written_on_quit", 1); });
    Engine::Application::Quit();
    EXPECT_TRUE(OnDisk(file, "after_resume"));
    EXPECT_TRUE(OnDisk(file, "written_on_quit"));
}

TEST_F(DevicePrefsTest, ChangesAreFlushedPeriodically) {
    DevicePrefs::Open(file);
    DevicePrefs::SetFlushInterval(1.0);
    DevicePrefs::SetInt("a", 1);
    StepSeconds(0.5);
    EXPECT_FALSE(OnDisk(file, "a"));
    // The steps add up to 1.1 seconds, just past the interval of 1.0; after the first 0.5 nothing
    // was due.
    StepSeconds(0.6);
    EXPECT_TRUE(OnDisk(file, "a"));
}

TEST_F(DevicePrefsTest, ValuesAndKeysAreDataNeverSql) {
    // Pasted into a statement, this key would end the string and drop the table. It comes back
    // unchanged only if it is passed as a value.
    const std::string key = "x'); DROP TABLE prefs; --";
    static const char raw[] = "it's \"quoted\"\0 and has a nul";
    // The length is given because the text has a nul inside, where a plain conversion would stop.
    // One is taken off for the terminator that the compiler adds.
    const std::string value(raw, sizeof raw - 1);
    DevicePrefs::Open(file);
    DevicePrefs::SetString(key, value);
    DevicePrefs::SetFloat("tenth", 0.1f);
    DevicePrefs::SetInt("min", INT32_MIN);
    // Closing and opening again makes the checks read from the file instead of from memory.
    DevicePrefs::Close();
    DevicePrefs::Open(file);
    EXPECT_EQ(DevicePrefs::GetString(key), value);
    EXPECT_EQ(DevicePrefs::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(DevicePrefs::GetInt("min"), INT32_MIN);
}

TEST_F(DevicePrefsTest, DeleteAllThenWritesLeaveOnlyTheNewWritesAfterAFlush) {
    DevicePrefs::Open(file);
    DevicePrefs::SetInt("old", 1);
    DevicePrefs::Save();
    DevicePrefs::DeleteAll();
    // The clearing and this write reach the file in the same flush, so the clearing must be
    // applied first or the new value would go with the old ones.
    DevicePrefs::SetInt("new", 2);
    DevicePrefs::Close();
    DevicePrefs::Open(file);
    EXPECT_FALSE(DevicePrefs::HasKey("old"));
    EXPECT_EQ(DevicePrefs::GetInt("new"), 2);
}

TEST_F(DevicePrefsTest, AKilledProcessLosesExactlyTheWritesSinceItsLastFlush) {
    struct KillCase {
        const char* steps;
        // Since -1 stands for a missing key, no case may store a negative number.
        std::vector<std::pair<const char*, int>> present;  // value -1: absent
    };
    const KillCase cases[] = {
        // write, kill without a flush, reopen: nothing
        {"int:a=1,text:b=two,kill", {{"a", -1}, {"b", -1}}},
        // write, flush, kill, reopen: all of it
        {"int:a=1,int:b=2,save,kill", {{"a", 1}, {"b", 2}}},
        // flushed writes survive, later ones do not; an overwrite is all or nothing
        {"int:a=1,save,int:a=2,int:c=3,kill", {{"a", 1}, {"c", -1}}},
    };
    for (const KillCase& c : cases) {
        std::filesystem::remove(file);
        // A killed process gets no chance to tidy up its log. Left here, it could carry values
        // from one case into the next.
        std::filesystem::remove(std::filesystem::path(file.string() + "-wal"));
        std::filesystem::remove(std::filesystem::path(file.string() + "-shm"));
        ChildResult child = RunChild(file, c.steps);
        // A child that ended in the ordinary way might have flushed on its way out, which would
        // make the checks below meaningless.
        ASSERT_TRUE(child.killed) << c.steps;
        DevicePrefs::Open(file);
        for (auto [key, value] : c.present) {
            if (value < 0)
                EXPECT_FALSE(DevicePrefs::HasKey(key)) << c.steps << " " << key;
            else
                EXPECT_EQ(DevicePrefs::GetInt(key, -1), value) << c.steps << " " << key;
        }
        DevicePrefs::Close();
    }
    // Opening after a kill is ordinary recovery and is not reported as an error.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(DevicePrefsTest, AnUnreadableFileIsKeptBesideAnEmptyStoreWithOneError) {
    std::string garbage(8192, '\0');
    // A fixed pattern that starts with the bytes 3, 10, 17, so it cannot be taken for a database
    // header and is the same on each run.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7 + 3);
    Testing::WriteFileBytes(file, garbage);
    DevicePrefs::Open(file);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("cannot be read"), 1);
    EXPECT_FALSE(DevicePrefs::HasKey("anything"));
    std::vector<std::filesystem::path> kept = KeptFiles(dir.path());
    ASSERT_EQ(kept.size(), 1u);
    // The file is moved as it was, byte for byte, so its contents could still be examined later.
    EXPECT_EQ(Testing::ReadFileBytes(kept[0]), garbage);
    // The game goes on: the new store keeps what is written, in another process too.
    DevicePrefs::SetInt("after", 5);
    DevicePrefs::Close();
    // The store was closed just before, so the child works on the new file alone, and its value
    // has to be there beside the first one.
    ASSERT_EQ(RunChild(file, "int:second=6").exitCode, 0);
    DevicePrefs::Open(file);
    EXPECT_EQ(DevicePrefs::GetInt("after"), 5);
    EXPECT_EQ(DevicePrefs::GetInt("second"), 6);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

// SQLite would wait for ever on a FIFO: whatever is no regular file is never
// opened, and is kept aside as an unreadable file is.
TEST_F(DevicePrefsTest, AFifoOrAFolderAtTheStoresNameIsKeptAsUnreadableWithoutBeingOpened) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        bool folder;
    };
    const Case cases[] = {
        {"fifo", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, false},
        {"folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TempDir folder;
        const std::filesystem::path at = folder / "prefs.sqlite";
        c.make(at);
        // The error counts below are for one case, so lines from the case before must be gone.
        ClearLogs();
        DevicePrefs::Open(at);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        EXPECT_EQ(CountLogsContaining("cannot be read (it is no regular file)"), 1);
        const std::vector<std::filesystem::path> kept = KeptFiles(folder.path());
        ASSERT_EQ(kept.size(), 1u);
        // The thing itself was moved: a folder is still a folder under its new name.
        EXPECT_EQ(std::filesystem::is_directory(kept[0]), c.folder);
        DevicePrefs::SetInt("a", 1);
        DevicePrefs::Save();
        EXPECT_TRUE(DevicePrefs::IsWritable());
        EXPECT_TRUE(OnDisk(at, "a"));
        DevicePrefs::Close();
    }
}

TEST_F(DevicePrefsTest, ADatabaseOfAnotherShapeIsKeptAsUnreadable) {
    // A sound SQLite file with a table of the right name but without the expected columns, so the
    // store has to look at the shape and not just at whether the file opens.
    RawExec(file, "CREATE TABLE prefs (something_else TEXT); INSERT INTO prefs VALUES ('x');");
    DevicePrefs::Open(file);
    EXPECT_EQ(CountLogsContaining("cannot be read"), 1);
    EXPECT_EQ(KeptFiles(dir.path()).size(), 1u);
    DevicePrefs::SetInt("a", 1);
    DevicePrefs::Save();
    EXPECT_TRUE(OnDisk(file, "a"));
}

TEST_F(DevicePrefsTest, RowsThatAreNoEntriesAreSkippedWithOneError) {
    DevicePrefs::Open(file);
    DevicePrefs::SetInt("good", 1);
    DevicePrefs::Close();
    // Three ways to be no entry: text under the integer kind, a number above the 32-bit limit of
    // 2,147,483,647, and a kind that does not exist. They are reported together in one line with
    // their count, and the good row beside them is still read.
    RawExec(file, "INSERT INTO prefs VALUES ('int_as_text', 1, 'x'), ('too_big', 1, 5000000000), ('no_kind', 9, 1);");
    DevicePrefs::Open(file);
    EXPECT_EQ(DevicePrefs::GetInt("good"), 1);
    EXPECT_FALSE(DevicePrefs::HasKey("int_as_text"));
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(CountLogsContaining("3 entries"), 1);
}

}  // namespace

namespace {

TEST_F(DevicePrefsTest, AStoreThatCannotBeWrittenIsReadAndKeepsItsChangesInMemoryNeverMovedAside) {
    struct Case {
        const char* name;
        bool writeAheadLog;
        // Sets up the obstacle and returns what keeps it in place. A shared_ptr to void still runs
        // the destructor of the real type, so a lock and a permission change can be held in the
        // same way.
        std::function<std::shared_ptr<void>(DevicePrefsTest&)> hold;
        bool progressShown;
        const char* reason;
    };
    const Case cases[] = {
        // Another process is in the middle of a write: reading still works.
        {"busy", false,
         [](DevicePrefsTest& t) { return std::make_shared<OtherConnection>(t.file, "BEGIN IMMEDIATE;"); }, true,
         "database is locked"},
        // Another process holds the file for itself: nothing can be read.
        {"locked", false,
         [](DevicePrefsTest& t) { return std::make_shared<OtherConnection>(t.file, "BEGIN EXCLUSIVE;"); }, false,
         "database is locked"},
        {"read-only file and folder", true,
         [](DevicePrefsTest& t) { return std::make_shared<ReadOnlyFor>(t.dir.path(), t.file); }, true, ""},
        // The write-ahead log cannot be made.
        {"journal cannot be made", true,
         [](DevicePrefsTest& t) {
             // A folder with the log's name keeps SQLite from creating the log. There is nothing
             // to hold, so the pointer is null and the loop removes the folder itself.
             std::filesystem::create_directory(t.dir / "prefs.sqlite-wal");
             return std::shared_ptr<void>();
         },
         true, "unable to open database file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        MakeStore(c.writeAheadLog);
        // Taken before the obstacle is set up, to show afterwards that neither the open nor the
        // save touched the file.
        const std::string before = Testing::ReadFileBytes(file);
        ClearLogs();
        {
            std::shared_ptr<void> held = c.hold(*this);
            DevicePrefs::Open(file);
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
            EXPECT_EQ(CountLogsContaining("cannot be written"), 1);
            EXPECT_EQ(CountLogsContaining(c.reason), 1);
            EXPECT_FALSE(DevicePrefs::IsWritable());
            // A blocked write still leaves the stored 7 readable; under the exclusive lock nothing
            // can be read and the default -1 comes back.
            EXPECT_EQ(DevicePrefs::GetInt("progress", -1), c.progressShown ? 7 : -1);
            // New writes are kept for the run, and no flush touches the file.
            DevicePrefs::SetInt("new", 1);
            DevicePrefs::Save();
            EXPECT_EQ(DevicePrefs::GetInt("new"), 1);
            EXPECT_TRUE(DevicePrefs::HasUnsavedChanges());
            // The save did not add a second error: the one from opening stands for the whole run.
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
            // Still inside the block, while the obstacle holds: the store gives up its unsaved
            // value before the file can be written again, so the value cannot slip in later.
            Restart();
        }
        if (std::filesystem::is_directory(dir / "prefs.sqlite-wal")) std::filesystem::remove(dir / "prefs.sqlite-wal");
        EXPECT_TRUE(KeptFiles(dir.path()).empty());
        // Compared before the store is opened again, since an open that can write may change the
        // file.
        EXPECT_EQ(Testing::ReadFileBytes(file), before);
        DevicePrefs::Open(file);
        EXPECT_TRUE(DevicePrefs::IsWritable());
        EXPECT_EQ(DevicePrefs::GetInt("progress"), 7);
        EXPECT_FALSE(DevicePrefs::HasKey("new"));
        DevicePrefs::Close();
    }
}

TEST_F(DevicePrefsTest, ASchemaTheStoreNeverMakesIsUnreadable) {
    // Each schema differs in one respect from what the store makes: a trigger that copies keys
    // elsewhere, a view posing as the table, a value column typed as TEXT, which would turn stored
    // numbers into text, a table without its primary key, an extra column, and an added index.
    // Some of them would accept the store's writes, so a successful insert proves nothing.
    const char* cases[] = {
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
        "CREATE TABLE log (line);"
        "CREATE TRIGGER spy AFTER INSERT ON prefs BEGIN INSERT INTO log VALUES (new.key); END;",
        "CREATE TABLE stash (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
        "CREATE VIEW prefs AS SELECT key, kind, value FROM stash;"
        "CREATE TRIGGER redirect INSTEAD OF INSERT ON prefs BEGIN INSERT INTO stash VALUES (new.key, 1, 0); END;",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value TEXT) WITHOUT ROWID;",
        "CREATE TABLE prefs (key TEXT, kind INTEGER, value);",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, extra) WITHOUT ROWID;",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
        "CREATE INDEX by_value ON prefs (abs(value));",
    };
    for (const char* schema : cases) {
        SCOPED_TRACE(schema);
        // Also removes the file kept by the case before, or the count of kept files below would
        // grow with each round.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry);
        RawExec(file, schema);
        ClearLogs();
        DevicePrefs::Open(file);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
        EXPECT_EQ(CountLogsContaining("cannot be read"), 1);
        EXPECT_EQ(KeptFiles(dir.path()).size(), 1u);
        DevicePrefs::SetInt("a", 1);
        DevicePrefs::Close();
        EXPECT_TRUE(OnDisk(file, "a"));
    }
}

TEST_F(DevicePrefsTest, ChangesThatCannotBeSavedAtQuitAreReportedLostWithTheirCount) {
    struct Case {
        const char* name;
        // The lock is handed back through the second parameter, so that it outlives the lambda and
        // is still held when the game quits.
        std::function<void(DevicePrefsTest&, std::unique_ptr<OtherConnection>&)> run;
        const char* reported;  // empty: not a word
    };
    const Case cases[] = {
        {"the flush fails",
         [](DevicePrefsTest& t, std::unique_ptr<OtherConnection>& other) {
             DevicePrefs::Open(t.file);
             DevicePrefs::SetInt("a", 1);
             // Taken after the store opened normally, so the store counts as writable and it is
             // the flush at quit that fails. Both a and b are unsaved by then, which gives the 2
             // keys.
             other = std::make_unique<OtherConnection>(t.file, "BEGIN IMMEDIATE;");
             DevicePrefs::SetInt("b", 2);
         },
         "the game quits with unsaved changes to 2 keys; they are lost, because saving to"},
        {"the file cannot be written",
         [](DevicePrefsTest& t, std::unique_ptr<OtherConnection>& other) {
             // Here the lock comes before the open, so the store starts out unable to write.
             // Deleting the stored key is a change too, which gives the 1 key.
             RawExec(t.file, "PRAGMA journal_mode=DELETE;");
             other = std::make_unique<OtherConnection>(t.file, "BEGIN IMMEDIATE;");
             DevicePrefs::Open(t.file);
             DevicePrefs::DeleteKey("progress");
         },
         "the game quits with unsaved changes to 1 key; they are lost, because the saved data file"},
        {"everything saved",
         [](DevicePrefsTest& t, std::unique_ptr<OtherConnection>&) {
             DevicePrefs::Open(t.file);
             DevicePrefs::SetInt("c", 3);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended by quitting, so the platform is reset first and the store is then
        // installed on it anew.
        Engine::Platform::Reset();
        Restart();
        std::filesystem::remove(file);
        MakeStore();
        std::unique_ptr<OtherConnection> other;
        c.run(*this, other);
        // Opening a file that cannot be written has already logged an error; only what the quit
        // reports should count.
        ClearLogs();
        Engine::Application::Quit();
        const bool lost = *c.reported != '\0';
        // (A failing flush has its own line before.)
        if (lost) {
            EXPECT_EQ(CountLogsContaining(c.reported), 1);
        } else {
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
        }
        // A failed save at quit does not mark the changes as saved; they are still pending
        // afterwards.
        EXPECT_EQ(DevicePrefs::HasUnsavedChanges(), lost);
        // Runs while the other connection still holds its lock, before the next case starts over.
        DevicePrefs::Reset();
    }
}

}  // namespace
