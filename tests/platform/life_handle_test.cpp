/*
 * Checks that a handle yields its owner while that owner lives and null afterwards, even when the
 * slot behind it is taken again or the owner is copied. The owner holds its slot as a member, so
 * destroying the owner is all it takes to end its handles.
 */
#include "platform/util/life_handle.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

struct Owner {
    Engine::LifeHandle<Owner> Handle() { return slot.Handle(this); }
    int calls = 0;
    Engine::LifeSlot<Owner> slot;
};

static_assert(std::is_trivially_copyable_v<Engine::LifeHandle<Owner>>);
// Eight bytes leave room for an int beside the handle in the 16-byte callback tested below.
static_assert(sizeof(Engine::LifeHandle<Owner>) == 8);

TEST(LifeHandleTest, AHandleReadsItsOwnerUntilTheOwnerIsGone) {
    auto owner = std::make_unique<Owner>();
    const Engine::LifeHandle<Owner> first = owner->Handle();
    const Engine::LifeHandle<Owner> second = owner->Handle();
    EXPECT_EQ(first.Get(), owner.get());
    EXPECT_EQ(second.Get(), owner.get()) << "every handle of one owner reads it";
    owner.reset();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_FALSE(second);
    EXPECT_EQ(Engine::LifeHandle<Owner>().Get(), nullptr) << "a default handle is none";
}

TEST(LifeHandleTest, AFreedSlotTakenAgainNeverShowsTheNewOwnerToOldHandles) {
    // Many owners come and go, so that slots are freed and taken again.
    std::vector<Engine::LifeHandle<Owner>> stale;
    for (int round = 0; round < 50; ++round) {
        // Dies at the end of the round, so its slot is free again before the next owner asks for
        // one.
        auto owner = std::make_unique<Owner>();
        stale.push_back(owner->Handle());
    }
    // Kept alive together, so that they hold many slots at once while the stale handles are read.
    std::vector<std::unique_ptr<Owner>> living;
    for (int i = 0; i < 50; ++i) {
        living.push_back(std::make_unique<Owner>());
        (void)living.back()->Handle();
    }
    for (const Engine::LifeHandle<Owner>& handle : stale) EXPECT_EQ(handle.Get(), nullptr);
    for (const auto& owner : living) EXPECT_EQ(owner->Handle().Get(), owner.get());
}

TEST(LifeHandleTest, ACopiedOwnerGetsASlotOfItsOwn) {
    auto original = std::make_unique<Owner>();
    const Engine::LifeHandle<Owner> handle = original->Handle();
    // The implicit copy constructor copies the slot member too; the copy must still answer with
    // its own address.
    auto copy = std::make_unique<Owner>(*original);
    EXPECT_EQ(copy->Handle().Get(), copy.get());
    EXPECT_EQ(handle.Get(), original.get()) << "the copy leaves the original's handles alone";
    original.reset();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(copy->Handle().Get(), copy.get());
}

TEST(LifeHandleTest, ACallbackHoldingAHandleIsKeptInsideItsFunctionAndDoesNothingOnceTheOwnerIsGone) {
    auto owner = std::make_unique<Owner>();
    const Engine::LifeHandle<Owner> handle = owner->Handle();
    // Captures the handle by value and not the owner, so the callback may outlive the owner and
    // asks again at each call.
    auto callback = [handle, step = 2] {
        if (Owner* o = handle.Get()) o->calls += step;
    };
    static_assert(std::is_trivially_copyable_v<decltype(callback)> && sizeof(callback) <= 16,
                  "small and trivially copyable: std::function keeps it inline");
    std::function<void()> function = callback;
    function();
    EXPECT_EQ(owner->calls, 2);
    owner.reset();
    function();  // reaches nothing
}

}  // namespace
