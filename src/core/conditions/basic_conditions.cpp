/*
 * Passes events along a chain: the wrapped condition's event reaches OnConditionPassed, which asks
 * the virtual IsPassed again before raising the decorator's own event, so a requirement added by a
 * subclass can hold the raise back.
 */
#include "core/conditions/basic_conditions.hpp"

namespace FYRNCommon::Conditions {

void InvokedCondition::SetPassed(bool value) {
    // Stored before the raise, so a handler that asks IsPassed already reads true.
    isPassed = value;
    if (value) onPassed.Raise(this);
}

ConditionDecorator::ConditionDecorator(std::shared_ptr<IReadOnlyCondition> wrapped) {
    ConnectCondition(std::move(wrapped));
}

bool ConditionDecorator::IsPassed() const { return condition != nullptr && condition->IsPassed(); }

void ConditionDecorator::Dispose() { currentSubscription.Reset(); }

void ConditionDecorator::ConnectCondition(std::shared_ptr<IReadOnlyCondition> wrapped) {
    if (currentSubscription.IsActive()) earlierSubscriptions.push_back(std::move(currentSubscription));
    condition = std::move(wrapped);
    if (condition != nullptr)
        currentSubscription =
            condition->OnPassed().Subscribe([this](ICondition* passed) { OnConditionPassed(passed); });
}

void ConditionDecorator::TryPass() {
    if (IsPassed()) onPassed.Raise(this);
}

void ConditionDecorator::OnConditionPassed(ICondition* /*passed*/) {
    if (IsPassed()) onPassed.Raise(this);
}

}  // namespace FYRNCommon::Conditions
