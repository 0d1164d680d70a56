/*
 * Holds a copy of the level locations and an initialized flag in one shared state, which
 * Initialize fills and Dispose or a static reset puts back to its defaults.
 */
#include "level/levels_opening_controller.hpp"

#include "platform/util/static_reset.hpp"

namespace Level {
namespace {

struct OpeningState {
    bool initialized = false;
    std::vector<WorldMap::LevelLocationsInfo> locations;
};

OpeningState& State() {
    static OpeningState state;
    // A static initializer runs once, so the reset is registered on the first use of State and not
    // again. The lambda needs no capture because state is static.
    static const bool registered = Engine::StaticReset::Register([] { state = OpeningState{}; });
    (void)registered;
    return state;
}

}  // namespace

void LevelsOpeningController::Initialize(const std::vector<WorldMap::LevelLocationsInfo>& levelLocationsInfos) {
    State().locations = levelLocationsInfos;
    State().initialized = true;
}

void LevelsOpeningController::Dispose() { State() = OpeningState{}; }

bool LevelsOpeningController::IsInitialized() { return State().initialized; }

}  // namespace Level
