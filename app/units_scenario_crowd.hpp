#pragma once
// The crowd-defence stand-in of the units scenario: a dynamic detection
// entry of the enemy units around the player, as the crowd-defence skill
// makes one (the enemy layer, an interval of 0.3 s, enter and exit
// callbacks, no stay callback). Each callback prints the zombies the entry
// holds then, by name. Withdraw (or the end of the watch) removes the entry,
// as the skill does when it is withdrawn.
#include <memory>
#include <string>

#include "app/scenario_lines.hpp"
#include "combat/modificators/dynamic_detection_entity.hpp"
#include "units/enemy.hpp"

namespace Game {

class CrowdDefenceWatch {
public:
    static constexpr float kActivationRadius = 4.0f;

    CrowdDefenceWatch(ScenarioLines& transcript, Units::BaseObject& player);
    ~CrowdDefenceWatch() { Withdraw(); }
    CrowdDefenceWatch(const CrowdDefenceWatch&) = delete;
    CrowdDefenceWatch& operator=(const CrowdDefenceWatch&) = delete;

    void Withdraw();

private:
    void Print(const char* change);

    ScenarioLines& transcript_;
    std::shared_ptr<Core::ZoneDetector::DynamicDetectionEntity<Units::Enemy>> entry_;
};

}  // namespace Game
