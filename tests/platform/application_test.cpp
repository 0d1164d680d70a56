#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/device/application.hpp"

namespace {

using Engine::Application;

class ApplicationTest : public Testing::PlatformTest {};

TEST_F(ApplicationTest, PauseAndQuitReachTheGameFirstThenThePlatformHooks) {
    std::vector<std::string> calls;
    Application::AddHook(Application::Hook::AfterPause, 0, [&] { calls.push_back("hook:pause"); });
    Application::AddHook(Application::Hook::AfterQuit, 0, [&] { calls.push_back("hook:quit"); });
    auto pause = Application::OnPause().Subscribe([&](bool p) { calls.push_back(p ? "pause" : "resume"); });
    auto quit = Application::OnQuit().Subscribe([&] { calls.push_back("quit"); });
    Application::SetPaused(true);
    Application::SetPaused(true);  // already paused: ignored
    Application::SetPaused(false);
    Application::Quit();
    Application::Quit();  // once
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "hook:pause", "resume", "quit", "hook:quit"}));
    EXPECT_TRUE(Application::isQuitting());
}

}  // namespace
