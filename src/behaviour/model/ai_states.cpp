/*
 * Implements the shared parts of AI states: the cached unit look-up, delayed calls and the deep
 * copies of routines. Cloning runs downwards from the overriding record through its lists to the
 * single states, so a copy shares no state objects with its source.
 */
#include "behaviour/model/ai_states.hpp"

#include <algorithm>

#include "core/update/paused_delayed_calls_manager.hpp"
#include "platform/tween/tween.hpp"

namespace Behaviour {

void BaseState::Initialize(const Engine::Ref<Units::BaseObject>& owner, Core::PausedDelayedCallsManager* delayedCalls) {
    unit = owner;
    pausedDelayedCallsManager = delayedCalls;
}

Units::BaseObject* BaseState::LookUpUnit() const {
    // Pointer, destruction count and result are stored together as the key and value of LiveUnit's
    // cache. A dead unit is cached too, and answers null until the count or the pointer changes.
    seenUnit_ = unit.RawPointer();
    unitLiveAt_ = Engine::Object::DestructionCount();
    unitAlive_ = unit.Get() != nullptr;
    unitLooked_ = true;
    return unitAlive_ ? seenUnit_ : nullptr;
}

Engine::TweenPtr BaseState::DelayedCall(float delay, std::function<void()> callback) const {
    if (pausedDelayedCallsManager != nullptr)
        return pausedDelayedCallsManager->DelayedCall(delay, std::move(callback), false);
    return Engine::Tweens::DelayedCall(delay, std::move(callback), false);
}

GoToRandomPositionInfo GoToRandomPositionInfo::Clone() const {
    GoToRandomPositionInfo copy = *this;
    // The plain copy above shares the getter, so it is replaced by a clone.
    if (randomPositionGetter) copy.randomPositionGetter = randomPositionGetter->Clone();
    return copy;
}

bool WaitUntilAttackStateInfo::IsListed(Units::AnimationAttackType type) const {
    return std::find(attackTypes.begin(), attackTypes.end(), type) != attackTypes.end();
}

StatesList StatesList::Clone() const {
    StatesList copy;
    copy.repeatCount = repeatCount;
    copy.states.reserve(states.size());
    // Entries are cloned one by one: a list of A, A, null becomes two separate clones of A and a
    // null, with positions kept.
    for (const std::shared_ptr<BaseState>& state : states) copy.states.push_back(state ? state->Clone() : nullptr);
    return copy;
}

std::shared_ptr<Units::IOverridingData> AiBehaviourOverridingData::Clone() const {
    auto copy = std::make_shared<AiBehaviourOverridingData>();
    copy->states.reserve(states.size());
    for (const StatesList& list : states) copy->states.push_back(list.Clone());
    return copy;
}

}  // namespace Behaviour
