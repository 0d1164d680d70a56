#pragma once
// UnitSpecialInteractionComponent: shows the view of a survivor's special
// interaction while the player is near. Initialize(unit) initialises the
// interaction with the unit and follows the zone
// (showSpecialInteractionViewTrigger): when the player enters, the view is
// shown, when the player leaves it is hidden, in both cases only while the
// interaction is enabled. Enable shows the view and enables the
// interaction, Disable hides it and disables it; they also run when the
// component's object is enabled or disabled (an interaction not yet
// initialised is not touched then). Dispose disposes the interaction and
// stops following the zone; it also runs when the object is destroyed.
#include <boost/describe/class.hpp>
#include <memory>

#include "base/model/on_base_survivor_interaction.hpp"
#include "platform/object/object.hpp"
#include "units/player_entrance_checker.hpp"
#include "units/unit_component.hpp"

namespace Units {
class BaseObject;
}

namespace Behaviour {

class UnitSpecialInteractionComponent : public Units::UnitComponent<Units::BaseObject> {
public:
    std::shared_ptr<Base::OnBaseSpecialInteraction> specialInteraction;
    Engine::Ref<Units::TriggerPlayerEntranceChecker> showSpecialInteractionViewTrigger;

    ~UnitSpecialInteractionComponent() override;

    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* unit) override;
    void Dispose() override;
    void Enable();
    void Disable();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(UnitSpecialInteractionComponent, (), (specialInteraction, showSpecialInteractionViewTrigger),
                         (), ())

private:
    void PlayerEntered(Units::MainCharacter* character);
    void PlayerExited(Units::MainCharacter* character);

    Engine::Ref<Units::TriggerPlayerEntranceChecker> followedTrigger_;
    bool isInteractionInitialized_ = false;
};

}  // namespace Behaviour
