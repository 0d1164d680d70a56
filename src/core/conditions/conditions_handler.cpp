/*
 * Gathers the pass events of a set of conditions into one call of Passed. The subscriptions run
 * parallel to the conditions by index, and Forget empties both together. Since Passed may change
 * or destroy the handler, the code after it works from a destruction watch and a local copy of the
 * set.
 */
#include "core/conditions/conditions_handler.hpp"

namespace FYRNCommon::Conditions {

ConditionsHandler::ConditionsHandler(bool shouldClearAfterPassValue, std::vector<std::shared_ptr<ICondition>> set)
    : conditions(std::move(set)), shouldClearAfterPass(shouldClearAfterPassValue) {}

bool ConditionsHandler::AllPassed() const {
    // A null entry counts as not passed, so Passed is not reached while the set holds one.
    for (const auto& condition : conditions)
        if (condition == nullptr || !condition->IsPassed()) return false;
    return true;
}

void ConditionsHandler::Start() {
    if (AllPassed()) {
        Engine::DestructionWatch::Scope scope(watch);
        Passed();
        if (scope.Destroyed()) return;
        if (shouldClearAfterPass) {
            // The loop runs over a copy, so the member list may change while a condition is being
            // disposed.
            for (const auto& condition : std::vector<std::shared_ptr<ICondition>>(conditions))
                if (condition != nullptr) condition->Dispose();
            Forget();
        }
        return;
    }
    subscriptions.clear();
    subscriptions.resize(conditions.size());
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        ICondition* condition = conditions[i].get();
        // A skipped entry leaves its slot empty: if only the second of three has passed, slots 0
        // and 2 are filled and slot i still belongs to condition i.
        if (condition == nullptr || condition->IsPassed()) continue;
        subscriptions[i] = condition->OnPassed().Subscribe([this](ICondition* passed) { OnConditionPassed(passed); });
    }
}

void ConditionsHandler::OnConditionPassed(ICondition* /*condition*/) {
    if (!AllPassed()) return;
    // Keep the set alive through Passed, which may dispose the handler.
    const std::vector<std::shared_ptr<ICondition>> set = conditions;
    Engine::DestructionWatch::Scope scope(watch);
    Passed();
    if (scope.Destroyed()) return;
    if (conditions.empty() && !set.empty()) return;  // disposed during Passed
    for (std::size_t i = 0; i < set.size(); ++i) {
        // Passed may have changed the subscriptions, so their size is checked again.
        if (i < subscriptions.size()) subscriptions[i].Reset();
        if (shouldClearAfterPass && set[i] != nullptr) set[i]->Dispose();
    }
    if (shouldClearAfterPass) Forget();
}

void ConditionsHandler::Dispose() {
    const std::vector<std::shared_ptr<ICondition>> set = conditions;
    for (const auto& condition : set)
        if (condition != nullptr) condition->Dispose();
    Forget();
}

void ConditionsHandler::Forget() {
    conditions.clear();
    subscriptions.clear();
}

}  // namespace FYRNCommon::Conditions
