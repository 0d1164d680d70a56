#pragma once
// DestructionWatch: lets a member function that calls out of its object (a
// handler, a callback, an owner's override) learn afterwards whether the
// object was destroyed meanwhile, so that it touches nothing of it again.
//
// The object holds a DestructionWatch member. The calling code opens a
// Scope on it before the call and asks Destroyed() after it; when the
// object's destructor ran in between, Destroyed() is true and the code
// returns at once. Scopes on one watch nest; they live on the stack and must
// not be held across a coroutine suspension. Nothing is allocated: the open
// scopes form a chain through the stack frames, which the destructor marks.
//
// Copying or moving an object gives the new object a watch of its own, with
// no scope open on it.
namespace Engine {

class DestructionWatch {
public:
    class Scope {
    public:
// Linking this stack object into the watch is the design: ~Scope unlinks it
// again, unless the watch was destroyed first, which GCC cannot follow through
// the call in between and so reports a dangling pointer.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit Scope(const DestructionWatch& watch) noexcept : watch_(&watch), next_(watch.top_) {
            watch.top_ = this;
        }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            if (watch_ != nullptr) watch_->top_ = next_;
        }
        // True once the watched object was destroyed.
        bool Destroyed() const noexcept { return watch_ == nullptr; }

    private:
        friend class DestructionWatch;
        const DestructionWatch* watch_;
        Scope* next_;
    };

    DestructionWatch() noexcept = default;
    DestructionWatch(const DestructionWatch&) noexcept {}
    DestructionWatch& operator=(const DestructionWatch&) noexcept { return *this; }
    ~DestructionWatch() {
        for (Scope* scope = top_; scope != nullptr; scope = scope->next_) scope->watch_ = nullptr;
    }

private:
    mutable Scope* top_ = nullptr;
};

}  // namespace Engine
