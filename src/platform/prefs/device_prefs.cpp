#include "platform/prefs/device_prefs.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/device/application.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/time/time.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

enum class Kind : int { Int = 1, Float = 2, Text = 3 };

struct Entry {
    Kind kind = Kind::Int;
    std::int32_t intValue = 0;
    float floatValue = 0;
    std::string textValue;
    bool dirty = false;    // changed since the last flush
    bool deleted = false;  // deleted since the last flush (kept until then)
};

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using EntryMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

constexpr double kDefaultFlushInterval = 10.0;
constexpr int kDefaultBusyTimeoutMs = 2000;

struct Store {
    bool open = false;
    sqlite3* db = nullptr;  // null for a store in memory
    std::filesystem::path file;
    // The SQLite VFS the file is opened through; empty for the default.
    std::string vfs;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    EntryMap entries;
    // The dirty entries, each once, in the order first changed; map nodes
    // do not move, so a flush reaches each without a look-up.
    std::vector<EntryMap::value_type*> dirty;
    bool clearAll = false;
    bool flushFailing = false;
    // The file could not be opened for writing: changes stay unsaved in
    // memory, and the quit tells how many are lost.
    bool unwritable = false;
    int busyTimeoutMs = kDefaultBusyTimeoutMs;

    double flushInterval = kDefaultFlushInterval;
    double sinceFlush = 0;
    int frameHook = 0;
    int pauseHook = 0;
    int quitHook = 0;
};

Store& DeviceStore();

void Discard(Store& s) {
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.remove);
    if (s.db != nullptr) sqlite3_close_v2(s.db);
    s.upsert = nullptr;
    s.remove = nullptr;
    s.db = nullptr;
    s.open = false;
    s.file.clear();
    s.vfs.clear();
    s.entries.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.flushFailing = false;
    s.unwritable = false;
    s.sinceFlush = 0;
}

Store& DeviceStore() {
    static Store store;
    static const bool registered = StaticReset::Register([] { DevicePrefs::Reset(); });
    (void)registered;
    return store;
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    error = message != nullptr ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
}

// Reads one stored row into an entry; false for a row that is no entry.
bool ReadRow(sqlite3_stmt* row, std::string& key, Entry& entry) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
    key.assign(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
               static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    int valueType = sqlite3_column_type(row, 2);
    switch (static_cast<Kind>(sqlite3_column_int(row, 1))) {
        case Kind::Int: {
            if (valueType != SQLITE_INTEGER) return false;
            sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return false;
            entry.kind = Kind::Int;
            entry.intValue = static_cast<std::int32_t>(v);
            return true;
        }
        case Kind::Float: {
            if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) return false;
            double v = sqlite3_column_double(row, 2);
            if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return false;
            entry.kind = Kind::Float;
            entry.floatValue = static_cast<float>(v);
            return true;
        }
        case Kind::Text: {
            if (valueType != SQLITE_TEXT) return false;
            entry.kind = Kind::Text;
            entry.textValue.assign(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)),
                                   static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
            return true;
        }
    }
    return false;
}

// How an attempt to open the file ended. Only a file that is no database,
// is damaged, or holds something else than the store's table is
// unreadable; every other failure (another process's lock, a read-only file
// or folder, journal files that cannot be made) leaves an intact store
// unavailable for writing, never unreadable.
enum class Outcome { Opened, Unreadable, Unavailable };

struct Attempt {
    Outcome outcome = Outcome::Opened;
    std::string reason;  // for the log; made printable
    // The journal or shared-memory files beside the file cannot be made
    // (a read-only folder), rather than another process holding the file.
    bool noSharedMemory = false;
};

Attempt Failed(sqlite3* db, int rc) {
    int primary = rc & 0xFF;
    Attempt a;
    a.outcome = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Unreadable : Outcome::Unavailable;
    a.reason = Log::Printable(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    a.noSharedMemory = primary == SQLITE_CANTOPEN || rc == SQLITE_READONLY_DIRECTORY || rc == SQLITE_READONLY_CANTINIT;
    return a;
}

Attempt Unreadable(std::string reason) { return {Outcome::Unreadable, Log::Printable(reason)}; }

// Runs one statement to its end, handing each row to `row`; a row that
// answers a failure stops the walk, and the failure is the result.
template <class OnRow>
Attempt Query(sqlite3* db, const char* sql, OnRow&& row) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return Failed(db, sqlite3_extended_errcode(db));
    Attempt result;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        result = row(statement);
        if (result.outcome != Outcome::Opened) break;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) result = Failed(db, sqlite3_extended_errcode(db));
    sqlite3_finalize(statement);
    return result;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

bool SameWord(std::string a, std::string_view b) {
    std::transform(a.begin(), a.end(), a.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return a == b;
}

// The file passes SQLite's check, and holds the store's table as the store
// makes it (or no table yet): key TEXT (the primary key), kind INTEGER,
// value without a type; no trigger anywhere, and no view, index or other
// object of that name or on that table, since they would run with the
// store's writes. `hasTable` tells whether the table is there.
Attempt CheckFile(sqlite3* db, bool& hasTable) {
    Attempt check = Query(db, "PRAGMA quick_check", [](sqlite3_stmt* row) {
        std::string verdict = ColumnText(row, 0);
        return verdict == "ok" ? Attempt{} : Unreadable("integrity check: " + verdict);
    });
    if (check.outcome != Outcome::Opened) return check;
    hasTable = false;
    check = Query(
        db,
        "SELECT type, name, tbl_name FROM sqlite_schema WHERE type = 'trigger' OR name = 'prefs' OR tbl_name = 'prefs'",
        [&](sqlite3_stmt* row) {
            std::string type = ColumnText(row, 0);
            std::string name = ColumnText(row, 1);
            if (type == "table" && name == "prefs") {
                hasTable = true;
                return Attempt{};
            }
            return Unreadable("the file holds the " + type + " " + name + ", which the store never makes");
        });
    if (check.outcome != Outcome::Opened || !hasTable) return check;
    struct Column {
        const char* name;
        const char* type;
        bool primaryKey;
    };
    static constexpr Column kColumns[] = {{"key", "TEXT", true}, {"kind", "INTEGER", false}, {"value", "", false}};
    int count = 0;
    check = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        const int index = count++;
        if (index >= 3) return Unreadable("the table prefs has more columns than key, kind and value");
        const Column& expected = kColumns[index];
        if (ColumnText(row, 1) != expected.name || !SameWord(ColumnText(row, 2), expected.type) ||
            (sqlite3_column_int(row, 5) != 0) != expected.primaryKey)
            return Unreadable("the table prefs is not the store's (column " + std::to_string(index + 1) + ")");
        return Attempt{};
    });
    if (check.outcome == Outcome::Opened && count != 3)
        return Unreadable("the table prefs has fewer columns than key, kind and value");
    return check;
}

// Reads every entry; `badRows` counts rows that are no entries (skipped).
Attempt LoadEntries(sqlite3* db, EntryMap& entries, int& badRows) {
    badRows = 0;
    std::string key;
    return Query(db, "SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* row) {
        Entry entry;
        if (ReadRow(row, key, entry))
            entries.insert_or_assign(key, std::move(entry));
        else
            ++badRows;
        return Attempt{};
    });
}

sqlite3* Connect(const Store& s, const std::string& name, int flags, int& rc) {
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2(name.c_str(), &db, flags, s.vfs.empty() ? nullptr : s.vfs.c_str());
    if (rc != SQLITE_OK && db != nullptr) rc = sqlite3_extended_errcode(db);
    if (db != nullptr) {
        sqlite3_extended_result_codes(db, 1);
        // The schema of a file is not trusted: functions with side effects
        // never run from it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    }
    return db;
}

// Opens the file for writing and loads it.
Attempt OpenWritable(Store& s, const std::filesystem::path& file, int& badRows) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    int rc = SQLITE_OK;
    sqlite3* db = Connect(s, file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    auto fail = [&](Attempt a) {
        sqlite3_close_v2(db);
        return a;
    };
    if (rc != SQLITE_OK) return fail(Failed(db, rc));
    sqlite3_busy_timeout(db, s.busyTimeoutMs);
    bool hasTable = false;
    if (Attempt a = CheckFile(db, hasTable); a.outcome != Outcome::Opened) return fail(a);
    // SQLite opens a file it may not write read-only without a word.
    if (sqlite3_db_readonly(db, "main") == 1) return fail({Outcome::Unavailable, "the file is read-only"});
    // WAL with full sync: a commit is on disk when it returns, and a crash
    // or a power loss at any point leaves the last complete commit.
    auto exec = [&](const std::string& sql) {
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return Attempt{};
        return Failed(db, sqlite3_extended_errcode(db));
    };
    if (Attempt a = exec(std::string("PRAGMA journal_mode=") + DevicePrefs::JournalMode); a.outcome != Outcome::Opened)
        return fail(a);
    if (Attempt a = exec(std::string("PRAGMA synchronous=") + DevicePrefs::Synchronous); a.outcome != Outcome::Opened)
        return fail(a);
    if (!hasTable) {
        Attempt a =
            exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
        if (a.outcome != Outcome::Opened) return fail(a);
    }
    EntryMap entries;
    if (Attempt a = LoadEntries(db, entries, badRows); a.outcome != Outcome::Opened) return fail(a);

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &upsert,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) != SQLITE_OK) {
        Attempt a = Failed(db, sqlite3_extended_errcode(db));
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        return fail(a);
    }
    s.db = db;
    s.upsert = upsert;
    s.remove = remove;
    s.entries = std::move(entries);
    s.file = file;
    s.open = true;
    return {};
}

// A file name as an SQLite URI with the given parameters.
std::string FileUri(const std::filesystem::path& file, const char* parameters) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri + "?" + parameters;
}

// Reads the entries of a file that cannot be written, without changing
// it, and closes it again. When not even SQLite's shared-memory file can be
// made beside it (a read-only folder), the file is read as unchanging,
// which is sound only while it has no write-ahead log to take in.
Attempt ReadWithoutWriting(const Store& s, const std::filesystem::path& file, EntryMap& entries, int& badRows) {
    auto attempt = [&](const std::string& name, int flags) {
        int rc = SQLITE_OK;
        sqlite3* db = Connect(s, name, flags, rc);
        Attempt a = rc == SQLITE_OK ? Attempt{} : Failed(db, rc);
        if (a.outcome == Outcome::Opened) {
            sqlite3_busy_timeout(db, s.busyTimeoutMs);
            bool hasTable = false;
            a = CheckFile(db, hasTable);
            if (a.outcome == Outcome::Opened && hasTable) a = LoadEntries(db, entries, badRows);
        }
        sqlite3_close_v2(db);
        return a;
    };
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {Outcome::Unavailable, "the file does not exist"};
    Attempt a = attempt(file.string(), SQLITE_OPEN_READONLY);
    if (a.outcome != Outcome::Unavailable || !a.noSharedMemory) return a;
    // Read as unchanging only when there is nothing to take in: no
    // write-ahead log with commits and no journal of an unfinished write.
    std::filesystem::path wal = file, journal = file;
    wal += "-wal";
    journal += "-journal";
    if (std::filesystem::exists(journal, ec) ||
        (std::filesystem::is_regular_file(wal, ec) && std::filesystem::file_size(wal, ec) > 0))
        return a;
    entries.clear();
    Attempt unchanging = attempt(FileUri(file, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    return unchanging.outcome == Outcome::Opened ? unchanging : a;
}

// A name beside the file for keeping an unreadable one.
std::filesystem::path KeptName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::filesystem::path base = file;
    base += std::string(".unreadable-") + stamp;
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(candidate, ec); ++n) {
        std::string suffix = std::to_string(n);
        candidate = base;
        candidate += "-";
        candidate += suffix;
    }
    return candidate;
}

std::string SkippedRows(int badRows, const std::filesystem::path& file) {
    return std::to_string(badRows) + " entries of " + file.string() + " are not readable and were skipped";
}

// The store keeps this run's changes in memory only: the file (when there
// is one) is never written or moved.
void StartUnwritable(Store& s, const std::filesystem::path& file, EntryMap entries) {
    s.open = true;
    s.unwritable = true;
    s.file = file;
    s.entries = std::move(entries);
}

// Keeps the unreadable file (and its journal files) under another name and
// starts an empty store at the usual place.
void KeepAsideAndStartEmpty(Store& s, const std::filesystem::path& file, const std::string& reason) {
    std::string message = "Key-value store: the saved data file " + file.string() + " cannot be read (" + reason + ")";
    std::error_code ec;
    bool moved = true;
    std::filesystem::path kept;
    if (std::filesystem::exists(file, ec)) {
        kept = KeptName(file);
        std::filesystem::rename(file, kept, ec);
        moved = !ec;
        if (moved) {
            for (const char* suffix : {"-wal", "-shm", "-journal"}) {
                std::filesystem::path from = file, to = kept;
                from += suffix;
                to += suffix;
                std::error_code ignored;
                if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
            }
        }
    }
    int badRows = 0;
    Attempt second;
    if (moved) second = OpenWritable(s, file, badRows);
    if (moved && second.outcome == Outcome::Opened) {
        message += kept.empty() ? "; the game goes on with an empty store"
                                : "; it was kept as " + kept.string() + " and the game goes on with an empty store";
    } else {
        message += moved ? "; a new store cannot be made there either (" + second.reason + ")"
                         : "; it cannot be moved aside (" + ec.message() + ") and is left as it is";
        message += "; this run keeps its saved data in memory only";
        StartUnwritable(s, file, {});
    }
    Log::Error(message);
}

void OpenStore(const std::filesystem::path& file, const char* vfs) {
    Store& s = DeviceStore();
    s.vfs = vfs != nullptr ? vfs : "";
    // Only a regular file (or a link to one) is opened: SQLite would wait for
    // ever on a FIFO, and a device or a folder is no database either.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        KeepAsideAndStartEmpty(s, file, "it is no regular file");
        return;
    }
    int badRows = 0;
    Attempt writable = OpenWritable(s, file, badRows);
    if (writable.outcome == Outcome::Opened) {
        if (badRows > 0) Log::Error("Key-value store: " + SkippedRows(badRows, file));
        return;
    }
    if (writable.outcome == Outcome::Unreadable) {
        KeepAsideAndStartEmpty(s, file, writable.reason);
        return;
    }
    // Busy (another process holds it after the busy timeout), or read-only:
    // the saved data is read without writing, and this run's changes stay
    // in memory. The file is never moved.
    EntryMap entries;
    Attempt read = ReadWithoutWriting(s, file, entries, badRows);
    std::string message =
        "Key-value store: the saved data file " + file.string() + " cannot be written (" + writable.reason + ")";
    if (read.outcome == Outcome::Opened) {
        message +=
            "; the saved data is read from it, and this run keeps its changes in memory only: they are lost "
            "when the game quits";
        if (badRows > 0) message += "; " + SkippedRows(badRows, file);
        StartUnwritable(s, file, std::move(entries));
    } else {
        message += " nor read (" + read.reason +
                   "); it is left as it is, and this run starts without saved data and keeps its changes in memory "
                   "only: they are lost when the game quits";
        StartUnwritable(s, file, {});
    }
    Log::Error(message);
}

Store& Opened() {
    Store& s = DeviceStore();
    if (!s.open) OpenStore(DevicePrefs::DefaultFile(), nullptr);
    return s;
}

void MarkDirty(Store& s, EntryMap::iterator it) {
    if (!it->second.dirty) {
        it->second.dirty = true;
        s.dirty.push_back(&*it);
    }
}

Entry& Write(std::string_view key, Kind kind) {
    Store& s = Opened();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) it = s.entries.emplace(std::string(key), Entry{}).first;
    it->second.kind = kind;
    it->second.deleted = false;
    MarkDirty(s, it);
    return it->second;
}

const Entry* Find(std::string_view key) {
    Store& s = Opened();
    auto it = s.entries.find(key);
    if (it == s.entries.end() || it->second.deleted) return nullptr;
    return &it->second;
}

bool BindAndStep(Store& s, const std::string& key, const Entry& entry, std::string& error) {
    // Every parameter of the statement is bound again below, and each step
    // is followed by a reset.
    sqlite3_stmt* statement = entry.deleted ? s.remove : s.upsert;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!entry.deleted) {
        sqlite3_bind_int(statement, 2, static_cast<int>(entry.kind));
        switch (entry.kind) {
            case Kind::Int:
                sqlite3_bind_int(statement, 3, entry.intValue);
                break;
            case Kind::Float:
                sqlite3_bind_double(statement, 3, entry.floatValue);
                break;
            case Kind::Text:
                sqlite3_bind_text(statement, 3, entry.textValue.data(), static_cast<int>(entry.textValue.size()),
                                  SQLITE_STATIC);
                break;
        }
    }
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(s.db);
    return false;
}

bool Commit(Store& s, std::string& error) {
    if (!Exec(s.db, "BEGIN IMMEDIATE", error)) return false;
    bool ok = !s.clearAll || Exec(s.db, "DELETE FROM prefs", error);
    for (std::size_t i = 0; ok && i < s.dirty.size(); ++i)
        ok = BindAndStep(s, s.dirty[i]->first, s.dirty[i]->second, error);
    if (ok && Exec(s.db, "COMMIT", error)) return true;
    std::string ignored;
    Exec(s.db, "ROLLBACK", ignored);
    return false;
}

// The changes a flush could not write when the store is closed or the game
// quits: they are lost, and the log says how many.
void ReportLostChanges(const char* when) {
    Store& s = DeviceStore();
    if (!DevicePrefs::HasUnsavedChanges()) return;
    std::string what;
    if (!s.dirty.empty()) what = std::to_string(s.dirty.size()) + (s.dirty.size() == 1 ? " key" : " keys");
    if (s.clearAll) what += what.empty() ? "the deletion of every key" : " and the deletion of every other key";
    Log::Error("Key-value store: " + std::string(when) + " with unsaved changes to " + what +
               "; they are lost, because " +
               (s.unwritable ? "the saved data file " + s.file.string() + " cannot be written in this run"
                             : "saving to " + s.file.string() + " failed"));
}

}  // namespace

void DevicePrefs::SetInt(std::string_view key, std::int32_t value) { Write(key, Kind::Int).intValue = value; }

void DevicePrefs::SetFloat(std::string_view key, float value) { Write(key, Kind::Float).floatValue = value; }

void DevicePrefs::SetString(std::string_view key, std::string_view value) {
    std::string& text = Write(key, Kind::Text).textValue;
    // A text written again and again while the game runs (a wave's records
    // every 0.2 s) changes its length as its numbers gain and lose digits:
    // it grows with room for as much again (a record's numbers at their
    // longest take less than twice their shortest), so that it grows when
    // records are added, not at each new length.
    if (value.size() > text.capacity()) text.reserve(value.size() * 2);
    text.assign(value);
}

std::int32_t DevicePrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const Entry* e = Find(key);
    return e != nullptr && e->kind == Kind::Int ? e->intValue : defaultValue;
}

float DevicePrefs::GetFloat(std::string_view key, float defaultValue) {
    const Entry* e = Find(key);
    return e != nullptr && e->kind == Kind::Float ? e->floatValue : defaultValue;
}

std::string DevicePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const Entry* e = Find(key);
    return e != nullptr && e->kind == Kind::Text ? e->textValue : std::string(defaultValue);
}

bool DevicePrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

DevicePrefs::ValueKind DevicePrefs::KindOf(std::string_view key) {
    const Entry* entry = Find(key);
    if (entry == nullptr) return ValueKind::None;
    switch (entry->kind) {
        case Kind::Int:
            return ValueKind::Int;
        case Kind::Float:
            return ValueKind::Float;
        case Kind::Text:
            return ValueKind::Text;
    }
    return ValueKind::None;
}

std::vector<std::string> DevicePrefs::Keys() {
    Store& s = Opened();
    std::vector<std::string> keys;
    keys.reserve(s.entries.size());
    for (const auto& [key, entry] : s.entries)
        if (!entry.deleted) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void DevicePrefs::DeleteKey(std::string_view key) {
    Store& s = Opened();
    auto it = s.entries.find(key);
    if (it == s.entries.end() || it->second.deleted) return;
    it->second.deleted = true;
    it->second.textValue.clear();
    MarkDirty(s, it);
}

void DevicePrefs::DeleteAll() {
    Store& s = Opened();
    s.entries.clear();
    s.dirty.clear();
    s.clearAll = true;
}

bool DevicePrefs::HasUnsavedChanges() {
    Store& s = DeviceStore();
    return s.open && (s.clearAll || !s.dirty.empty());
}

namespace {

// The commit observer; a reset clears it.
std::function<void(bool)>& CommitObserver() {
    static std::function<void(bool)> observer;
    return observer;
}

}  // namespace

void DevicePrefs::SetCommitObserver(std::function<void(bool committed)> observer) {
    CommitObserver() = std::move(observer);
}

std::string DevicePrefs::Digest() {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](std::string_view text) {
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        // A separator no text holds keeps "ab"+"c" apart from "a"+"bc".
        hash ^= 0xffu;
        hash *= 1099511628211ull;
    };
    for (const std::string& key : Keys()) {
        add(key);
        switch (KindOf(key)) {
            case ValueKind::Int:
                add("int");
                add(std::to_string(GetInt(key)));
                break;
            case ValueKind::Float: {
                char buffer[32];
                const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, GetFloat(key));
                add("float");
                add(ec == std::errc() ? std::string_view(buffer, static_cast<std::size_t>(end - buffer)) : "?");
                break;
            }
            case ValueKind::Text:
                add("text");
                add(GetString(key));
                break;
            case ValueKind::None:
                add("none");
                break;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void DevicePrefs::Save() {
    Store& s = DeviceStore();
    if (!HasUnsavedChanges() || s.unwritable) return;
    if (s.db != nullptr) {
        std::string error;
        // A copy: the observer may replace itself.
        if (const std::function<void(bool)> observer = CommitObserver()) observer(false);
        if (!Commit(s, error)) {
            if (!s.flushFailing)
                Log::Error("Key-value store: saving to " + s.file.string() + " failed (" + Log::Printable(error) +
                           "); the changes are kept for the next save");
            s.flushFailing = true;
            return;
        }
        if (s.flushFailing) Log::Info("Key-value store: saving to " + s.file.string() + " works again");
        s.flushFailing = false;
        if (const std::function<void(bool)> observer = CommitObserver()) observer(true);
    }
    for (EntryMap::value_type* entry : s.dirty) {
        if (entry->second.deleted)
            s.entries.erase(s.entries.find(entry->first));
        else
            entry->second.dirty = false;
    }
    s.dirty.clear();
    s.clearAll = false;
    s.sinceFlush = 0;
}

std::filesystem::path DevicePrefs::DefaultFile() { return DataDirectory::Path() / FileName; }

void DevicePrefs::Open(const std::filesystem::path& file, const char* vfs) {
    Close();
    OpenStore(file, vfs);
}

void DevicePrefs::OpenInMemory() {
    Close();
    DeviceStore().open = true;
}

void DevicePrefs::Close() {
    Store& s = DeviceStore();
    if (!s.open) return;
    Save();
    ReportLostChanges("the store closes");
    double interval = s.flushInterval;
    Discard(s);
    s.flushInterval = interval;
}

std::filesystem::path DevicePrefs::File() {
    return DeviceStore().db != nullptr ? DeviceStore().file : std::filesystem::path();
}

bool DevicePrefs::IsWritable() {
    const Store& s = Opened();
    return !s.unwritable;
}

void DevicePrefs::SetBusyTimeout(double seconds) {
    DeviceStore().busyTimeoutMs = seconds > 0 ? static_cast<int>(std::min(seconds, 600.0) * 1000.0) : 0;
}

void DevicePrefs::SetFlushInterval(double seconds) { DeviceStore().flushInterval = seconds > 0 ? seconds : 0; }
double DevicePrefs::FlushInterval() { return DeviceStore().flushInterval; }

void DevicePrefs::Install() {
    Store& s = DeviceStore();
    if (s.frameHook != 0) return;
    s.frameHook = FrameDriver::AddHook(FrameHook::EndOfFrame, 1000, [] {
        Store& st = DeviceStore();
        st.sinceFlush += Time::unscaledDeltaTime();
        if (st.flushInterval > 0 && st.sinceFlush >= st.flushInterval) {
            st.sinceFlush = 0;
            DevicePrefs::Save();
        }
    });
    s.pauseHook = Application::AddHook(Application::Hook::AfterPause, 1000, [] { DevicePrefs::Save(); });
    s.quitHook = Application::AddHook(Application::Hook::AfterQuit, 1000, [] {
        DevicePrefs::Save();
        ReportLostChanges("the game quits");
    });
}

void DevicePrefs::Reset() {
    Store& s = DeviceStore();
    if (s.frameHook != 0) FrameDriver::RemoveHook(s.frameHook);
    if (s.pauseHook != 0) Application::RemoveHook(s.pauseHook);
    if (s.quitHook != 0) Application::RemoveHook(s.quitHook);
    s.frameHook = s.pauseHook = s.quitHook = 0;
    Discard(s);
    s.flushInterval = kDefaultFlushInterval;
    s.busyTimeoutMs = kDefaultBusyTimeoutMs;
    CommitObserver() = nullptr;
}

}  // namespace Engine
