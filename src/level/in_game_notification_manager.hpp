#pragma once
// InGameNotificationManager: the level's floating notices. This first form
// records the damage numbers it is asked for (RegisterDamageForUnit); their
// drawing, colours and pooling come with the level's notices. Bound in the
// scene's container as Units::IDamageNotificationManager.
#include <vector>

#include "platform/object/behaviour.hpp"
#include "units/damage/combat_reaction_services.hpp"

namespace Level {

class InGameNotificationManager : public Engine::Behaviour, public Units::IDamageNotificationManager {
public:
    struct DamageNumber {
        Units::DamageNotificationUnitComponent* component = nullptr;
        int damage = 0;
        bool isCritical = false;
        Units::ModificatorType modificatorType = Units::ModificatorType::None;
        float scale = 1;
        Units::DamageType damageType = Units::DamageType::Base;
    };

    void RegisterDamageForUnit(Units::DamageNotificationUnitComponent* component, int damage, bool isCritical,
                               Units::ModificatorType modificatorType, float scale,
                               Units::DamageType damageType) override {
        damageNumbers.push_back({component, damage, isCritical, modificatorType, scale, damageType});
    }

    std::vector<DamageNumber> damageNumbers;
};

}  // namespace Level
