#pragma once
// The conditions vocabulary: a condition can be asked whether it is passed
// and announces, through OnPassed, when it becomes passed. A condition lives
// from its creation, when it follows its source, to Dispose, when it stops.
// Nothing is saved: IsPassed is recomputed from the live state of the source.
//
// The generic forms over a value (IsPassed takes the value) are named
// ...Of<T>.
#include <memory>

#include "platform/events/event.hpp"

namespace FYRNCommon::Conditions {

class ICondition;

class IReadOnlyCondition {
public:
    virtual ~IReadOnlyCondition() = default;
    // Handlers are added to and removed from this event; it carries the
    // condition that passed.
    virtual Engine::Event<ICondition*>& OnPassed() = 0;
    virtual bool IsPassed() const = 0;
};

class ICondition : public IReadOnlyCondition {
public:
    virtual void Dispose() = 0;
};

template <class T>
class IConditionOf;

template <class T>
class IReadOnlyConditionOf {
public:
    virtual ~IReadOnlyConditionOf() = default;
    virtual Engine::Event<IConditionOf<T>*>& OnPassed() = 0;
    virtual bool IsPassed(const T& value) const = 0;
};

template <class T>
class IConditionOf : public IReadOnlyConditionOf<T> {
public:
    virtual void Dispose() = 0;
};

}  // namespace FYRNCommon::Conditions

namespace FYRNCommon::Conditions::Creators {

// A record of the remote configuration that builds a live condition when
// its reader needs one.
class IConditionCreator {
public:
    virtual ~IConditionCreator() = default;
    virtual std::unique_ptr<ICondition> Create() const = 0;
};

template <class T>
class IConditionCreatorOf {
public:
    virtual ~IConditionCreatorOf() = default;
    virtual std::unique_ptr<IConditionOf<T>> Create() const = 0;
};

}  // namespace FYRNCommon::Conditions::Creators
