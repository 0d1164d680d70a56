// The key-value store's write path: CustomPrefs writing 1,000 integer keys
// and flushing once, against the same 1,000 rows written straight through
// the SQLite C API in one transaction, on a file with the same settings
// (DevicePrefs::JournalMode and Synchronous: WAL, full sync, one sync of the
// log per commit). Both runs change every value each iteration. The store should
// cost at most twice the raw API; the ratio is printed at the end, and so is
// what the full sync costs against NORMAL on the raw API.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "persistence/prefs/custom_prefs.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

constexpr int kKeys = 1000;

const bool kRow =
    bench::ReportRow("CustomPrefs, 1,000 keys written and flushed", "CustomPrefsWrite", "RawSqliteWrite", "2");
const bool kSyncRow = bench::ReportRow("raw SQLite writes, full sync against normal sync", "RawSqliteWrite",
                                       "RawSqliteWriteNormalSync", "-");

std::filesystem::path BenchDir() {
    static const std::filesystem::path dir = [] {
        auto path = std::filesystem::temp_directory_path() / ("hordefall-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < kKeys; ++i) k.push_back("bench_int_key_" + std::to_string(i));
        return k;
    }();
    return keys;
}

void CustomPrefsWrite(benchmark::State& state) {
    Engine::DevicePrefs::Open(BenchDir() / "custom_prefs.sqlite");
    const auto& keys = Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kKeys; ++i) Persistence::CustomPrefs::SetInt(keys[static_cast<std::size_t>(i)], round + i);
        Persistence::CustomPrefs::Save();
    }
    Engine::DevicePrefs::Close();
}
BENCHMARK(CustomPrefsWrite)->Unit(benchmark::kMillisecond);

// The same rows straight through the SQLite C API, in WAL mode with the
// given sync level.
void RawWrite(benchmark::State& state, const char* file, const char* synchronous) {
    sqlite3* db = nullptr;
    sqlite3_open((BenchDir() / file).c_str(), &db);
    const std::string settings = std::string("PRAGMA journal_mode=") + Engine::DevicePrefs::JournalMode +
                                 "; PRAGMA synchronous=" + synchronous + ";";
    sqlite3_exec(db, settings.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
                 "WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    const auto& keys = Keys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kKeys; ++i) {
            const std::string& key = keys[static_cast<std::size_t>(i)];
            sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(insert, 2, 1);
            sqlite3_bind_int(insert, 3, round + i);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// The baseline: the store's own settings, so both sides pay the same syncs.
void RawSqliteWrite(benchmark::State& state) { RawWrite(state, "raw.sqlite", Engine::DevicePrefs::Synchronous); }
BENCHMARK(RawSqliteWrite)->Unit(benchmark::kMillisecond);

// What the full sync costs: the raw writes with NORMAL, which syncs the log
// only at checkpoints (and so would lose flushes to a power loss).
void RawSqliteWriteNormalSync(benchmark::State& state) { RawWrite(state, "raw_normal.sqlite", "NORMAL"); }
BENCHMARK(RawSqliteWriteNormalSync)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    double ours = 0;
    double raw = 0;
    if (reporter.Times("CustomPrefsWrite", "RawSqliteWrite", ours, raw))
        std::printf("CustomPrefs / raw SQLite: %.2fx (limit 2x)\n", ours / raw);
    double normal = 0;
    if (reporter.Times("RawSqliteWrite", "RawSqliteWriteNormalSync", raw, normal))
        std::printf("raw SQLite, full sync / normal sync: %.2fx\n", raw / normal);
    std::filesystem::remove_all(BenchDir());
    benchmark::Shutdown();
    return 0;
}
