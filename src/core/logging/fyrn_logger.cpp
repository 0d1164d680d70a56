/*
 * Passes log texts and exceptions along a chain of loggers that ends, by default, in CustomDebug.
 * A decorator adds its prefix and forwards through Extensions rather than its own pointer, so a
 * missing wrapped logger falls back to the shared default instead of being dereferenced.
 * Exceptions take the same path but carry no prefix.
 */
#include "core/logging/fyrn_logger.hpp"

#include "core/logging/custom_debug.hpp"
#include "platform/object/object.hpp"

namespace FYRNCommon::Logger {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

void CustomDebugLogger::Log(std::string_view text) { CustomDebug::Log(text); }
void CustomDebugLogger::LogWarning(std::string_view text) { CustomDebug::LogWarning(text); }
void CustomDebugLogger::LogError(std::string_view text) { CustomDebug::LogError(text); }
void CustomDebugLogger::ThrowException(std::exception_ptr exception) {
    // An empty pointer is a null reference: raise what the engine raises for
    // one, which the caller can catch (rethrowing nothing is undefined).
    if (!exception) throw Engine::NullReferenceException("ThrowException was given no exception");
    std::rethrow_exception(exception);
}

// With nested decorators the innermost prefix comes first: "[A]" wrapped around "[B]" sends
// "[A]text" to the inner one, which writes "[B][A]text".
void PrefixLoggerDecorator::Log(std::string_view text) { Extensions::Log(logger, prefix + std::string(text)); }
void PrefixLoggerDecorator::LogWarning(std::string_view text) {
    Extensions::LogWarning(logger, prefix + std::string(text));
}
void PrefixLoggerDecorator::LogError(std::string_view text) {
    Extensions::LogError(logger, prefix + std::string(text));
}
void PrefixLoggerDecorator::ThrowException(std::exception_ptr exception) {
    Extensions::ThrowException(logger, std::move(exception));
}

IFyrnLogger& Extensions::DefaultLogger() {
    // A function-local static is built once, even when several threads ask first, and lasts until
    // static destruction, so callers may keep the reference.
    static CustomDebugLogger logger;
    return logger;
}

void Extensions::Log(IFyrnLogger* logger, std::string_view text) {
    (logger != nullptr ? *logger : DefaultLogger()).Log(text);
}
void Extensions::LogWarning(IFyrnLogger* logger, std::string_view text) {
    (logger != nullptr ? *logger : DefaultLogger()).LogWarning(text);
}
void Extensions::LogError(IFyrnLogger* logger, std::string_view text) {
    (logger != nullptr ? *logger : DefaultLogger()).LogError(text);
}
void Extensions::ThrowException(IFyrnLogger* logger, std::exception_ptr exception) {
    (logger != nullptr ? *logger : DefaultLogger()).ThrowException(std::move(exception));
}

}  // namespace FYRNCommon::Logger
