/*
 * Checks loggers that put a prefix before a line and hand it on, the shared logger that steps in
 * when none is given, and the raising of an exception passed to a logger. At the end of a chain a
 * recording logger keeps each line with a letter for its level; the fixture's log shows what the
 * default logger writes. Decorators take a plain pointer to the logger they wrap, so the tests
 * declare that one first.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/custom_debug.hpp"
#include "core/logging/fyrn_logger.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/object.hpp"

namespace {

using FYRNCommon::Logger::Extensions;
using FYRNCommon::Logger::IFyrnLogger;
using FYRNCommon::Logger::PrefixLoggerDecorator;

struct RecordingLogger : IFyrnLogger {
    std::vector<std::string> lines;
    void Log(std::string_view t) override { lines.push_back("L:" + std::string(t)); }
    void LogWarning(std::string_view t) override { lines.push_back("W:" + std::string(t)); }
    void LogError(std::string_view t) override { lines.push_back("E:" + std::string(t)); }
    void ThrowException(std::exception_ptr e) override { std::rethrow_exception(e); }
};

class LoggingTest : public Testing::PlatformTest {};

TEST_F(LoggingTest, DecoratorsPutTheirPrefixStraightInFront) {
    RecordingLogger inner;
    PrefixLoggerDecorator spells(&inner, "[SPELLS:]");
    PrefixLoggerDecorator nested(&spells, "[OUTER]");
    spells.Log("learned");
    spells.LogWarning("low");
    // The outer decorator adds its prefix and passes the line on, and the inner one then puts its
    // own in front. The innermost prefix therefore comes first: "[SPELLS:][OUTER]lost".
    nested.LogError("lost");
    EXPECT_EQ(inner.lines,
              (std::vector<std::string>{"L:[SPELLS:]learned", "W:[SPELLS:]low", "E:[SPELLS:][OUTER]lost"}));
}

TEST_F(LoggingTest, WithoutALoggerTheSharedDefaultLoggerWritesToTheLog) {
    // Two calls must return the same object, not a new logger each time.
    EXPECT_EQ(&Extensions::DefaultLogger(), &Extensions::DefaultLogger());
    PrefixLoggerDecorator orphan(nullptr, "[ABILITIES:]");
    orphan.LogError("no such ability");
    Extensions::LogWarning(nullptr, "plain");
    ASSERT_EQ(Logs().size(), 2u);
    EXPECT_EQ(Logs()[0].type, Engine::LogType::Error);
    EXPECT_EQ(Logs()[0].message, "[ABILITIES:]no such ability");
    EXPECT_EQ(Logs()[1].type, Engine::LogType::Warning);
    EXPECT_FALSE(FyrnCommon::FyrnApplication::Debug::CustomDebug::IsReleaseBuild());
}

TEST_F(LoggingTest, ThrowExceptionRaisesTheVeryObjectPassed) {
    auto original = std::make_exception_ptr(std::runtime_error("stop"));
    PrefixLoggerDecorator decorator(nullptr, "[X]");
    try {
        decorator.ThrowException(original);
        FAIL();
    } catch (const std::runtime_error& e) {
        try {
            std::rethrow_exception(original);
        } catch (const std::runtime_error& same) {
            // Equal addresses show that no copy was made on the way. This counts on a standard
            // library whose rethrow_exception raises the stored object itself.
            EXPECT_EQ(&e, &same);
        }
    }
}

TEST_F(LoggingTest, CustomDebugWritesAnyMessage) {
    // A number is accepted as well as text and is written in decimal.
    FyrnCommon::FyrnApplication::Debug::CustomDebug::Log(42);
    FyrnCommon::FyrnApplication::Debug::CustomDebug::Log("text");
    ASSERT_EQ(Logs().size(), 2u);
    EXPECT_EQ(Logs()[0].message, "42");
    EXPECT_EQ(Logs()[1].type, Engine::LogType::Log);
}

TEST_F(LoggingTest, ThrowExceptionWithNoExceptionRaisesTheNullReference) {
    FYRNCommon::Logger::CustomDebugLogger logger;
    PrefixLoggerDecorator decorator(nullptr, "[X]");
    // std::rethrow_exception must not be given a null pointer, so each of the three ways has to
    // check for it first and raise its own exception instead.
    EXPECT_THROW(logger.ThrowException(nullptr), Engine::NullReferenceException);
    EXPECT_THROW(decorator.ThrowException(nullptr), Engine::NullReferenceException);
    EXPECT_THROW(Extensions::ThrowException(nullptr, std::exception_ptr()), Engine::NullReferenceException);
}

}  // namespace
