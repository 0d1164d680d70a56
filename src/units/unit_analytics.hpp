#pragma once
// UnitAnalytics: a unit as the analytics events see it (its position, and
// an enemy's save key). CharacterAnalytics: the player character as the
// death analytics see it: besides, the killer's name its death component
// stored (none when empty) and the units inside its fire activator.
#include <optional>
#include <string>

#include "persistence/analytics/analytic_objects.hpp"

namespace Units {

class BaseObject;
class MainCharacter;

class UnitAnalytics final : public Persistence::IAnalyticUnit {
public:
    explicit UnitAnalytics(const BaseObject& unit) : unit_(unit) {}

    glm::vec3 Position() const override;
    std::optional<std::string> EnemySaveKey() const override;

private:
    const BaseObject& unit_;
};

class CharacterAnalytics final : public Persistence::IAnalyticCharacter {
public:
    explicit CharacterAnalytics(MainCharacter& character) : character_(character) {}

    glm::vec3 Position() const override;
    std::optional<std::string> EnemySaveKey() const override { return std::nullopt; }
    std::optional<std::string> KillerName() const override;
    int EnemiesCountInFireActivator() const override;

private:
    MainCharacter& character_;
};

}  // namespace Units
