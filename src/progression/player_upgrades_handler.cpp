#include "progression/player_upgrades_handler.hpp"

#include "platform/util/static_reset.hpp"

namespace Progression {
namespace {

std::map<std::string, int>& StoredLevels() {
    static std::map<std::string, int> levels;
    static const bool registered = Engine::StaticReset::Register([] { levels.clear(); });
    (void)registered;
    return levels;
}

}  // namespace

std::map<std::string, int> PlayerUpgradesHandler::GetSkillsLevelsForAnalytic() { return StoredLevels(); }
void PlayerUpgradesHandler::InitializeCharacter(Units::BaseObject* mainCharacter) {
    // The upgrades of each key apply their levels to the character; there
    // are no keys yet.
    (void)mainCharacter;
}

void PlayerUpgradesHandler::SetSkillsLevels(std::map<std::string, int> levels) { StoredLevels() = std::move(levels); }

}  // namespace Progression
