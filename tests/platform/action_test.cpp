#include "platform/events/action.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
