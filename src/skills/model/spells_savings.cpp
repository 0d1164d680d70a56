/*
 * Defines the SaveManager accessor that hands out SpellsSavings through Instance.
 */
#include "skills/model/spells_savings.hpp"

#include "persistence/saving/save_manager.hpp"

namespace Persistence {

Skills::SpellsSavings& SaveManager::SpellsSaving() { return Instance<Skills::SpellsSavings>(); }

}  // namespace Persistence
