/*
 * Tests a component that passes the application's pause, resume and quit on to static events.
 * Handlers subscribe to the events without needing the component, but calls reach them just while
 * one exists.
 */
#include "core/application/application_events.hpp"

#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/device/application.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Helper::ApplicationEvents::ApplicationEvents;

class ApplicationEventsTest : public Testing::PlatformTest {};

// The early handler is added before the component exists and still gets its calls later, so
// creating the relay must not replace the events or drop their handlers.
TEST_F(ApplicationEventsTest, RelaysPauseResumeAndQuitToHandlersAddedBeforeAndAfter) {
    std::vector<std::string> calls;
    auto early = ApplicationEvents::OnApplicationPauseEvent().Subscribe(
        [&](bool paused) { calls.push_back(paused ? "early paused" : "early resumed"); });
    Engine::Application::SetPaused(true);  // nothing relays yet
    Engine::Application::SetPaused(false);
    EXPECT_TRUE(calls.empty());

    Engine::GameObject::Create("ApplicationEvents")->AddComponent<ApplicationEvents>();
    auto late = ApplicationEvents::OnApplicationPauseEvent().Subscribe(
        [&](bool paused) { calls.push_back(paused ? "late paused" : "late resumed"); });
    int quits = 0;
    auto quit = ApplicationEvents::OnApplicationQuitEvent().Subscribe([&] { ++quits; });

    Engine::Application::SetPaused(true);
    Engine::Application::SetPaused(false);
    Engine::Application::Quit();
    // Each change reaches both handlers, in the order they subscribed, before the next one is
    // relayed.
    EXPECT_EQ(calls, (std::vector<std::string>{"early paused", "late paused", "early resumed", "late resumed"}));
    EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationEventsTest, ADestroyedRelayStopsRelaying) {
    auto* relay = Engine::GameObject::Create("ApplicationEvents")->AddComponent<ApplicationEvents>();
    int pauses = 0;
    // The token is held to the end of the test, so a count of 0 comes from the relay being gone
    // and not from a dropped subscription.
    auto token = ApplicationEvents::OnApplicationPauseEvent().Subscribe([&](bool) { ++pauses; });
    Engine::DestroyImmediate(relay->gameObject());
    Engine::Application::SetPaused(true);
    EXPECT_EQ(pauses, 0);
}

}  // namespace
