#pragma once
// Reusable actions: something that happens, announced through OnAction each
// time it does. InvokedAction is the smallest form, raised by hand.
// The generic forms carry one value with the action (...Of<T>).
#include "platform/events/event.hpp"

namespace Core {

class IAction;

class IReadOnlyAction {
public:
    virtual ~IReadOnlyAction() = default;
    virtual Engine::Event<IAction*>& OnAction() = 0;
};

class IAction : public IReadOnlyAction {
public:
    virtual void Dispose() = 0;
};

template <class T>
class IActionOf;

template <class T>
class IReadOnlyActionOf {
public:
    virtual ~IReadOnlyActionOf() = default;
    virtual Engine::Event<IActionOf<T>*, T>& OnAction() = 0;
};

template <class T>
class IActionOf : public IReadOnlyActionOf<T> {
public:
    virtual void Dispose() = 0;
};

class InvokedAction : public IAction {
public:
    Engine::Event<IAction*>& OnAction() override { return onAction; }
    // Raises OnAction with this action.
    void Invoke() { onAction.Raise(this); }
    void Dispose() override {}

private:
    Engine::Event<IAction*> onAction;
};

}  // namespace Core
