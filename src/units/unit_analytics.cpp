/*
 * Answers analytics queries from the live unit, reading it or its components anew at each call.
 * Both classes hold plain references, so an instance must not outlive its unit.
 */
#include "units/unit_analytics.hpp"

#include "behaviour/find_nearest_unit_component.hpp"
#include "units/base_object.hpp"
#include "units/death_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"

namespace Units {

glm::vec3 UnitAnalytics::Position() const { return unit_.Position(); }

std::optional<std::string> UnitAnalytics::EnemySaveKey() const {
    // The pointer form of the cast gives null for other units, which then report no key.
    if (const auto* enemy = dynamic_cast<const Enemy*>(&unit_)) return enemy->SaveKey();
    return std::nullopt;
}

glm::vec3 CharacterAnalytics::Position() const { return character_.Position(); }

std::optional<std::string> CharacterAnalytics::KillerName() const {
    const auto* death = character_.GetUnitComponent<DeathUnitComponent>();
    if (death == nullptr || death->KilledBy().empty()) return std::nullopt;
    return death->KilledBy();
}

int CharacterAnalytics::EnemiesCountInFireActivator() const {
    const auto* finder = character_.GetUnitComponent<Behaviour::FindNearestUnitComponent>();
    // A missing finder and an empty activator both read as 0.
    return finder != nullptr ? finder->EnemiesCountInFireActivator() : 0;
}

}  // namespace Units
