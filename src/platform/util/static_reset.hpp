#pragma once
// Static state of static classes (their fields and static events) registers
// a reset here, once. Platform::Reset calls every reset, so each test starts
// from a fresh process state.
//
// Register may be called from any thread: a static first used on a worker
// thread (a facade polled while the SDK starts) registers its reset there,
// while the main thread registers its own. RunAll runs on the main thread;
// the resets themselves are not guarded.
#include <functional>

namespace Engine {

class StaticReset {
public:
    // Registers a reset; returns true so it can initialise a static flag.
    static bool Register(std::function<void()> reset);
    static void RunAll();
};

}  // namespace Engine
