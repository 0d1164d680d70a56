/*
 * Drives the application's pause, focus and quit state through static setters and checks which
 * changes reach subscribers, and in what order handlers and hooks run. That state is shared by the
 * whole process, so each test needs to start unpaused, focused and not quitting, with no
 * subscribers left over; the last test checks exactly that.
 */
#include "platform/device/application.hpp"

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"

namespace {

class ApplicationTest : public Testing::PlatformTest {};

TEST_F(ApplicationTest, RaisesOnChangesOnlyAndQuitsOnce) {
    std::vector<bool> pauses;
    std::vector<bool> focus;
    int quits = 0;
    auto a = Engine::Application::pauseChanged().Subscribe([&](bool p) { pauses.push_back(p); });
    auto b = Engine::Application::focusChanged().Subscribe([&](bool f) { focus.push_back(f); });
    auto c = Engine::Application::quitting().Subscribe([&] { ++quits; });
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    // Focus starts out true, so this call changes nothing and raises nothing. Only the false that
    // follows reaches the handler, which leaves one entry in the list.
    Engine::Application::SetFocused(true);
    Engine::Application::SetFocused(false);
    Engine::Application::Quit();
    Engine::Application::Quit();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focus, (std::vector<bool>{false}));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Engine::Application::isQuitting());
}

TEST_F(ApplicationTest, PauseAndQuitRunThePlatformHooksAfterTheGamesHandlers) {
    std::vector<std::string> calls;
    Engine::Application::AddHook(Engine::Application::Hook::AfterPause, 0, [&] { calls.push_back("hook:pause"); });
    Engine::Application::AddHook(Engine::Application::Hook::AfterQuit, 0, [&] { calls.push_back("hook:quit"); });
    auto a = Engine::Application::pauseChanged().Subscribe([&](bool p) { calls.push_back(p ? "pause" : "resume"); });
    auto b = Engine::Application::quitting().Subscribe([&] { calls.push_back("quit"); });
    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    Engine::Application::Quit();
    // The hooks were added before the handlers subscribed, yet they run after them. No hook entry
    // follows "resume", because AfterPause runs on pausing and not on unpausing.
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "hook:pause", "resume", "quit", "hook:quit"}));
}

TEST_F(ApplicationTest, StartsFreshAfterAReset) {
    EXPECT_FALSE(Engine::Application::isPaused());
    EXPECT_TRUE(Engine::Application::isFocused());
    EXPECT_FALSE(Engine::Application::isQuitting());
    EXPECT_TRUE(Engine::Application::pauseChanged().Empty());
}

}  // namespace
