// SaveManager's accessor of the spells' savings class.
#include "persistence/saving/save_manager.hpp"
#include "skills/spells_savings.hpp"

namespace Persistence {

Skills::SpellsSavings& SaveManager::SpellsSaving() { return Instance<Skills::SpellsSavings>(); }

}  // namespace Persistence
