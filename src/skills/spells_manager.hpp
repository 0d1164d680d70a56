#pragma once
// SpellsManager: the spells module: its model (IsEnabled: whether the
// spells feature is on, from the spells configuration), its SpellsController,
// and what the application container makes it with (its copy of the remote
// spells configuration, the spells savings, its logger). This is the part
// that the analytics, the clothes and the weapon stats use; the spells
// complete it.
//
// GetSpellExtraDamage: nothing while the feature is off; otherwise, for
// each selected spell in slot order, (TooltipName, GetExtraDamage, flat) of
// a WeaponsExtraDamageSkill whose condition passes for the weapon and, with
// includeModificators, (WeaponDamageTooltipName, GetDamageMultiplier,
// multiplier) of a ModificatorsExtraDamageSkill whose condition passes.
#include <memory>
#include <utility>
#include <vector>

#include "combat/model/spell_extra_damage.hpp"
#include "core/logging/fyrn_logger.hpp"
#include "platform/di/container.hpp"
#include "skills/model/spells_config.hpp"
#include "skills/model/spells_savings.hpp"
#include "skills/spells_controller.hpp"

namespace Skills {

class SpellsModel {
public:
    bool IsEnabled() const { return isEnabled; }
    bool isEnabled = false;
};

class SpellsManager {
public:
    SpellsManager(SpellsConfig spellsConfig, SpellsSavings* spellsSavings = nullptr,
                  std::shared_ptr<FYRNCommon::Logger::IFyrnLogger> logger = nullptr)
        : spellsConfig(std::move(spellsConfig)), spellsSavings(spellsSavings), logger(std::move(logger)) {
        model.isEnabled = this->spellsConfig.isEnabled;
    }

    SpellsConfig spellsConfig;
    SpellsSavings* spellsSavings;
    std::shared_ptr<FYRNCommon::Logger::IFyrnLogger> logger;
    SpellsModel model;

    std::vector<Combat::SpellExtraDamage> GetSpellExtraDamage(const Combat::ExtraDamageWeapon& weapon,
                                                              bool includeModificators) const;

    SpellsController& GetSpellsController() { return spellsController_; }

private:
    SpellsController spellsController_;
};

}  // namespace Skills
