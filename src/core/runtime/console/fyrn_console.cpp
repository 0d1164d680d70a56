/*
 * Captures engine log messages into two bounded lists, one folding repeats and one with arrival
 * times, and writes the timed one to a file to share. Initialize registers the listener, which
 * passes each message to HandleLog. Both lists sit in one process-wide state behind a mutex, and
 * readers get copies, so no caller holds the lock while it works through the entries.
 */
#include "core/runtime/console/fyrn_console.hpp"

#include <cctype>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

#include "core/application/fyrn_common_project_settings.hpp"
#include "core/logging/custom_debug.hpp"
#include "persistence/api/api_service.hpp"
#include "platform/device/data_directory.hpp"
#include "platform/device/native_share.hpp"
#include "platform/util/static_reset.hpp"

namespace FyrnCommon::Console {
namespace {

using FyrnApplication::Debug::CustomDebug;

struct ConsoleState {
    std::mutex mutex;
    std::deque<Log> logs;
    std::deque<std::pair<Log, Engine::DateTime>> notCollapsedLogs;
    int listener = 0;  // the log listener's id; 0: none
};

// The state is built on first use, and its reset hook is registered once with it. The reset
// removes the listener and zeroes its id, without which the next Initialize would return early and
// capture nothing.
ConsoleState& State() {
    static ConsoleState state;
    static const bool registered = Engine::StaticReset::Register([] {
        if (state.listener != 0) Engine::Log::RemoveListener(state.listener);
        state.listener = 0;
        std::lock_guard lock(state.mutex);
        state.logs.clear();
        state.notCollapsedLogs.clear();
    });
    (void)registered;
    return state;
}

std::string UpperTypeName(Engine::LogType type) {
    std::string name = Engine::LogTypeName(type);
    // toupper is undefined for negative values other than EOF, which a plain char can hold; hence
    // the cast to unsigned char.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::string TimeOfDay(const Engine::DateTime& time) {
    // The fields are always in range, but GCC sizes them as any int and
    // reports a possible cut (-Wformat-truncation); room for any int.
    char text[48];
    // Fields are padded with zeros: 9:05:03 and 7 ms gives "09:05:03.007".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", time.Hour(), time.Minute(), time.Second(),
                  time.Millisecond());
    return text;
}

}  // namespace

void FyrnConsole::Initialize() {
#if HF_DEVELOPER_TOOLS
    ConsoleState& state = State();
    // A second call would otherwise add another listener and record each message twice.
    if (state.listener != 0) return;
    state.listener =
        Engine::Log::AddTracedListener([](Engine::LogType type, std::string_view message, std::string_view stackTrace) {
            HandleLog(message, stackTrace, type);
        });
#endif
}

bool FyrnConsole::IsCapturing() { return State().listener != 0; }

void FyrnConsole::HandleLog(std::string_view message, std::string_view stackTrace, Engine::LogType type) {
    Log log{std::string(message), std::string(stackTrace), type};
    // Taken before the lock, so waiting for the mutex does not shift the time. Two threads may
    // therefore store their entries slightly out of time order.
    const Engine::DateTime arrived = Engine::DateTime::Now();
    ConsoleState& state = State();
    std::lock_guard lock(state.mutex);
    // Only the last entry is compared: A, A, B, A folds into three entries, A (repeated), B and A.
    if (!state.logs.empty() && state.logs.back().Equals(log)) {
        ++state.logs.back().duplicateCount;
    } else {
        // Copied here, because the same log is moved into the timed list below.
        state.logs.push_back(log);
        while (state.logs.size() > static_cast<std::size_t>(MAX_LOG_COUNT)) state.logs.pop_front();
    }
    state.notCollapsedLogs.emplace_back(std::move(log), arrived);
    while (state.notCollapsedLogs.size() > static_cast<std::size_t>(MAX_LOG_COUNT)) state.notCollapsedLogs.pop_front();
}

std::vector<Log> FyrnConsole::Logs() {
    ConsoleState& state = State();
    std::lock_guard lock(state.mutex);
    return {state.logs.begin(), state.logs.end()};
}

std::vector<std::pair<Log, Engine::DateTime>> FyrnConsole::NotCollapsedLogs() {
    ConsoleState& state = State();
    std::lock_guard lock(state.mutex);
    return {state.notCollapsedLogs.begin(), state.notCollapsedLogs.end()};
}

void FyrnConsole::ClearLogs() {
    ConsoleState& state = State();
    std::lock_guard lock(state.mutex);
    state.logs.clear();
    state.notCollapsedLogs.clear();
}

std::optional<std::filesystem::path> FyrnConsole::ShareLogs() {
    std::string text = "Version: " + FYRNCommon::CommonSettings::FyrnCommonProjectSettings::BuildVersion() + "\n";
    Persistence::ApiService* api = Persistence::ApiService::Instance();
    const bool isFromNuvoKit = api != nullptr && api->IsFromNuvoKit();
    text += std::string("Is from NuvoKit: ") + (isFromNuvoKit ? "True" : "False") + "\n";
    text += "\n\n\n";
    // Works on a copy with the mutex free, so messages logged meanwhile can still be captured. The
    // folded list is not used: each repeat is written out with its own time.
    for (const auto& [log, arrived] : NotCollapsedLogs()) {
        text += UpperTypeName(log.type) + " " + TimeOfDay(arrived) + ")\n";
        text += log.message + "\n";
        text += log.stackTrace + "\n";
        text += "\n\n\n";
    }

    const std::filesystem::path folder = Engine::DataDirectory::TemporaryCachePath();
    const std::filesystem::path file = folder / LOGS_FILE_NAME;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    bool written = false;
    if (!error) {
        // Binary mode keeps each "\n" as one byte on every platform; trunc drops the text of an
        // earlier share.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so a failed last write shows in the stream's state only
        // after this; the check must follow it.
        out.close();
        written = static_cast<bool>(out);
    }
    if (!written) {
        // The system's reason is added only when creating the folder failed; a failed write has no
        // error code here.
        CustomDebug::LogError("FyrnConsole: could not write the log file " +
                              Engine::Log::Printable(file.string(), 4 * Engine::Log::kPrintableMaxBytes) +
                              (error ? ": " + error.message() : std::string()) + "; nothing shared");
        return std::nullopt;
    }
    Engine::NativeShare::ShareFile(file);
    return file;
}

}  // namespace FyrnCommon::Console
