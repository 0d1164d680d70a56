#pragma once
// OutlineUnitComponent: the outline around a unit, as the death calls it:
// StartKillAnimation records which animation it plays (the loot outline for
// a body that holds loot, else the death outline).
#include "units/unit_component.hpp"

namespace Units {
class BaseObject;
}

namespace Behaviour {

class OutlineUnitComponent : public Units::UnitComponent<Units::BaseObject> {
public:
    void StartKillAnimation(bool hasLoot) {
        ++killAnimations_;
        lastHadLoot_ = hasLoot;
    }
    int KillAnimations() const { return killAnimations_; }
    bool LastHadLoot() const { return lastHadLoot_; }

private:
    int killAnimations_ = 0;
    bool lastHadLoot_ = false;
};

}  // namespace Behaviour
