/*
 * Runs a conditions handler and the basic conditions through their calls and checks when
 * completion is reported. The scripted condition keeps its answer apart from its event, so a test
 * can raise without passing, or have a condition passed before Start. The handler gets its set at
 * construction, Start begins the following, and completion arrives through the Passed override,
 * where the test handlers count it, dispose themselves or get destroyed. The later tests cover the
 * invoked condition and the decorator, which forwards the event of the condition it wraps.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/conditions/basic_conditions.hpp"
#include "core/conditions/conditions_handler.hpp"
#include "fixtures/platform_test.hpp"

namespace {

using namespace FYRNCommon::Conditions;

// A condition whose answer and events the test sets apart, to show that the
// handler asks IsPassed and does not trust the event alone.
class ScriptedCondition : public ICondition {
public:
    // Returns the public member by reference, so the handler's subscription lands in onPassed and
    // a test can ask onPassed.Empty() whether anyone still follows.
    Engine::Event<ICondition*>& OnPassed() override { return onPassed; }
    bool IsPassed() const override { return passed; }
    // Counts calls and releases nothing, so a second Dispose by the handler shows as 2.
    void Dispose() override { ++disposed; }
    void Raise() { onPassed.Raise(this); }
    // The answer changes before the event goes out, because the handler asks IsPassed during the
    // raise. The other way round it would still read false and not complete.
    void Pass() {
        passed = true;
        Raise();
    }

    bool passed = false;
    int disposed = 0;
    Engine::Event<ICondition*> onPassed;
};

class CountingHandler : public ConditionsHandler {
public:
    using ConditionsHandler::ConditionsHandler;
    int passedCalls = 0;
    // Size of the set on entry to Passed. For a clearing handler with two conditions it is 2,
    // while Set() is empty afterwards, which shows that clearing comes after Passed.
    std::size_t conditionsAtPassed = 0;
    bool disposeInPassed = false;
    const std::vector<std::shared_ptr<ICondition>>& Set() const { return conditions; }

protected:
    void Passed() override {
        ++passedCalls;
        conditionsAtPassed = conditions.size();
        // Runs Dispose from inside the base class's own completion, so the base must cope with
        // being disposed before Passed returns.
        if (disposeInPassed) Dispose();
    }
};

std::shared_ptr<ScriptedCondition> Scripted(bool passed = false) {
    auto c = std::make_shared<ScriptedCondition>();
    c->passed = passed;
    return c;
}

// Takes each row through Start, the passes in order, then one more raise from each condition. For
// "one already passed", Start leaves the count at 0, passing index 1 makes it 1, and the late
// raises keep it at 1.
TEST(ConditionsHandlerTest, AllOfTable) {
    // Each case: initial answers, then an order in which conditions pass;
    // the handler must call Passed exactly once, after the last one passes.
    struct Case {
        const char* name;
        std::vector<bool> initial;
        // Indices into initial. Conditions that are already true at the start are left out.
        std::vector<int> passOrder;
        // 1 when nothing is outstanding at Start, which includes the empty set, otherwise 0.
        int passedAfterStart;
        // Handed to the constructor. When true, the handler disposes each condition once and
        // empties its set after passing; when false it does neither.
        bool clear;
    };
    const Case cases[] = {
        {"empty set", {}, {}, 1, false},
        {"all passed at start", {true, true}, {}, 1, true},
        {"second passes first", {false, false}, {1, 0}, 0, false},
        {"first passes first", {false, false}, {0, 1}, 0, true},
        {"one already passed", {true, false}, {1}, 0, true},
        {"three in reverse", {false, false, false}, {2, 1, 0}, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<ScriptedCondition>> scripted;
        std::vector<std::shared_ptr<ICondition>> set;
        for (bool initial : c.initial) {
            scripted.push_back(Scripted(initial));
            // Both vectors share the same conditions. The scripted one keeps them alive after a
            // clearing handler lets go, so they can still be raised and their dispose counts read.
            set.push_back(scripted.back());
        }
        CountingHandler handler(c.clear, set);
        handler.Start();
        EXPECT_EQ(handler.passedCalls, c.passedAfterStart) << c.name;
        for (std::size_t i = 0; i < c.passOrder.size(); ++i) {
            // Checked before each pass, so a handler that completes too early fails at the exact
            // step. Rows that complete in Start have an empty passOrder and skip this loop.
            EXPECT_EQ(handler.passedCalls, 0) << c.name << " before pass " << i;
            scripted[static_cast<std::size_t>(c.passOrder[i])]->Pass();
        }
        EXPECT_EQ(handler.passedCalls, 1) << c.name;
        // No further calls once passed.
        for (auto& s : scripted) s->Raise();
        EXPECT_EQ(handler.passedCalls, 1) << c.name;
        for (auto& s : scripted) EXPECT_EQ(s->disposed, c.clear ? 1 : 0) << c.name;
        // The second half is for the "empty set" row, which does not clear but has nothing to
        // hold.
        EXPECT_EQ(handler.Set().empty(), c.clear || c.initial.empty()) << c.name;
        // Skipped for the empty set, where the expected 0 is also the counter's initial value and
        // would prove nothing.
        if (!c.initial.empty()) {
            EXPECT_EQ(handler.conditionsAtPassed, c.initial.size()) << c.name;
        }
    }
}

TEST(ConditionsHandlerTest, AConditionThatRaisesWithoutPassingDoesNotComplete) {
    auto a = Scripted();
    CountingHandler handler(false, {a});
    handler.Start();
    // The handler must ignore this raise yet stay subscribed, or the real pass below would go
    // unnoticed.
    a->Raise();
    EXPECT_EQ(handler.passedCalls, 0);
    a->Pass();
    EXPECT_EQ(handler.passedCalls, 1);
}

TEST(ConditionsHandlerTest, AllPassedAtStartSubscribesToNothing) {
    auto a = Scripted(true);
    CountingHandler handler(false, {a});
    handler.Start();
    EXPECT_EQ(handler.passedCalls, 1);
    // Start completed the handler directly, so the event has no subscriber even though a
    // non-clearing handler still holds the condition.
    EXPECT_TRUE(a->onPassed.Empty());
}

TEST(ConditionsHandlerTest, DisposeDisposesEveryConditionAndStopsFollowing) {
    auto a = Scripted();
    auto b = Scripted();
    CountingHandler handler(false, {a, b});
    handler.Start();
    handler.Dispose();
    EXPECT_EQ(a->disposed, 1);
    EXPECT_EQ(b->disposed, 1);
    EXPECT_TRUE(a->onPassed.Empty());
    // Both conditions now answer true and raise, which would complete the handler if it still
    // followed them.
    a->Pass();
    b->Pass();
    EXPECT_EQ(handler.passedCalls, 0);
}

TEST(ConditionsHandlerTest, PassedMayDisposeTheHandler) {
    auto a = Scripted();
    // Clearing is on as well, so the condition could be disposed twice: by Dispose inside Passed
    // and by the clearing that follows it.
    CountingHandler handler(true, {a});
    handler.disposeInPassed = true;
    handler.Start();
    a->Pass();
    EXPECT_EQ(handler.passedCalls, 1);
    EXPECT_EQ(a->disposed, 1);  // once, by Dispose inside Passed
}

TEST(ConditionsHandlerTest, ReleasingTheLastReferenceDuringTheRaiseIsSafe) {
    // The handler holds the only reference to its condition, as with a
    // condition built by a creator.
    auto invoked = std::make_shared<InvokedCondition>();
    // Taken before the move, which leaves the handler as sole owner. Clearing may destroy the
    // condition during SetPassed, so raw must not be used after that call.
    InvokedCondition* raw = invoked.get();
    CountingHandler handler(true, {std::move(invoked)});
    handler.Start();
    raw->SetPassed(true);
    EXPECT_EQ(handler.passedCalls, 1);
    EXPECT_TRUE(handler.Set().empty());
}

// A handler whose owner drops it when it passes.
class SelfDroppingHandler : public ConditionsHandler {
public:
    // Keeps references to the caller's pointer and counter, so both must outlive the handler. The
    // pointer may still be empty here; the test fills it once construction is done.
    SelfDroppingHandler(bool clear, std::vector<std::shared_ptr<ICondition>> set,
                        std::unique_ptr<SelfDroppingHandler>& owner, int& passed)
        : ConditionsHandler(clear, std::move(set)), owner(owner), passedCalls(passed) {}

protected:
    // The count comes first because owner.reset() deletes this object, and no member may be
    // touched after it.
    void Passed() override {
        ++passedCalls;
        owner.reset();
    }

private:
    std::unique_ptr<SelfDroppingHandler>& owner;
    int& passedCalls;
};

// The two flags give four runs: Passed is reached either from Start or from a condition's event,
// with and without clearing. In each, the base class must not use its members once Passed has
// returned.
TEST(ConditionsHandlerTest, PassedMayDestroyTheHandler) {
    for (bool clear : {false, true}) {
        for (bool passedAtStart : {true, false}) {
            SCOPED_TRACE(std::string(clear ? "clearing" : "keeping") + (passedAtStart ? ", at start" : ", later"));
            auto condition = Scripted(passedAtStart);
            std::unique_ptr<SelfDroppingHandler> handler;
            int passed = 0;
            handler = std::make_unique<SelfDroppingHandler>(clear, std::vector<std::shared_ptr<ICondition>>{condition},
                                                            handler, passed);
            handler->Start();
            if (!passedAtStart) condition->Pass();
            EXPECT_EQ(passed, 1);
            EXPECT_EQ(handler, nullptr);
            EXPECT_EQ(condition->disposed, 0) << "a destroyed handler disposes nothing after Passed";
            EXPECT_TRUE(condition->onPassed.Empty()) << "its subscription went with it";
        }
    }
}

TEST(BasicConditionsTest, ConstantsAndInvoked) {
    AlwaysPassedCondition always;
    AlwaysFailedCondition never;
    EXPECT_TRUE(always.IsPassed());
    EXPECT_FALSE(never.IsPassed());

    InvokedCondition invoked;
    int raised = 0;
    auto token = invoked.OnPassed().Subscribe([&](ICondition* c) {
        EXPECT_EQ(c, &invoked);
        ++raised;
    });
    EXPECT_FALSE(invoked.IsPassed());
    invoked.SetPassed(true);
    // Each call with true raises, even without a change, so the count goes to 2; a call with false
    // raises nothing.
    invoked.SetPassed(true);
    EXPECT_EQ(raised, 2);
    invoked.SetPassed(false);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(invoked.IsPassed());
}

TEST(BasicConditionsTest, DecoratorFollowsItsCondition) {
    ConditionDecorator empty;
    int emptyRaised = 0;
    auto emptyToken = empty.OnPassed().Subscribe([&](ICondition*) { ++emptyRaised; });
    // With no condition connected the decorator counts as not passed, so TryPass has nothing to
    // announce.
    EXPECT_FALSE(empty.IsPassed());
    empty.TryPass();
    EXPECT_EQ(emptyRaised, 0);

    auto inner = std::make_shared<InvokedCondition>();
    ConditionDecorator decorator(inner);
    int raised = 0;
    auto token = decorator.OnPassed().Subscribe([&](ICondition* c) {
        // Subscribers receive the decorator itself, not the condition inside it.
        EXPECT_EQ(c, &decorator);
        ++raised;
    });
    EXPECT_FALSE(decorator.IsPassed());
    inner->SetPassed(true);
    EXPECT_TRUE(decorator.IsPassed());
    EXPECT_EQ(raised, 1);
    // TryPass checks again and raises each time the answer is true, so the count goes from 1 to 2.
    decorator.TryPass();
    EXPECT_EQ(raised, 2);
    decorator.Dispose();
    inner->SetPassed(true);
    EXPECT_EQ(raised, 2);
}

// A decorator that adds a requirement, as features derive from it.
class GatedDecorator : public ConditionDecorator {
public:
    using ConditionDecorator::ConditionDecorator;
    bool open = false;
    // The base class checks this override before raising, both when the inner event arrives and in
    // TryPass.
    bool IsPassed() const override { return open && ConditionDecorator::IsPassed(); }
};

TEST(BasicConditionsTest, DecoratorSubclassRequirementsGateTheEvent) {
    auto inner = std::make_shared<InvokedCondition>();
    GatedDecorator gated(inner);
    int raised = 0;
    auto token = gated.OnPassed().Subscribe([&](ICondition*) { ++raised; });
    inner->SetPassed(true);
    EXPECT_EQ(raised, 0);
    // Opening the gate is a plain assignment and raises nothing, so TryPass must follow to
    // announce the pass.
    gated.open = true;
    gated.TryPass();
    EXPECT_EQ(raised, 1);
}

TEST(BasicConditionsTest, ReconnectingKeepsFollowingTheEarlierCondition) {
    auto first = std::make_shared<InvokedCondition>();
    auto second = std::make_shared<InvokedCondition>();
    ConditionDecorator decorator(first);
    // Replaces the condition that is asked for its answer, but the subscription to the first one
    // stays.
    decorator.ConnectCondition(second);
    int raised = 0;
    auto token = decorator.OnPassed().Subscribe([&](ICondition*) { ++raised; });
    first->SetPassed(true);  // checks, but the current condition is not passed
    EXPECT_EQ(raised, 0);
    second->SetPassed(true);
    EXPECT_EQ(raised, 1);
    first->SetPassed(true);  // the earlier condition still makes it check
    EXPECT_EQ(raised, 2);
}

}  // namespace
