#pragma once
// IFyrnLogger and its two implementations: CustomDebugLogger (writes through
// CustomDebug) and PrefixLoggerDecorator (puts a prefix such as "[SPELLS:]"
// straight in front of each text). The Extensions operations take a logger
// that may be none and then use one shared default CustomDebugLogger.
// ThrowException raises the very exception it is given, in every build; given
// an empty exception pointer it raises Engine::NullReferenceException.
#include <exception>
#include <string>
#include <string_view>

namespace FYRNCommon::Logger {

class IFyrnLogger {
public:
    virtual ~IFyrnLogger() = default;
    virtual void Log(std::string_view text) = 0;
    virtual void LogWarning(std::string_view text) = 0;
    virtual void LogError(std::string_view text) = 0;
    virtual void ThrowException(std::exception_ptr exception) = 0;
};

class CustomDebugLogger : public IFyrnLogger {
public:
    void Log(std::string_view text) override;
    void LogWarning(std::string_view text) override;
    void LogError(std::string_view text) override;
    void ThrowException(std::exception_ptr exception) override;
};

class PrefixLoggerDecorator : public IFyrnLogger {
public:
    PrefixLoggerDecorator(IFyrnLogger* logger, std::string prefix) : logger(logger), prefix(std::move(prefix)) {}

    void Log(std::string_view text) override;
    void LogWarning(std::string_view text) override;
    void LogError(std::string_view text) override;
    void ThrowException(std::exception_ptr exception) override;

    IFyrnLogger* logger;  // the wrapped logger; may be none
    std::string prefix;
};

// Operations on a logger that may be none.
struct Extensions {
    static void Log(IFyrnLogger* logger, std::string_view text);
    static void LogWarning(IFyrnLogger* logger, std::string_view text);
    static void LogError(IFyrnLogger* logger, std::string_view text);
    static void ThrowException(IFyrnLogger* logger, std::exception_ptr exception);
    // The shared default logger, made on first use.
    static IFyrnLogger& DefaultLogger();
};

// A class with no members that nothing creates.
class LoggerContainer {};

}  // namespace FYRNCommon::Logger
