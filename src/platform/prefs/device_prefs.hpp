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
// The file is <DataDirectory>/prefs.sqlite, opened at first use. A file that
// cannot be opened or read as a store gives one error line; the file is kept
// beside the new one, renamed "prefs.sqlite.unreadable-<UTC time>" (never
// deleted), and the game goes on with an empty store. When even that fails,
// the store lives in memory for the run.
#include <cstdint>
#include <filesystem>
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

    static constexpr const char* FileName = "prefs.sqlite";
    static std::filesystem::path DefaultFile();
    // Opens the store on a file (flushing and closing the current one).
    static void Open(const std::filesystem::path& file);
    // Opens an empty store that keeps nothing on disk (tests).
    static void OpenInMemory();
    // Flushes and closes; the next use opens the default file again.
    static void Close();
    // The open file; empty when the store is not open or lives in memory.
    static std::filesystem::path File();

    // Seconds of real time between periodic flushes; 0 turns them off.
    static void SetFlushInterval(double seconds);
    static double FlushInterval();

    // Hooks the periodic flush into the frame and the flush on pause and
    // quit into the application (Platform::Initialize calls it).
    static void Install();
    // Closes the store without a flush and forgets every setting, as a new
    // process would start.
    static void Reset();
};

}  // namespace Engine
