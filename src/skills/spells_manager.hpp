#pragma once
// SpellsManager: the spells module: its model (IsEnabled: whether the
// spells feature is on, from the spells configuration) and its
// SpellsController. This is the part that the analytics and the clothes use
// (the clothes through ISpellsFeature); the spells complete it (saving,
// logger, the rest of the model).
#include "combat/i_spells_feature.hpp"
#include "skills/spells_config.hpp"
#include "skills/spells_controller.hpp"

namespace Skills {

class SpellsModel {
public:
    bool IsEnabled() const { return isEnabled; }
    bool isEnabled = false;
};

class SpellsManager : public Combat::ISpellsFeature {
public:
    explicit SpellsManager(const SpellsConfig& spellsConfig) { model.isEnabled = spellsConfig.isEnabled; }

    SpellsModel model;

    bool IsSpellsFeatureEnabled() const override { return model.IsEnabled(); }

    SpellsController& GetSpellsController() { return spellsController_; }

private:
    SpellsController spellsController_;
};

}  // namespace Skills
