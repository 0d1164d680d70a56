#pragma once
// The break-weapon notice: a unit runtime component that shows a short
// notice at its unit when a weapon the unit held is destroyed worn out.
//
// BreakWeaponAnnouncerConfig (no fields) makes a BreakWeaponAnnouncerComponent
// holding a copy of itself. The component, at Initialize(unit): takes the
// notice template from the weapon settings (WeaponItems); a unit that is not
// a BaseUnit ends there. Otherwise it watches the unit's current weapon and
// every weapon the unit changes to (OnWeaponChanged). A weapon is watched
// once, however often it is taken up. When a watched weapon is destroyed
// (its OnDestroyed) the component stops watching it and, when the weapon's
// durability is at most 0, asks the scene's InGameNotificationManager to
// show the notice at the unit's position. A weapon dropped or swapped away
// and destroyed with durability left shows nothing.
//
// Lives in the level layer: it reads the units, combat's weapons and the
// level's notification manager.
//
// Dispose stops watching the unit and every watched weapon (the weapons
// outlive the unit when they lie in the world), so no event reaches a
// disposed or destroyed component; it may come twice, and the destructor
// runs it too.
#include <memory>
#include <vector>

#include "core/modules/modules.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "units/model/animation_type.hpp"
#include "units/model/i_unit_runtime_component.hpp"

namespace Combat {
class Weapon;
}
namespace Units {
class BaseUnit;
class IWeapon;
}  // namespace Units

namespace Inventory {

class BreakWeaponAnnouncerConfig : public Units::IUnitRuntimeComponentConfig {
public:
    std::unique_ptr<Units::IUnitRuntimeComponent> CreateComponent() override;
};

class BreakWeaponAnnouncerComponent : public FYRNCommon::Modules::ConfigModule<BreakWeaponAnnouncerConfig>,
                                      public Units::IUnitRuntimeComponent {
public:
    explicit BreakWeaponAnnouncerComponent(BreakWeaponAnnouncerConfig config);
    ~BreakWeaponAnnouncerComponent() override;
    BreakWeaponAnnouncerComponent(const BreakWeaponAnnouncerComponent&) = delete;
    BreakWeaponAnnouncerComponent& operator=(const BreakWeaponAnnouncerComponent&) = delete;

    void Initialize(Units::IUnit* unit) override;
    void UnitSpawned() override {}
    void Kill() override {}
    void Dispose() override;

    // The weapons watched now (those still existing).
    std::size_t SubscribedWeaponsCount() const;

private:
    void TrySubscribeOnWeapon(Units::IWeapon* weapon);
    void Unit_OnWeaponChanged(Units::IWeapon* oldWeapon, Units::IWeapon* newWeapon, Units::AnimationType state,
                              bool isWithState);
    void Weapon_OnDestroyed(Combat::Weapon* weapon);

    Engine::Ref<Units::BaseUnit> attachedUnit;
    Engine::Ref<Engine::GameObject> breakWeaponNotificationItemTemplate;
    std::vector<Engine::Ref<Combat::Weapon>> subscribedWeapons;
};

}  // namespace Inventory
