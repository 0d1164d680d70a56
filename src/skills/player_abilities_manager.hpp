#pragma once
// PlayerAbilitiesManager: the abilities module (application-wide). This is
// the part the containers make: it holds its constructor arguments (its
// copy of the remote abilities configuration, the skills savings, the
// ability factory and its logger) and its model's switch, from the
// configuration; the abilities complete it.
#include <memory>
#include <utility>

#include "core/logging/fyrn_logger.hpp"
#include "skills/ability_factory.hpp"
#include "skills/i_skills_savings.hpp"
#include "skills/player_abilities_config.hpp"

namespace Skills {

class PlayerAbilitiesModel {
public:
    bool IsEnabled() const { return isEnabled; }
    bool isEnabled = false;
};

class PlayerAbilitiesManager {
public:
    PlayerAbilitiesManager(PlayerAbilitiesConfig playerAbilitiesConfig, ISkillsSavings* skillsSavings,
                           std::shared_ptr<AbilityFactory> abilityFactory,
                           std::shared_ptr<FYRNCommon::Logger::IFyrnLogger> logger)
        : playerAbilitiesConfig(std::move(playerAbilitiesConfig)),
          skillsSavings(skillsSavings),
          abilityFactory(std::move(abilityFactory)),
          logger(std::move(logger)) {
        model.isEnabled = this->playerAbilitiesConfig.isEnabled;
    }

    PlayerAbilitiesConfig playerAbilitiesConfig;
    ISkillsSavings* skillsSavings;
    std::shared_ptr<AbilityFactory> abilityFactory;
    std::shared_ptr<FYRNCommon::Logger::IFyrnLogger> logger;
    PlayerAbilitiesModel model;
};

}  // namespace Skills
