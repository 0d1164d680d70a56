#pragma once
// HealthOverridingData: the overriding data of a unit's health: the health
// count (-1: keep the current one) and the share of it the unit starts with.
#include <boost/describe/class.hpp>

#include "units/i_overriding_data.hpp"

namespace Character::Components::Health {

class HealthOverridingData : public Level::IOverridingData {
public:
    float healthCount = -1;
    float currentHealthFactor = 1;

    HealthOverridingData() = default;
    HealthOverridingData(float healthCount, float currentHealthFactor)
        : healthCount(healthCount), currentHealthFactor(currentHealthFactor) {}

    // A level's health never overrides the unit's own: back to -1 and 1.
    void IgnoreLevelData() override {
        healthCount = -1;
        currentHealthFactor = 1;
    }

    BOOST_DESCRIBE_CLASS(HealthOverridingData, (), (healthCount, currentHealthFactor), (), ())
};

}  // namespace Character::Components::Health
