// The remote-configuration accessor of the gym's player upgrades, a record
// that implements the text parser interface.
#include "persistence/remote/ab_test_controller_state.hpp"
#include "progression/player_upgrades_remote_settings.hpp"

namespace Persistence {

// Not cached: a record parsed on each read.
auto AbTestController::PlayerSkillsRemoteSettings() -> Shared<Progression::PlayerUpgradesRemoteSettings> {
    return remote_detail::Parse<Progression::PlayerUpgradesRemoteSettings>(
        remote_detail::Config().player_skills_remote_settings, true);
}

}  // namespace Persistence
