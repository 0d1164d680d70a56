#pragma once
// INearestUnitFinder: what the unit root and the level see of the unit
// behaviour's nearest-unit finder component: blocking and unblocking its
// aim and fire activators for a blocker identity, and switching the aim
// activator's attack-angle check (None keeps it as it is).
#include "core/settings/bool_enum.hpp"

namespace Units {

class INearestUnitFinder {
public:
    virtual ~INearestUnitFinder() = default;
    virtual void BlockActivators(const void* blockerId) = 0;
    virtual void UnblockActivators(const void* blockerId) = 0;
    virtual void SetShouldCheckAttackAngleToAim(Core::BoolEnum value) = 0;
};

}  // namespace Units
