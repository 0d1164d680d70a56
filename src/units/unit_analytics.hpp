#pragma once
// UnitAnalytics: a unit as the analytics events see it (its position, and
// an enemy's save key).
#include <optional>
#include <string>

#include "persistence/analytics/analytic_objects.hpp"

namespace Units {

class BaseObject;

class UnitAnalytics final : public Persistence::IAnalyticUnit {
public:
    explicit UnitAnalytics(const BaseObject& unit) : unit_(unit) {}

    glm::vec3 Position() const override;
    std::optional<std::string> EnemySaveKey() const override;

private:
    const BaseObject& unit_;
};

}  // namespace Units
