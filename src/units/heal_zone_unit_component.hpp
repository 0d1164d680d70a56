#pragma once
// HealZoneUnitComponent: a trigger area (of a base building) that heals the
// player character standing in it by currentHealAmount every
// currentInterval seconds, while its health factor is not about 1 (full).
// The building's heal-values upgrader sets both (SetHealInfo); before it
// does, the zone heals nothing. The template's healInterval and defaultHealAmount
// are not read.
//
// A collider whose object carries a MainCharacter entering the trigger
// makes that character the one inside and restarts the wait. Each frame
// (its own update, also while the loop is locked; while the zone's object
// is active) the wait grows, and on reaching the interval it restarts and
// the zone heals. Becoming inactive forgets the character and the wait.
//
// The zone counts the character's colliders inside and forgets it when the
// last one leaves, so a character still standing inside with another
// collider keeps healing.
#include <boost/describe/class.hpp>
#include <set>

#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"
#include "units/unit_component.hpp"
#include "units/update_registration.hpp"

namespace Units {

class BaseObject;
class MainCharacter;

class HealZoneUnitComponent : public UnitComponent<BaseObject>, public Core::IUpdate {
public:
    float healInterval = 0;
    float defaultHealAmount = 0;

    void SetHealInfo(float newHealInterval, float newHealAmount);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

    MainCharacter* CharacterInside() const { return character.Get(); }
    float CurrentTime() const { return currentTime; }
    float CurrentInterval() const { return currentInterval; }
    float CurrentHealAmount() const { return currentHealAmount; }

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return true; }

    BOOST_DESCRIBE_CLASS(HealZoneUnitComponent, (), (healInterval, defaultHealAmount), (), ())

private:
    void TryHeal();
    void Forget();

    float currentInterval = 0;
    float currentHealAmount = 0;
    float currentTime = 0;
    Engine::Ref<MainCharacter> character;
    std::set<const Engine::Collider*> collidersInside_;
    UpdateRegistration update_;
};

}  // namespace Units
