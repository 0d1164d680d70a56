/*
 * Registers a detection entry around the player and prints the zombies it holds whenever one
 * enters or leaves. The constructor adds the entry and Withdraw removes it, also from the
 * destructor, because the entry's callbacks point back at this object.
 */
#include "app/units_scenario_crowd.hpp"

#include <algorithm>
#include <vector>

#include "combat/modificators/zone_detector.hpp"
#include "combat/modificators/zone_detector_manager.hpp"
#include "core/extensions/layers.hpp"

namespace Game {

CrowdDefenceWatch::CrowdDefenceWatch(ScenarioLines& transcript, Units::BaseObject& player) : transcript_(transcript) {
    entry_ = std::make_shared<Core::ZoneDetector::DynamicDetectionEntity<Units::Enemy>>(
        kActivationRadius, [this] { Print("in"); }, [this] { Print("out"); }, nullptr, player.transform());
    // The detector takes a mask, so the layer's index is shifted: index 3 gives 8.
    Core::ZoneDetector::ZoneDetectorManager::AddDetector(entry_, 1 << Helper::Layers::EnemyLayer(),
                                                         Core::ZoneDetector::ZoneDetector::kDefaultUpdateInterval);
    transcript_.Line("crowd defence: watching for zombies within %.2f of the player", Fixed(kActivationRadius));
}

void CrowdDefenceWatch::Withdraw() {
    // An empty entry means already withdrawn, so the destructor may follow an explicit call.
    if (entry_ == nullptr) return;
    Core::ZoneDetector::ZoneDetectorManager::RemoveDetector(*entry_);
    transcript_.Line("crowd defence: withdrawn with %d zombies around the player",
                     static_cast<int>(entry_->DetectedObjects().size()));
    entry_.reset();
}

void CrowdDefenceWatch::Print(const char* change) {
    std::vector<std::string> names;
    for (const auto& zombie : entry_->DetectedObjects())
        names.push_back(zombie ? zombie->gameObject()->name() : "gone");
    // Sorted so that the line does not depend on the order of detection.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    transcript_.Line("crowd defence: a zombie %s, around the player: %s", change, text.empty() ? "none" : text.c_str());
}

}  // namespace Game
