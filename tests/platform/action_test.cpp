#include "platform/events/action.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Counter {
    int calls = 0;
    int last = 0;
    void Take(int value) {
        ++calls;
        last = value;
    }
    void Other(int) { calls += 100; }
};

int freeCalls = 0;
void FreeTake(int) { ++freeCalls; }

TEST(ActionTest, MemberActionsCompareByObjectAndMethod) {
    Counter a;
    Counter b;
    Engine::Action<int> first(&a, &Counter::Take);
    Engine::Action<int> again(&a, &Counter::Take);
    EXPECT_TRUE(first == again);
    EXPECT_FALSE(first == Engine::Action<int>(&b, &Counter::Take));
    EXPECT_FALSE(first == Engine::Action<int>(&a, &Counter::Other));
    first(7);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.last, 7);
}

TEST(ActionTest, LambdaActionsAreTheirOwnIdentity) {
    int calls = 0;
    Engine::Action<int> lambda([&calls](int) { ++calls; });
    Engine::Action<int> copy = lambda;
    Engine::Action<int> other([&calls](int) { ++calls; });
    EXPECT_TRUE(lambda == copy);
    EXPECT_FALSE(lambda == other);
    copy(1);
    EXPECT_EQ(calls, 1);

    Engine::Action<int> free(&FreeTake);
    EXPECT_TRUE(free == Engine::Action<int>(&FreeTake));
    const int freeCallsBefore = freeCalls;  // the counter lives as long as the program
    free(0);
    EXPECT_EQ(freeCalls, freeCallsBefore + 1);
}

TEST(ActionTest, NoneIsFalseAndThrowsWhenCalled) {
    Engine::Action<int> none;
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == nullptr);
    EXPECT_TRUE(none == Engine::Action<int>(nullptr));
    EXPECT_THROW(none(1), Engine::NullReferenceException);
    Counter* nobody = nullptr;
    EXPECT_FALSE(Engine::Action<int>(nobody, &Counter::Take));
}

TEST(ActionTest, RemovingTheFirstEqualEntryOfAList) {
    Counter a;
    std::vector<Engine::Action<int>> list{{&a, &Counter::Take}, {&a, &Counter::Other}, {&a, &Counter::Take}};
    auto it = std::find(list.begin(), list.end(), Engine::Action<int>(&a, &Counter::Take));
    list.erase(it);
    ASSERT_EQ(list.size(), 2u);
    for (const auto& action : list) action(0);
    EXPECT_EQ(a.calls, 101);
}

// What CallableInline tells: the Actions it names may be destroyed by their
// own call (the call reads them out first), so a caller may skip its guard
// copy; a callable in a shared block may not, and is named false. Under the
// sanitizers a wrong answer shows as a use of freed memory.
TEST(ActionTest, TheInlineQueryNamesTheActionsACallMayDestroy) {
    struct Case {
        const char* name;
        bool inlineExpected;
        // Makes an Action that resets `slot` during its call, then counts.
        std::function<Engine::Action<int>(std::unique_ptr<Engine::Action<int>>& slot, int& calls)> make;
    };
    static std::unique_ptr<Engine::Action<int>>* freeSlot = nullptr;
    static int* freeCount = nullptr;
    struct Resetter {
        std::unique_ptr<Engine::Action<int>>* slot;
        int* calls;
        void Take(int) {
            slot->reset();
            ++*calls;
        }
    };
    static std::vector<std::unique_ptr<Resetter>> resetters;
    const std::vector<Case> cases = {
        {"a small lambda", true,
         [](auto& slot, int& calls) {
             return Engine::Action<int>([s = &slot, c = &calls](int) {
                 s->reset();
                 ++*c;
             });
         }},
        {"a member function", true,
         [](auto& slot, int& calls) {
             resetters.push_back(std::make_unique<Resetter>(Resetter{&slot, &calls}));
             return Engine::Action<int>(resetters.back().get(), &Resetter::Take);
         }},
        {"a free function", true,
         [](auto& slot, int& calls) {
             freeSlot = &slot;
             freeCount = &calls;
             return Engine::Action<int>(+[](int) {
                 freeSlot->reset();
                 ++*freeCount;
             });
         }},
        {"a lambda holding a vector", false,
         [](auto& slot, int& calls) {
             return Engine::Action<int>([s = &slot, c = &calls, payload = std::vector<int>(8, 1)](int) {
                 s->reset();
                 ++*c;
                 EXPECT_EQ(payload.size(), 8u) << "the copy keeps the callable alive";
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Engine::Action<int>> slot;
        int calls = 0;
        slot = std::make_unique<Engine::Action<int>>(c.make(slot, calls));
        EXPECT_EQ(slot->CallableInline(), c.inlineExpected);
        // Only the named ones are called in place while their call drops them.
        if (c.inlineExpected) {
            (*slot)(1);
        } else {
            const Engine::Action<int> copy = *slot;
            copy(1);
        }
        EXPECT_EQ(calls, 1);
    }
    resetters.clear();
}

}  // namespace
