#pragma once
// SuperHitComponent: the player's super hit. While it is on, the damaging
// attacks of the hand weapon's melee attack (taken at initialisation) are
// counted; the superHitsCount-th ends it: the super hit goes off and the
// level's super-hit controller selects the holster that was current when it
// started. Attacks that deal no damage raise no OnFired and do not count.
// Picking weapons up is off while it runs.
//
// The melee attack is the hand weapon's when the super hit starts: the hand
// weapon is put in hand at spawn, after every component's initialisation,
// so an attack taken at initialisation was always none and no super hit
// ever ended.
//
// The component makes its own level super-hit controller at its first
// initialisation (level/objects/super_hit_controller.hpp: the kill charge, the
// HUD's button, the holster selected again) and destroys it with itself.
#include <boost/describe/class.hpp>
#include <memory>

#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/unit_component.hpp"

namespace Level {
class SuperHitController;
}

namespace Units {

class BaseObject;
class BaseWeaponHolster;
class IAttackComponent;
class UnitWeaponComponent;
class WeaponHolsterComponent;

class SuperHitComponent : public UnitComponent<BaseObject> {
public:
    int superHitsCount = 9;
    int killsToFillSuperHit = 10;

    Engine::Event<bool> OnSuperHit;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void OnDestroy() override;
    SuperHitComponent();
    ~SuperHitComponent() override;

    // The component's controller; none before its first initialisation.
    Level::SuperHitController* Controller() const { return superHitController.get(); }

    void SetComboEnabled(bool isOn = true);
    int KillsToFillSuperHit() const { return killsToFillSuperHit; }
    bool IsSuperHitStarted() const { return isSuperHitStarted; }
    int CurrentAttacksCount() const { return currentAttacksCount; }

    BOOST_DESCRIBE_CLASS(SuperHitComponent, (), (superHitsCount, killsToFillSuperHit), (), ())

private:
    void OnFired(float damage, int attacksLeft);
    void TakeMeleeAttack();

    std::unique_ptr<Level::SuperHitController> superHitController;
    Engine::Ref<UnitWeaponComponent> unitWeaponComponent;
    Engine::Ref<WeaponHolsterComponent> weaponHolsterComponent;
    IAttackComponent* meleeAttackComponent = nullptr;
    Engine::Ref<Engine::Object> meleeAttackObject;
    bool isSuperHitStarted = false;
    int currentAttacksCount = 0;
    BaseWeaponHolster* baseWeaponHolster = nullptr;
    Engine::Subscription firedSubscription_;
};

}  // namespace Units
