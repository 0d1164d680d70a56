#pragma once
// LoggersContainer: the loggers of the application-wide managers: the plain
// one (made with the container) and the prefixed ones of the abilities
// ("[ABILITIES:]") and of the spells ("[SPELLS:]"), each made on first
// request over the plain one and then reused. The loggers are shared, so a
// manager keeps its logger when the container it came from is gone.
#include <memory>

#include "core/logging/fyrn_logger.hpp"

namespace FYRNCommon::Logger {

class LoggersContainer {
public:
    static constexpr const char* ABILITIES_PREFIX = "[ABILITIES:]";
    static constexpr const char* SPELLS_PREFIX = "[SPELLS:]";

    std::shared_ptr<IFyrnLogger> CustomDebugLogger() const { return customDebugLogger; }
    std::shared_ptr<IFyrnLogger> AbilitiesLogger() { return Prefixed(abilitiesLogger, ABILITIES_PREFIX); }
    std::shared_ptr<IFyrnLogger> SpellsLogger() { return Prefixed(spellsLogger, SPELLS_PREFIX); }

private:
    std::shared_ptr<IFyrnLogger> Prefixed(std::shared_ptr<IFyrnLogger>& logger, const char* prefix) {
        if (!logger) logger = std::make_shared<SharedPrefixLogger>(customDebugLogger, prefix);
        return logger;
    }

    // A prefix decorator that keeps the logger it wraps alive.
    class SharedPrefixLogger : public PrefixLoggerDecorator {
    public:
        SharedPrefixLogger(std::shared_ptr<IFyrnLogger> wrapped, const char* prefix)
            : PrefixLoggerDecorator(wrapped.get(), prefix), wrapped_(std::move(wrapped)) {}

    private:
        std::shared_ptr<IFyrnLogger> wrapped_;
    };

    std::shared_ptr<IFyrnLogger> customDebugLogger = std::make_shared<FYRNCommon::Logger::CustomDebugLogger>();
    std::shared_ptr<IFyrnLogger> spellsLogger;
    std::shared_ptr<IFyrnLogger> abilitiesLogger;
};

}  // namespace FYRNCommon::Logger
