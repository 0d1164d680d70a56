#include "platform/events/event.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/events/multicast_action.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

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

// An event makes its handler storage with its first handler: before that,
// and after a move took it away, every operation works on no handlers.
TEST(EventTest, AnEventWithoutHandlersOrMovedFromDoesNothingUntilOneIsAdded) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Engine::Event<int> event;
    event.Raise(1);
    event.Remove(&a, &Listener::On);
    event.Clear();
    EXPECT_TRUE(event.Empty());
    EXPECT_EQ(event.Count(), 0u);
    Engine::Subscription token = event.Subscribe([&](int v) { log.push_back("s" + std::to_string(v)); });
    event.Raise(2);
    Engine::Event<int> moved(std::move(event));
    moved.Raise(3);
    event.Raise(4);  // NOLINT(bugprone-use-after-move): a moved-from event has no handlers
    EXPECT_TRUE(event.Empty());
    event.Add(&a, &Listener::On);
    event.Raise(5);
    token.Reset();
    moved.Raise(6);
    EXPECT_EQ(log, (std::vector<std::string>{"s2", "s3", "a5"}));
    EXPECT_TRUE(moved.Empty());
}

TEST(EventTest, AHandlerAddedDuringARaiseCountsFromTheNextRaiseAndOneRemovedIsNotCalled) {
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
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "first2", "late2"}));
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

// An owner that takes its handler out when it dies, as the owners of
// member handlers do; deleting it during a raise must keep its handler from
// being called on freed memory.
struct Owner {
    Engine::Event<int>& event;
    std::vector<std::string>& log;
    std::string name;
    Owner(Engine::Event<int>& e, std::vector<std::string>& l, std::string n) : event(e), log(l), name(std::move(n)) {
        event.Add(this, &Owner::On);
    }
    ~Owner() { event.Remove(this, &Owner::On); }
    void On(int v) { log.push_back(name + std::to_string(v)); }
};

// Each way a later handler of the same raise can go away during it.
TEST(EventTest, AHandlerTakenOutDuringARaiseByAnyoneIsNotCalledByIt) {
    struct Case {
        const char* name;
        // Run by the first handler, in the first raise: takes out "victim".
        std::function<void(Engine::Event<int>&, std::unique_ptr<Owner>&, Engine::Subscription&)> takeOut;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"its owner is deleted",
         [](auto&, auto& victim, auto&) { victim.reset(); },
         {"first1", "token1", "first2", "token2"}},
        {"its token is reset",
         [](auto&, auto&, auto& token) { token.Reset(); },
         {"first1", "victim1", "first2", "victim2"}},
        {"the event is cleared", [](auto& event, auto&, auto&) { event.Clear(); }, {"first1"}},
        {"it is removed in a nested raise",
         [](auto& event, auto& victim, auto&) {
             Owner* v = victim.get();
             Engine::Subscription remover = event.Subscribe([&event, v](int) { event.Remove(v, &Owner::On); });
             event.Raise(0);  // the remover was added during the outer raise: only the inner one has it
         },
         {"first1", "first0", "victim0", "token0", "token1", "first2", "token2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        Engine::Event<int> event;
        std::unique_ptr<Owner> victim;
        Engine::Subscription token;
        bool done = false;
        Engine::Subscription first = event.Subscribe([&](int v) {
            log.push_back("first" + std::to_string(v));
            if (done) return;
            done = true;
            c.takeOut(event, victim, token);
        });
        victim = std::make_unique<Owner>(event, log, "victim");
        token = event.Subscribe([&](int v) { log.push_back("token" + std::to_string(v)); });
        event.Raise(1);
        event.Raise(2);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(EventTest, AnEventDestroyedByItsHandlerFinishesTheRaiseWithItsOtherHandlers) {
    struct Holder {
        Engine::Event<> event;
    };
    auto holder = std::make_unique<Holder>();
    std::vector<std::string> log;
    Engine::Subscription a = holder->event.Subscribe([&, &h = holder] {
        h.reset();
        log.push_back("a after the event died");  // the lambda's captures are still there
    });
    Engine::Subscription b = holder->event.Subscribe([&] { log.push_back("b"); });
    holder->event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"a after the event died", "b"}));
    EXPECT_FALSE(a.IsActive());
}

// A handler that adds many during its call moves the list's storage under
// it: its own captures must stay readable (a small lambda lives in its
// Action, which moves with the list).
TEST(EventTest, AHandlerMayGrowTheListDuringItsCall) {
    struct State {
        Engine::Event<> event;
        std::vector<Engine::Subscription> added;
        int calls = 0, late = 0;
    } state;
    State* st = &state;
    Engine::Subscription first = state.event.Subscribe([st] { ++st->calls; });
    Engine::Subscription grower = state.event.Subscribe([st] {
        if (st->added.empty())
            for (int i = 0; i < 20; ++i) st->added.push_back(st->event.Subscribe([st] { ++st->late; }));
        ++st->calls;  // reads its capture after the list moved
    });
    state.event.Raise();
    state.event.Raise();
    EXPECT_EQ(state.calls, 4);
    EXPECT_EQ(state.late, 20);
}

TEST(MulticastActionTest, AnActionTakenOutDuringAnInvokeIsNotCalledByItAndOneAddedWaits) {
    struct Case {
        const char* name;
        std::function<void(Engine::MulticastAction<int>&, const Engine::Action<int>& victim)> change;
        std::vector<std::string> expected;
    };
    std::vector<std::string> log;
    Engine::Action<int> added = [&](int v) { log.push_back("added" + std::to_string(v)); };
    const std::vector<Case> cases = {
        {"removed", [](auto& m, auto& victim) { m.Remove(victim); }, {"first1", "first2"}},
        {"cleared", [](auto& m, auto&) { m.Clear(); }, {"first1"}},
        {"replaced by Set", [&](auto& m, auto&) { m.Set(added); }, {"first1", "added2"}},
        {"another added", [&](auto& m, auto&) { m.Add(added); }, {"first1", "victim1", "first2", "victim2", "added2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Engine::MulticastAction<int> actions;
        Engine::Action<int> victim = [&](int v) { log.push_back("victim" + std::to_string(v)); };
        bool done = false;
        actions.Add([&](int v) {
            log.push_back("first" + std::to_string(v));
            if (!done) c.change(actions, victim);
            done = true;
        });
        actions.Add(victim);
        actions.Invoke(1);
        actions.Invoke(2);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(MulticastActionTest, ItsOwnerMayBeDestroyedByOneOfItsActions) {
    struct Holder {
        Engine::MulticastAction<> actions;
    };
    auto holder = std::make_unique<Holder>();
    int calls = 0;
    holder->actions.Add([&] {
        holder.reset();
        ++calls;
    });
    holder->actions.Add([&] { ++calls; });
    holder->actions.Invoke();
    EXPECT_EQ(calls, 2);
}

// A component that follows an event and never leaves it: once destroyed it
// is skipped, by the raise in progress and by later ones.
class Follower : public Engine::Behaviour {
public:
    void On() { ++calls; }
    int calls = 0;
};

class EventObjectTest : public Testing::PlatformTest {};

TEST_F(EventObjectTest, AHandlerOfADestroyedEngineObjectIsSkipped) {
    Engine::Event<> event;
    Engine::GameObject* go = Engine::GameObject::Create("Follower");
    Follower* follower = go->AddComponent<Follower>();
    int firstCalls = 0;
    Engine::Subscription first = event.Subscribe([&] {
        if (++firstCalls == 1) Engine::DestroyImmediate(go);
    });
    event.Add(follower, &Follower::On);
    event.Raise();
    event.Raise();
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(event.Count(), 2u) << "the handler stays until it is removed; it is only skipped";
}

}  // namespace
