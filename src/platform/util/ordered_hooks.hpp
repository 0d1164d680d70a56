#pragma once
// OrderedHooks: the platform systems' hooks of one moment (a frame step, the
// application going to the background), called by ascending order; hooks of
// equal order run in the order added.
//
// Run calls the hooks present when it starts: a hook added while the hooks
// run waits for the next run, and one removed meanwhile (by itself or by
// another) is not called any more. A removal during a run only marks the
// hook, so the running callback and the order of the others stay as they
// are; marked hooks are dropped, and added ones put in their place, when the
// outermost run ends. Main thread only.
#include <functional>
#include <vector>

namespace Engine {

class OrderedHooks {
public:
    void Add(int id, int order, std::function<void()> callback);
    void Remove(int id);
    void Clear();

    // Calls `call(callback)` for each hook (see above); what `call` throws
    // ends the run.
    template <class Call>
    void Run(Call&& call) {
        RunScope scope(*this);
        for (std::size_t i = 0; i < hooks_.size(); ++i)
            if (!hooks_[i].removed) call(hooks_[i].callback);
    }

private:
    struct Entry {
        int id;
        int order;
        std::function<void()> callback;
        bool removed = false;
    };
    struct RunScope {
        explicit RunScope(OrderedHooks& h) : hooks(h) { ++hooks.runs_; }
        RunScope(const RunScope&) = delete;
        RunScope& operator=(const RunScope&) = delete;
        ~RunScope() {
            if (--hooks.runs_ == 0) hooks.Settle();
        }
        OrderedHooks& hooks;
    };

    void Insert(Entry entry);
    void Settle();

    std::vector<Entry> hooks_;
    std::vector<Entry> added_;  // added during a run
    int runs_ = 0;
};

}  // namespace Engine
