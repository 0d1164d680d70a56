// Built with the release-build switch: the game's debug log writes nothing,
// while ThrowException still raises.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/logging/custom_debug.hpp"
#include "core/logging/fyrn_logger.hpp"
#include "platform/log/log.hpp"

namespace {

TEST(ReleaseLoggingTest, NothingIsWrittenButExceptionsStillRaise) {
    // The listener below captures this counter by reference, so it has to be removed before the
    // test returns.
    int written = 0;
    Engine::Log::SetEcho(false);
    int id = Engine::Log::AddListener([&](Engine::LogType, std::string_view) { ++written; });
    using FyrnCommon::FyrnApplication::Debug::CustomDebug;
    EXPECT_TRUE(CustomDebug::IsReleaseBuild());
    CustomDebug::Log("a");
    CustomDebug::LogWarning("b");
    CustomDebug::LogError("c");
    CustomDebug::LogError(12);
    // Built over a null pointer, so LogError and ThrowException both have to work without an
    // object behind it; the exception passed in comes out with its own type, std::logic_error.
    FYRNCommon::Logger::PrefixLoggerDecorator decorator(nullptr, "[X]");
    decorator.LogError("d");
    EXPECT_EQ(written, 0);
    EXPECT_THROW(decorator.ThrowException(std::make_exception_ptr(std::logic_error("e"))), std::logic_error);
    Engine::Log::RemoveListener(id);
}

}  // namespace
