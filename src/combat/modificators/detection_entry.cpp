#include "combat/modificators/detection_entry.hpp"

#include <random>

#include "platform/util/random.hpp"

namespace Core::ZoneDetector {

std::string NewDetectionEntryId() {
    // The entries' own source: an ID is no draw of the game's.
    static Engine::RandomGenerator generator(std::random_device{}());
    return Engine::NewGuidText(generator);
}

}  // namespace Core::ZoneDetector
