#pragma once
// PlayerAbilitiesManager: the abilities module (application-wide). This is
// the part the containers make and the currency views and the overlay read:
// it holds its constructor arguments (its copy of the remote abilities
// configuration, the skills savings, the ability factory and its logger)
// and its model's switch, from the configuration, which turns the
// abilities feature and with it the Bones currency bar on or off. The
// abilities complete it. Bound in the containers under its class.
#include <memory>
#include <utility>
#include <vector>

#include "core/logging/fyrn_logger.hpp"
#include "skills/ability_factory.hpp"
#include "skills/model/extra_resource_skill.hpp"
#include "skills/model/i_skills_savings.hpp"
#include "skills/model/player_abilities_config.hpp"

namespace Skills {

class PlayerAbilitiesModel {
public:
    bool IsEnabled() const { return isEnabled; }
    bool isEnabled = false;
};

// The abilities module: the skill of each ability, in the module's order.
class AbilityModule {
public:
    std::vector<std::shared_ptr<Skill>> skills;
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
    // A manager with only its switch: no savings, factory or logger.
    explicit PlayerAbilitiesManager(bool isEnabled) { model.isEnabled = isEnabled; }

    const PlayerAbilitiesModel& Model() const { return model; }
    // The abilities module once it exists (SetSkillModule; none by default).
    bool TryGetSkillModule(const AbilityModule*& abilityModule) const {
        abilityModule = skillModule.get();
        return abilityModule != nullptr;
    }
    void SetSkillModule(std::shared_ptr<AbilityModule> module) { skillModule = std::move(module); }

    PlayerAbilitiesConfig playerAbilitiesConfig;
    ISkillsSavings* skillsSavings = nullptr;
    std::shared_ptr<AbilityFactory> abilityFactory;
    std::shared_ptr<FYRNCommon::Logger::IFyrnLogger> logger;
    PlayerAbilitiesModel model;

private:
    std::shared_ptr<AbilityModule> skillModule;
};

}  // namespace Skills
