#pragma once
// The library's simple conditions: constant ones, one set by hand, and a
// decorator over another condition.
#include <memory>
#include <vector>

#include "core/conditions/condition.hpp"

namespace FYRNCommon::Conditions {

// A condition whose answer never changes; it never raises.
template <bool Passed>
class ConstantCondition : public ICondition {
public:
    Engine::Event<ICondition*>& OnPassed() override { return onPassed; }
    bool IsPassed() const override { return Passed; }
    void Dispose() override {}

private:
    Engine::Event<ICondition*> onPassed;
};

using AlwaysPassedCondition = ConstantCondition<true>;
using AlwaysFailedCondition = ConstantCondition<false>;

// Passed as its owner sets it; not passed at creation.
class InvokedCondition : public ICondition {
public:
    Engine::Event<ICondition*>& OnPassed() override { return onPassed; }
    bool IsPassed() const override { return isPassed; }
    void Dispose() override {}
    // Stores the value; true raises OnPassed, also when it was already true.
    void SetPassed(bool value);

private:
    Engine::Event<ICondition*> onPassed;
    bool isPassed = false;
};

// Wraps a read-only condition: passed when the wrapped one is (never without
// one), and raises when the wrapped one passes and this IsPassed holds, or
// on TryPass. Subclasses add requirements by overriding IsPassed.
//
// Connecting another condition does not release the one connected before:
// its passing still makes this decorator check (and raise when IsPassed
// holds). Dispose stops following the current one; destruction stops all.
class ConditionDecorator : public ICondition {
public:
    ConditionDecorator() = default;
    explicit ConditionDecorator(std::shared_ptr<IReadOnlyCondition> condition);

    Engine::Event<ICondition*>& OnPassed() override { return onPassed; }
    bool IsPassed() const override;
    void Dispose() override;

    // Stores the condition and, when there is one, follows its OnPassed.
    void ConnectCondition(std::shared_ptr<IReadOnlyCondition> condition);
    // Raises OnPassed when IsPassed holds.
    void TryPass();

protected:
    Engine::Event<ICondition*> onPassed;
    std::shared_ptr<IReadOnlyCondition> condition;

private:
    void OnConditionPassed(ICondition* passed);

    Engine::Subscription currentSubscription;
    std::vector<Engine::Subscription> earlierSubscriptions;
};

}  // namespace FYRNCommon::Conditions
