#pragma once
// Log: one message the console captured: its text, its stack-trace text,
// its log type and how many times in a row it came (1 at creation). Two
// logs are equal when text, stack trace and type are. The truncated forms
// are the texts themselves up to MAX_MESSAGE_LENGTH bytes, else their first
// MAX_MESSAGE_LENGTH bytes, cut back to a whole UTF-8 character.
#include <cstddef>
#include <string>

#include "platform/log/log.hpp"

namespace FyrnCommon::FyrnApplication::Console {

class Log {
public:
    static constexpr std::size_t MAX_MESSAGE_LENGTH = 16382;

    std::string message;
    std::string stackTrace;
    Engine::LogType type = Engine::LogType::Log;
    int duplicateCount = 1;

    Log() = default;
    Log(std::string message, std::string stackTrace, Engine::LogType type)
        : message(std::move(message)), stackTrace(std::move(stackTrace)), type(type) {}

    bool Equals(const Log& other) const {
        return message == other.message && stackTrace == other.stackTrace && type == other.type;
    }
    std::string GetTruncatedMessage() const { return Truncated(message); }
    std::string GetTruncatedStackTrace() const { return Truncated(stackTrace); }

    static std::string Truncated(const std::string& text);
};

}  // namespace FyrnCommon::FyrnApplication::Console
