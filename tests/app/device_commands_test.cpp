// The device's input-script lines: pause, resume and quit reach the
// application's events at their seconds, and a line with words is an error
// of its line.
#include "app/device_commands.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/device/application.hpp"
#include "platform/input/input_script.hpp"

namespace Testing {
namespace {

class DeviceCommandsTest : public PlatformTest {};

TEST_F(DeviceCommandsTest, TheLinesReachTheApplicationAtTheirSeconds) {
    // Registered before Parse, which has to know the command words when it reads the lines.
    Game::RegisterDeviceCommands();
    // The handlers hold this by reference, so it is declared before the subscriptions and
    // destroyed after them.
    std::vector<std::string> heard;
    Engine::Subscription pause = Engine::Application::pauseChanged().Subscribe(
        [&](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
    Engine::Subscription quit = Engine::Application::quitting().Subscribe([&] { heard.push_back("quit"); });
    Engine::InputScript::Play(Engine::InputScript::Parse("0.5 pause\n1.0 resume\n1.5 quit\n", "device.txt"));
    // 29 frames are about 0.483 seconds, just short of the pause at 0.5; the next single frame
    // reaches it.
    StepFrames(29, 1.0f / 60.0f);
    EXPECT_TRUE(heard.empty());
    StepFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"paused"}));
    EXPECT_TRUE(Engine::Application::isPaused());
    // Frames 31 to 90 reach 1.5 seconds, so resume and quit both fall in here. Script time must go
    // on while the application is paused, or resume would never come.
    StepFrames(60, 1.0f / 60.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"paused", "resumed", "quit"}));
    EXPECT_TRUE(Engine::Application::isQuitting());
}

TEST_F(DeviceCommandsTest, ALineWithWordsIsAnErrorOfItsLine) {
    Game::RegisterDeviceCommands();
    try {
        Engine::InputScript::Parse("0.5 pause\n1.0 quit now\n", "device.txt");
        ADD_FAILURE() << "no error";
    } catch (const Engine::InputScriptError& error) {
        // Lines count from 1, and the good first line is not blamed.
        EXPECT_EQ(error.line(), 2);
        EXPECT_NE(std::string(error.what()).find("expected \"<seconds> quit\""), std::string::npos);
    }
}

}  // namespace
}  // namespace Testing
