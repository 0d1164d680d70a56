#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/events/event.hpp"

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void On(int value) { log->push_back(name + std::to_string(value)); }
};

TEST(EventTest, AddsAndRemovesByIdentity) {
    std::vector<std::string> log;
    Engine::Event<int> event;
    Listener a{&log, "a"}, b{&log, "b"};
    event.Add(&a, &Listener::On);
    event.Add(&b, &Listener::On);
    event.Add(&a, &Listener::On);  // twice: called twice
    event.Raise(1);
    event.Remove(&a, &Listener::On);  // the last added copy goes
    event.Raise(2);
    event.Remove(&b, &Listener::On);
    event.Remove(&b, &Listener::On);  // not there: nothing
    event.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1", "a2", "b2", "a3"}));
}

TEST(EventTest, AHandlerAddedOrRemovedDuringARaiseCountsFromTheNextRaise) {
    std::vector<std::string> log;
    Engine::Event<int> event;
    Listener late{&log, "late"}, victim{&log, "victim"};
    Engine::Subscription first = event.Subscribe([&](int v) {
        log.push_back("first" + std::to_string(v));
        if (v == 1) {
            event.Add(&late, &Listener::On);
            event.Remove(&victim, &Listener::On);
        }
    });
    event.Add(&victim, &Listener::On);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "victim1", "first2", "late2"}));
}

TEST(EventTest, SubscriptionTokensRemoveThemselvesAndMayOutliveTheEvent) {
    int calls = 0;
    Engine::Subscription outlives;
    {
        Engine::Event<> event;
        {
            Engine::Subscription s = event.Subscribe([&] { ++calls; });
            event.Raise();
        }
        event.Raise();
        outlives = event.Subscribe([&] { ++calls; });
        EXPECT_EQ(event.Count(), 1u);
    }
    outlives.Reset();  // the event is gone; nothing happens
    EXPECT_EQ(calls, 1);
}

}  // namespace
