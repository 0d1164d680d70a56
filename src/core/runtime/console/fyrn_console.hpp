#pragma once
// FyrnConsole: the developer console's capture of the log. In builds with
// the developer tools its start hook (Initialize, the first of all) adds a
// listener to the engine's log; a release build captures nothing.
//
// Each captured message becomes a Log. When the folded list's last entry
// equals it, that entry's duplicateCount grows; otherwise it is appended,
// and past MAX_LOG_COUNT entries the oldest go. Every message also joins
// the timed list with its arrival time (the device's local time), bounded
// the same way, dropping the oldest. The handler may run on any thread;
// one mutex guards both lists, and the readers get copies.
//
// ShareLogs writes "logs.txt" anew in the temporary cache folder:
//   Version: <build version>
//   Is from NuvoKit: <True|False>
//   three empty lines
//   then per timed entry: "<TYPE> <HH:mm:ss.fff>)", the message, the stack
//   trace, three empty lines
// (TYPE is the log type's name in upper case), and hands the file to the
// device's share facility. A file that cannot be written logs one error and
// shares nothing.
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/console_log.hpp"
#include "platform/log/log.hpp"
#include "platform/time/date_time.hpp"

namespace FyrnCommon::Console {

using Log = FyrnApplication::Console::Log;

class FyrnConsole {
public:
    static constexpr int MAX_LOG_COUNT = 1000;
    static constexpr const char* LOGS_FILE_NAME = "logs.txt";

    // The start hook, before every other.
    static void Initialize();
    // Whether the capture handler is registered.
    static bool IsCapturing();

    static std::vector<Log> Logs();
    static std::vector<std::pair<Log, Engine::DateTime>> NotCollapsedLogs();
    static void ClearLogs();
    // Writes and shares the log file; its path, or none when it could not
    // be written.
    static std::optional<std::filesystem::path> ShareLogs();

    // The capture handler.
    static void HandleLog(std::string_view message, std::string_view stackTrace, Engine::LogType type);
};

}  // namespace FyrnCommon::Console
