#pragma once
// HealthOverridingData: the overriding data of a unit's health: the health
// count (-1: keep the current one) and the share of it the unit starts with.
#include <boost/describe/class.hpp>
#include <memory>

#include "platform/util/mathf.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Character::Components::Health {

class HealthOverridingData : public Units::IOverridingData {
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
    std::shared_ptr<Units::IOverridingData> Clone() const override {
        return std::make_shared<HealthOverridingData>(*this);
    }
    // True for health overriding data whose two fields are approximately
    // equal to these.
    bool IsEqual(const Units::IOverridingData* other) const {
        const auto* health = dynamic_cast<const HealthOverridingData*>(other);
        return health != nullptr && Engine::Mathf::Approximately(healthCount, health->healthCount) &&
               Engine::Mathf::Approximately(currentHealthFactor, health->currentHealthFactor);
    }

    BOOST_DESCRIBE_CLASS(HealthOverridingData, (), (healthCount, currentHealthFactor), (), ())
};

}  // namespace Character::Components::Health
