#include "units/unit_analytics.hpp"

#include "units/base_object.hpp"
#include "units/enemy.hpp"

namespace Units {

glm::vec3 UnitAnalytics::Position() const { return unit_.Position(); }

std::optional<std::string> UnitAnalytics::EnemySaveKey() const {
    if (const auto* enemy = dynamic_cast<const Enemy*>(&unit_)) return enemy->SaveKey();
    return std::nullopt;
}

}  // namespace Units
