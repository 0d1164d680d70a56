#pragma once
// BaseAttackComponent: the attack of a weapon. This is its first form, with
// what the units call: restarting the fire delay when the aim target is
// lost.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "units/core/i_weapon.hpp"

namespace Combat {

class BaseAttackComponent : public Engine::Behaviour, public Units::IAttackComponent {
public:
    float firstAttackDelay = 0;
    // An attack that may run without enemies keeps its fire delay.
    bool canAttackWithoutEnemies = false;

    // The fire delay running now and the delay it runs toward.
    float currentFireDelay = 0;
    float currentDelay = 0;

    void ResetFireDelay() override {
        ++resetCount_;
        if (canAttackWithoutEnemies) return;
        currentFireDelay = 0;
        currentDelay = firstAttackDelay;
    }
    int ResetCount() const { return resetCount_; }

    BOOST_DESCRIBE_CLASS(BaseAttackComponent, (), (firstAttackDelay, canAttackWithoutEnemies), (), ())

private:
    int resetCount_ = 0;
};

}  // namespace Combat
