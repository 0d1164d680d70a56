#pragma once
// AiBehaviourStatesUnitComponent: runs a unit's scripted routine, a cyclic
// list of states entered one after the other; each ends itself and the
// last is followed by the first again.
//
// - The routine is defaultStates flattened: each StatesList's states are
//   appended repeatCount times (the same state objects each time; 0 or
//   less appends nothing) and initialised once per list. AddStateList
//   appends more lists after the ones already there (the level's horde
//   setter and the missions' action do, then call ResetBehaviour).
// - Every spawn rebuilds the flat list from defaultStates and starts state
//   0, or, with shouldStartStatesOnUnitNear, waits for the first target the
//   unit gets (aim or attack); later targets do not restart it.
// - ResetBehaviour stops the running state and starts again at state 0
//   (or waits for a target again); the flat list is kept.
// - Kill and the destruction of the component stop the running state.
// - A routine whose every state ends at once goes round at most once per
//   call and goes on at the next frame, with one warning, instead of
//   recursing without end.
// - A StatesList that adds no state (no states, or a count of 0 or less)
//   gives one warning.
// - Overriding: an AiBehaviourOverridingData replaces defaultStates (the
//   same state objects; it takes effect at the next spawn).
#include <boost/describe/class.hpp>
#include <memory>
#include <typeindex>
#include <vector>

#include "behaviour/model/ai_states.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object.hpp"
#include "units/model/i_overridable_component.hpp"
#include "units/unit_component.hpp"

namespace Core {
class PausedDelayedCallsManager;
}
namespace Units {
class AnimationUnitComponent;
class BaseObject;
}  // namespace Units

namespace Behaviour {

class AiBehaviourStatesUnitComponent : public Units::UnitComponent<Units::BaseObject>,
                                       public Units::IOverridableComponent,
                                       public Engine::DI::IInjectable {
public:
    std::vector<StatesList> defaultStates;
    bool shouldStartStatesOnUnitNear = true;

    ~AiBehaviourStatesUnitComponent() override;

    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* unit) override;
    void UnitSpawned() override;
    void Kill(const std::string& killerName, const Units::DamageableInfo& killedAttackInfo) override;

    std::type_index OverridingDataType() const override;
    void TryApplyOverridingData(const Units::IOverridingData* overridingData) override;
    std::shared_ptr<Units::IOverridingData> GetCurrentOverridingData(Units::UnitType unitType) override;

    void Construct(Core::PausedDelayedCallsManager* pausedDelayedCallsManager);
    void Inject(const Engine::DI::DiContainer& container) override;

    void AddStateList(const std::vector<StatesList>& statesLists);
    void ResetBehaviour();

    // The running state's entry, or none.
    BaseState* CurrentState() const;
    int CurrentStateIndex() const { return currentState; }
    const std::vector<std::shared_ptr<BaseState>>& States() const { return states; }
    bool IsWaitingForTarget() const { return isWaitingForTarget; }

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(AiBehaviourStatesUnitComponent, (), (defaultStates, shouldStartStatesOnUnitNear), (), ())

private:
    void StartState(int index);
    void OnStateExit();
    void OnNewTargetEnemy(bool isUnitNotNull, bool canAttack);
    void WaitForTarget();
    void StopWaiting();
    void StopCurrentState();

    int currentState = 0;
    Engine::Ref<Units::AnimationUnitComponent> animationUnitComponent;
    Core::PausedDelayedCallsManager* pausedDelayedCallsManager = nullptr;
    std::vector<std::shared_ptr<BaseState>> states;
    Engine::Ref<Units::BaseObject> subscribedUnit;
    bool isWaitingForTarget = false;
    // Starting states: a state that ends inside its Enter asks for the next
    // start, which the outermost start runs in its loop.
    bool isStarting = false;
    bool hasPendingStart = false;
    int pendingStart = 0;
    bool isDeferred = false;
    // The current state was entered and neither ended nor was stopped.
    bool isCurrentRunning = false;
};

}  // namespace Behaviour
