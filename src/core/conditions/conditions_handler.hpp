#pragma once
// ConditionsHandler: calls its owner (Passed) once every condition of a set
// has passed.
//
// Start checks the conditions in order; when all are passed (an empty set
// counts), Passed is called at once. Otherwise it follows OnPassed of each
// condition not passed yet, and on every such event asks all of them again,
// in order, stopping at the first that is not passed: the event alone is not
// trusted. When all are passed it calls Passed, then stops following each
// condition and, with shouldClearAfterPass, disposes each one and forgets
// the set. Without shouldClearAfterPass the owner disposes the handler.
//
// Passed may call Dispose on the handler, or destroy it: nothing of a
// destroyed handler is touched after Passed returns.
#include <memory>
#include <vector>

#include "core/conditions/condition.hpp"
#include "platform/util/destruction_watch.hpp"

namespace FYRNCommon::Conditions {

class ConditionsHandler {
public:
    ConditionsHandler(bool shouldClearAfterPass, std::vector<std::shared_ptr<ICondition>> conditions);
    virtual ~ConditionsHandler() = default;
    ConditionsHandler(const ConditionsHandler&) = delete;
    ConditionsHandler& operator=(const ConditionsHandler&) = delete;

    void Start();
    // Disposes every condition in order and forgets the set.
    virtual void Dispose();

protected:
    virtual void Passed() = 0;

    std::vector<std::shared_ptr<ICondition>> conditions;
    bool shouldClearAfterPass;

private:
    bool AllPassed() const;
    void OnConditionPassed(ICondition* condition);
    void Forget();

    std::vector<Engine::Subscription> subscriptions;
    Engine::DestructionWatch watch;
};

}  // namespace FYRNCommon::Conditions
