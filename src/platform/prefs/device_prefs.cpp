#include "platform/prefs/device_prefs.hpp"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <system_error>
#include <algorithm>
#include <unordered_map>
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

struct Store {
    bool open = false;
    sqlite3* db = nullptr;  // null for a store in memory
    std::filesystem::path file;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    EntryMap entries;
    // The keys of dirty entries, each once; map nodes do not move.
    std::vector<const std::string*> dirty;
    bool clearAll = false;
    bool flushFailing = false;

    double flushInterval = kDefaultFlushInterval;
    double sinceFlush = 0;
    int frameHook = 0;
    int pauseHook = 0;
    int quitHook = 0;
};

Store& S();

void Discard(Store& s) {
    sqlite3_finalize(s.upsert);
    sqlite3_finalize(s.remove);
    if (s.db != nullptr) sqlite3_close_v2(s.db);
    s.upsert = nullptr;
    s.remove = nullptr;
    s.db = nullptr;
    s.open = false;
    s.file.clear();
    s.entries.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.flushFailing = false;
    s.sinceFlush = 0;
}

Store& S() {
    static Store store;
    static const bool registered = StaticReset::Register([] { DevicePrefs::Reset(); });
    (void)registered;
    return store;
}

std::string SqliteError(sqlite3* db, int code) {
    return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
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

// Opens and loads the file; false with the reason when it is no readable
// store. `badRows` counts rows that are no entries (they are skipped).
bool OpenFile(Store& s, const std::filesystem::path& file, std::string& error, int& badRows) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = SqliteError(db, rc);
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    auto fail = [&](std::string reason) {
        error = std::move(reason);
        sqlite3_close_v2(db);
        return false;
    };
    // WAL with full sync: a commit is on disk when it returns, and a crash
    // at any point leaves the last complete commit.
    if (!Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error)) return fail(error);

    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        return fail(sqlite3_errmsg(db));
    rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW && sqlite3_column_text(check, 0) != nullptr
                              ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                              : sqlite3_errmsg(db);
    sqlite3_finalize(check);
    if (verdict != "ok") return fail("integrity check: " + verdict);

    if (!Exec(db,
              "CREATE TABLE IF NOT EXISTS prefs ("
              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
              error))
        return fail(error);

    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
        return fail(sqlite3_errmsg(db));
    EntryMap entries;
    badRows = 0;
    std::string key;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        Entry entry;
        if (ReadRow(select, key, entry)) entries.insert_or_assign(key, std::move(entry));
        else ++badRows;
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db));

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &upsert,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) != SQLITE_OK) {
        std::string reason = sqlite3_errmsg(db);
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        return fail(reason);
    }
    s.db = db;
    s.upsert = upsert;
    s.remove = remove;
    s.entries = std::move(entries);
    s.file = file;
    s.open = true;
    return true;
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

void OpenStore(const std::filesystem::path& file) {
    Store& s = S();
    std::string error;
    int badRows = 0;
    if (OpenFile(s, file, error, badRows)) {
        if (badRows > 0)
            Log::Error("Key-value store: " + std::to_string(badRows) + " entries of " + file.string() +
                       " are not readable and were skipped");
        return;
    }
    // Keep the unreadable file (and its journal files) under another name,
    // and start an empty store at the usual place.
    std::string message = "Key-value store: the saved data file " + file.string() + " cannot be read (" + error + ")";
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
    std::string error2;
    if (moved && OpenFile(s, file, error2, badRows)) {
        message += kept.empty() ? "; the game goes on with an empty store"
                                : "; it was kept as " + kept.string() + " and the game goes on with an empty store";
    } else {
        message += moved ? "; a new store cannot be made there either (" + error2 + ")"
                         : "; it cannot be moved aside (" + ec.message() + ") and is left as it is";
        message += "; this run keeps its saved data in memory only";
        s.open = true;
        s.file.clear();
    }
    Log::Error(message);
}

Store& Opened() {
    Store& s = S();
    if (!s.open) OpenStore(DevicePrefs::DefaultFile());
    return s;
}

void MarkDirty(Store& s, EntryMap::iterator it) {
    if (!it->second.dirty) {
        it->second.dirty = true;
        s.dirty.push_back(&it->first);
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
    sqlite3_stmt* statement = entry.deleted ? s.remove : s.upsert;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (!entry.deleted) {
        sqlite3_bind_int(statement, 2, static_cast<int>(entry.kind));
        switch (entry.kind) {
            case Kind::Int: sqlite3_bind_int(statement, 3, entry.intValue); break;
            case Kind::Float: sqlite3_bind_double(statement, 3, entry.floatValue); break;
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
    for (std::size_t i = 0; ok && i < s.dirty.size(); ++i) {
        const std::string& key = *s.dirty[i];
        ok = BindAndStep(s, key, s.entries.find(key)->second, error);
    }
    if (ok && Exec(s.db, "COMMIT", error)) return true;
    std::string ignored;
    Exec(s.db, "ROLLBACK", ignored);
    return false;
}

}  // namespace

void DevicePrefs::SetInt(std::string_view key, std::int32_t value) { Write(key, Kind::Int).intValue = value; }

void DevicePrefs::SetFloat(std::string_view key, float value) { Write(key, Kind::Float).floatValue = value; }

void DevicePrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, Kind::Text).textValue.assign(value);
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
        case Kind::Int: return ValueKind::Int;
        case Kind::Float: return ValueKind::Float;
        case Kind::Text: return ValueKind::Text;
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
    Store& s = S();
    return s.open && (s.clearAll || !s.dirty.empty());
}

void DevicePrefs::Save() {
    Store& s = S();
    if (!HasUnsavedChanges()) return;
    if (s.db != nullptr) {
        std::string error;
        if (!Commit(s, error)) {
            if (!s.flushFailing)
                Log::Error("Key-value store: saving to " + s.file.string() + " failed (" + error +
                           "); the changes are kept for the next save");
            s.flushFailing = true;
            return;
        }
        if (s.flushFailing) Log::Info("Key-value store: saving to " + s.file.string() + " works again");
        s.flushFailing = false;
    }
    for (const std::string* key : s.dirty) {
        auto it = s.entries.find(*key);
        if (it->second.deleted) s.entries.erase(it);
        else it->second.dirty = false;
    }
    s.dirty.clear();
    s.clearAll = false;
    s.sinceFlush = 0;
}

std::filesystem::path DevicePrefs::DefaultFile() { return DataDirectory::Path() / FileName; }

void DevicePrefs::Open(const std::filesystem::path& file) {
    Close();
    OpenStore(file);
}

void DevicePrefs::OpenInMemory() {
    Close();
    S().open = true;
}

void DevicePrefs::Close() {
    Store& s = S();
    if (!s.open) return;
    Save();
    double interval = s.flushInterval;
    Discard(s);
    s.flushInterval = interval;
}

std::filesystem::path DevicePrefs::File() { return S().file; }

void DevicePrefs::SetFlushInterval(double seconds) { S().flushInterval = seconds > 0 ? seconds : 0; }
double DevicePrefs::FlushInterval() { return S().flushInterval; }

void DevicePrefs::Install() {
    Store& s = S();
    if (s.frameHook != 0) return;
    s.frameHook = FrameDriver::AddHook(FrameHook::EndOfFrame, 1000, [] {
        Store& st = S();
        st.sinceFlush += Time::unscaledDeltaTime();
        if (st.flushInterval > 0 && st.sinceFlush >= st.flushInterval) {
            st.sinceFlush = 0;
            DevicePrefs::Save();
        }
    });
    s.pauseHook = Application::AddHook(Application::Hook::AfterPause, 1000, [] { DevicePrefs::Save(); });
    s.quitHook = Application::AddHook(Application::Hook::AfterQuit, 1000, [] { DevicePrefs::Save(); });
}

void DevicePrefs::Reset() {
    Store& s = S();
    if (s.frameHook != 0) FrameDriver::RemoveHook(s.frameHook);
    if (s.pauseHook != 0) Application::RemoveHook(s.pauseHook);
    if (s.quitHook != 0) Application::RemoveHook(s.quitHook);
    s.frameHook = s.pauseHook = s.quitHook = 0;
    Discard(s);
    s.flushInterval = kDefaultFlushInterval;
}

}  // namespace Engine
