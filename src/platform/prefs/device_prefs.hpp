#pragma once
// DevicePrefs: the device's key-value store, on SQLite.
//
// Each key holds one of three kinds: a 32-bit integer, a 32-bit float or a
// text; a getter of another kind than the key holds gives its default.
//
// Durability rule: a write is visible to every getter at once and becomes
// durable at the next flush. A flush commits every change since the last one
// in one transaction; it happens on Save(), when the application is paused
// or quits (after the game's own handlers), and periodically (every
// FlushInterval seconds of real time, 10 by default). The game's store layer
// adds a flush after each delete and each write that asks for one. A crash
// (or a kill) between flushes loses exactly the writes since the last flush;
// SQLite's atomic commit means a flush is either wholly on disk or not at
// all, so no half-written value survives. Keys and values are always bound
// as parameters.
//
// Power loss: the same holds when the power fails or the system crashes,
// not only when the process is killed. The file is opened in WAL mode with
// synchronous=FULL (JournalMode, Synchronous): a flush appends its commit to
// the write-ahead log and syncs the log before Save() returns, so a flush
// that returned is on the disk, and one that a power loss cuts is dropped
// whole at the next open (the log's checksums end it at the last whole
// commit); the database file itself is written only by a checkpoint, after
// the log was synced, and synced before the log is reused. With NORMAL the
// log would be synced only at checkpoints: a killed process would still lose
// nothing (its writes are in the system's cache), but a power loss could
// take back flushes that had returned. The price is one sync of the log per
// flush (bench/prefs_write.cpp measures it against raw SQLite with the same
// settings).
//
// What a power loss takes is therefore every change since the last flush,
// which is far more than the last change: CustomPrefs' setters flush only
// when asked, and only the migration's marker asks; the savings classes'
// writes (a level's save data, the player's, the inventory, the currencies)
// wait for the periodic flush, a pause or the quit, so up to FlushInterval
// (10 s) of play is at risk. Deletes and a restart flush at once.
// Related writes land in the same flush when they are made within one
// frame with no delete or asked-for flush between them; otherwise a flush
// may fall between them, and after a power loss (as after a kill) one may
// be there without the other.
//
// The file is <DataDirectory>/prefs.sqlite, opened at first use. Opening
// tells three cases apart by SQLite's result codes:
// - Unreadable: the file is no regular file (a FIFO, a device, a folder:
//   never opened, so nothing waits on it), is no database, is damaged (its
//   integrity check fails), or holds something else than the store's table (other columns,
//   a view of that name, triggers, an index on it: a file's schema is never
//   trusted, and functions with side effects never run from it). One error
//   line; the file is kept beside the new one, renamed
//   "prefs.sqlite.unreadable-<UTC time>" (never deleted), and the game goes
//   on with an empty store.
// - Unavailable for writing: another process holds the file (retried for
//   the busy timeout, 2 s by default, then given up), or the file, its
//   folder or its journal files cannot be written. The saved data is read
//   without writing the file, so the game shows the saved progress; this
//   run keeps its changes in memory only (IsWritable is false). One error
//   line. When the file cannot even be read, the run starts without saved
//   data, in memory. The file is never moved and never written.
// - Opened: the normal case.
// Changes that are still unsaved when the game quits (or the store is
// closed), because the file is unavailable or the last flush failed, are
// lost: one error line with the number of keys. The runner then exits with
// a non-zero status.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DevicePrefs {
public:
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    // The native kind a key holds (None when absent), and every key the
    // store holds, sorted; for tools and tests that inspect the whole store.
    enum class ValueKind { None, Int, Float, Text };
    static ValueKind KindOf(std::string_view key);
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Flushes every change since the last flush, in one transaction. A
    // failed flush is logged and keeps the changes for the next one.
    static void Save();
    static bool HasUnsavedChanges();
    // False when this run keeps its changes in memory only (see above).
    static bool IsWritable();

    static constexpr const char* FileName = "prefs.sqlite";
    // The journal mode and the sync level the file is opened with (see
    // "Power loss" above).
    static constexpr const char* JournalMode = "WAL";
    static constexpr const char* Synchronous = "FULL";
    static std::filesystem::path DefaultFile();
    // Opens the store on a file (flushing and closing the current one),
    // through the SQLite VFS of that name; null is SQLite's default VFS,
    // which the game uses (the tests name a crash-simulating one). A name
    // that no VFS has leaves the store unavailable, as for a file that
    // cannot be opened.
    static void Open(const std::filesystem::path& file, const char* vfs = nullptr);
    // Opens an empty store that keeps nothing on disk (tests).
    static void OpenInMemory();
    // Flushes and closes; the next use opens the default file again (through
    // the default VFS).
    static void Close();
    // The open file; empty when the store is not open or lives in memory
    // (a store that cannot write its file lives in memory).
    static std::filesystem::path File();

    // How long opening and flushing wait for another process's lock before
    // they give up (2 s by default).
    static void SetBusyTimeout(double seconds);

    // Seconds of real time between periodic flushes; 0 turns them off.
    static void SetFlushInterval(double seconds);
    static double FlushInterval();

    // Follows each commit of the changes to the file: called with false just
    // before the transaction and with true once it is committed (a failed
    // one is not told); none: empty. A reset removes it.
    static void SetCommitObserver(std::function<void(bool committed)> observer);
    // A digest of the store's whole contents as reads see them (each key,
    // kind and value in key order): 64-bit FNV-1a, 16 hex digits.
    static std::string Digest();

    // Hooks the periodic flush into the frame and the flush on pause and
    // quit into the application (Platform::Initialize calls it).
    static void Install();
    // Closes the store without a flush (and without a word about unsaved
    // changes) and forgets every setting, as a new process would start.
    static void Reset();
};

}  // namespace Engine
