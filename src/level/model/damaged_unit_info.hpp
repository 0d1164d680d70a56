#pragma once
// DamagedUnitInfo: what the level's notification manager tells a damage
// number about the hit it shows: who was hit, how hard, whether it was
// critical, the modifier and kind of the damage, the size factor, and whom
// to tell when the number goes back to its pool.
#include <functional>

#include "units/model/vocabulary/damage_type.hpp"
#include "units/model/vocabulary/modificator_type.hpp"
#include "units/model/vocabulary/unit_type.hpp"

namespace UI {
class DamageNotificationItem;
}

namespace Level {

struct DamagedUnitInfo {
    std::function<void(UI::DamageNotificationItem*)> onDespawn;
    Units::UnitType unitType = Units::UnitType::None;
    bool isCriticalDamage = false;
    int damageAmount = 0;
    Units::ModificatorType modificatorType = Units::ModificatorType::None;
    float scaleFactor = 1;
    Units::DamageType damageType = Units::DamageType::None;
};

}  // namespace Level
