/*
 * Runs a unit's behaviour states one after another, going back to the first after the last.
 * UnitSpawned builds the routine from defaultStates and starts it at once or waits for the unit to
 * report a target. StartState enters a state, the state's OnExit event leads to OnStateExit, and
 * that asks StartState for the next one. StopCurrentState breaks this chain on death, reset,
 * respawn and destruction. The index currentState is meaningful only together with the states
 * list, so the routine is stopped before the list is rebuilt.
 */
#include "behaviour/ai/ai_behaviour_states_unit_component.hpp"

#include "core/architecture/game_extensions.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "core/update/update_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_object.hpp"

namespace Behaviour {

namespace {

std::string NameOf(const Units::BaseObject* unit) {
    if (unit == nullptr) return "none";
    return Engine::Log::Printable(unit->gameObject() != nullptr ? unit->gameObject()->name() : unit->UnitKey());
}

}  // namespace

AiBehaviourStatesUnitComponent::~AiBehaviourStatesUnitComponent() {
    StopCurrentState();
    StopWaiting();
}

void AiBehaviourStatesUnitComponent::Construct(Core::PausedDelayedCallsManager* delayedCalls) {
    pausedDelayedCallsManager = delayedCalls;
}

void AiBehaviourStatesUnitComponent::Inject(const Engine::DI::DiContainer& container) {
    // A container without the service leaves the one given before.
    if (auto* delayedCalls = container.TryResolve<Core::PausedDelayedCallsManager>()) Construct(delayedCalls);
}

// The base call comes first because WaitForTarget needs the attached unit.
void AiBehaviourStatesUnitComponent::Initialize(Units::BaseObject* unit) {
    Units::UnitComponent<Units::BaseObject>::Initialize(unit);
    Core::GameExtensions::InjectSelf(this);
    if (shouldStartStatesOnUnitNear) WaitForTarget();
}

void AiBehaviourStatesUnitComponent::UnitSpawned() {
    Units::UnitComponent<Units::BaseObject>::UnitSpawned();
    // Stopping must precede the clear: the running state is found by its index in the list.
    StopCurrentState();
    states.clear();
    AddStateList(defaultStates);
    Units::BaseObject* unit = AttachedObject();
    animationUnitComponent = unit != nullptr ? unit->GetUnitComponent<Units::AnimationUnitComponent>() : nullptr;
    StopWaiting();
    if (!shouldStartStatesOnUnitNear)
        StartState(0);
    else
        WaitForTarget();
}

void AiBehaviourStatesUnitComponent::Kill(const std::string& killerName,
                                          const Units::DamageableInfo& killedAttackInfo) {
    Units::UnitComponent<Units::BaseObject>::Kill(killerName, killedAttackInfo);
    StopCurrentState();
}

void AiBehaviourStatesUnitComponent::OnDestroy() {
    StopCurrentState();
    StopWaiting();
}

std::type_index AiBehaviourStatesUnitComponent::OverridingDataType() const { return typeid(AiBehaviourOverridingData); }

// Replaces only the defaults; the running routine keeps its states until the next UnitSpawned
// rebuilds it.
void AiBehaviourStatesUnitComponent::TryApplyOverridingData(const Units::IOverridingData* overridingData) {
    if (auto* record = dynamic_cast<const AiBehaviourOverridingData*>(overridingData)) defaultStates = record->states;
}

std::shared_ptr<Units::IOverridingData> AiBehaviourStatesUnitComponent::GetCurrentOverridingData(
    Units::UnitType unitType) {
    (void)unitType;
    auto record = std::make_shared<AiBehaviourOverridingData>();
    // Copies the list of pointers, so the record shares its state objects with this component.
    record->states = defaultStates;
    return record;
}

// Appends each list repeatCount times: states A and B with a count of 2 give A, B, A, B. The
// repeats are the same objects, so a state must be able to be entered again after it ends.
void AiBehaviourStatesUnitComponent::AddStateList(const std::vector<StatesList>& statesLists) {
    Units::BaseObject* unit = AttachedObject();
    // The lists may be this component's own defaultStates: read them from a
    // copy of their references.
    const std::vector<StatesList> lists = statesLists;
    for (const StatesList& list : lists) {
        std::size_t added = 0;
        for (int i = 0; i < list.repeatCount; ++i)
            for (const std::shared_ptr<BaseState>& state : list.states)
                if (state) {
                    states.push_back(state);
                    ++added;
                }
        // Happens when repeatCount is zero or less, or when the list holds no non-null state.
        if (added == 0) {
            Engine::Log::Warning("AiBehaviourStatesUnitComponent: a states list of " + NameOf(unit) +
                                 " adds no state to its routine");
            continue;
        }
        // Runs once per list and not once per repeat.
        for (const std::shared_ptr<BaseState>& state : list.states)
            if (state) state->Initialize(Engine::Ref<Units::BaseObject>(unit), pausedDelayedCallsManager);
    }
}

void AiBehaviourStatesUnitComponent::ResetBehaviour() {
    StopCurrentState();
    if (!shouldStartStatesOnUnitNear)
        StartState(0);
    else
        WaitForTarget();
}

BaseState* AiBehaviourStatesUnitComponent::CurrentState() const {
    if (currentState < 0 || currentState >= static_cast<int>(states.size())) return nullptr;
    return states[static_cast<std::size_t>(currentState)].get();
}

// A state may end inside its own Enter, which calls back here through OnStateExit. Such a nested
// call only records the index, and the loop of the outer call takes it up, so a chain of instant
// states does not deepen the call stack.
void AiBehaviourStatesUnitComponent::StartState(int index) {
    if (isStarting) {
        hasPendingStart = true;
        pendingStart = index;
        return;
    }
    isDeferred = false;
    // Entering a state can destroy this component; the reference lets the loop and the last line
    // check before touching a member.
    Engine::Ref<AiBehaviourStatesUnitComponent> self(this);
    isStarting = true;
    hasPendingStart = true;
    pendingStart = index;
    std::size_t starts = 0;
    while (hasPendingStart && self) {
        hasPendingStart = false;
        // Limits one call to a single pass. With three states that all end at once, starts 1 to 3
        // enter them, and the fourth leaves index 0 for the next frame.
        if (++starts > states.size()) {
            // Every state ended at once: go on at the next frame.
            Engine::Log::Warning("AiBehaviourStatesUnitComponent: every state of the routine of " +
                                 NameOf(AttachedObject()) + " ended at once; it goes on at the next frame");
            currentState = pendingStart;
            isDeferred = true;
            // By the next frame the component may be gone, stopped or restarted; the reference and
            // isDeferred cover these cases.
            Core::UpdateManager::CallInNextUpdate([self](float) {
                if (AiBehaviourStatesUnitComponent* component = self.Get())
                    if (component->isDeferred && component->IsAlive()) component->StartState(component->currentState);
            });
            break;
        }
        currentState = pendingStart;
        BaseState* state = CurrentState();
        if (state == nullptr) break;
        // Subscribed before Enter, otherwise an exit raised during Enter would be missed and the
        // routine would stall.
        state->OnExit.Add(this, &AiBehaviourStatesUnitComponent::OnStateExit);
        isCurrentRunning = true;
        state->Enter();
    }
    if (self) isStarting = false;
}

void AiBehaviourStatesUnitComponent::OnStateExit() {
    isCurrentRunning = false;
    // Must happen while currentState still names the ended state. A repeated state is one object,
    // so a subscription left behind would add up.
    if (BaseState* state = CurrentState()) state->OnExit.Remove(this, &AiBehaviourStatesUnitComponent::OnStateExit);
    const int next = currentState + 1;
    StartState(next < static_cast<int>(states.size()) ? next : 0);
}

void AiBehaviourStatesUnitComponent::StopCurrentState() {
    isDeferred = false;
    // Drops a start queued during Enter, so a stop made from there also ends the loop in
    // StartState.
    hasPendingStart = false;
    if (!isCurrentRunning) return;
    isCurrentRunning = false;
    if (BaseState* state = CurrentState()) {
        // Unsubscribed before Stop, so an exit raised while stopping cannot start the next state.
        state->OnExit.Remove(this, &AiBehaviourStatesUnitComponent::OnStateExit);
        state->Stop();
    }
}

void AiBehaviourStatesUnitComponent::OnNewTargetEnemy(bool isUnitNotNull, bool canAttack) {
    (void)canAttack;
    if (!isUnitNotNull) return;
    // The wait is over after the first target; later targets do not restart the routine unless
    // WaitForTarget runs again.
    StopWaiting();
    StartState(0);
}

void AiBehaviourStatesUnitComponent::WaitForTarget() {
    // Leaves an earlier subscription first, so the handler is never added twice.
    StopWaiting();
    Units::BaseObject* unit = AttachedObject();
    if (unit == nullptr) return;
    unit->OnNewTargetEnemy.Add(this, &AiBehaviourStatesUnitComponent::OnNewTargetEnemy);
    subscribedUnit = unit;
    isWaitingForTarget = true;
}

void AiBehaviourStatesUnitComponent::StopWaiting() {
    // The reference gives null once the unit is gone, and then there is nothing to unsubscribe
    // from.
    if (Units::BaseObject* unit = subscribedUnit.Get())
        unit->OnNewTargetEnemy.Remove(this, &AiBehaviourStatesUnitComponent::OnNewTargetEnemy);
    subscribedUnit = nullptr;
    isWaitingForTarget = false;
}

}  // namespace Behaviour
