// AbTestController's accessors of the remote records of skills and spells.
#include "persistence/remote/ab_test_controller_state.hpp"
#include "skills/model/spell_books_generation_configs.hpp"

namespace Persistence {

using namespace remote_detail;

// Parsed at every call, with nothing kept in State.
auto AbTestController::SpellBooksGenerationConfigs() -> Shared<Skills::SpellBooksGenerationConfigs> {
    return Parse<Skills::SpellBooksGenerationConfigs>(Config().spell_books_generation_configs, kEngine);
}

// Returns a value of the caller's own, parsed from skills_configs at each call; the
// default-constructed argument supplies the defaults.
Skills::PlayerAbilitiesConfig AbTestController::PlayerAbilitiesConfigs() {
    return FyrnJson::GetFromJson(Config().skills_configs, Skills::PlayerAbilitiesConfig{}, kEngine);
}

// Works like PlayerAbilitiesConfigs, but reads spells_configs.
Skills::SpellsConfig AbTestController::SpellsConfig() {
    return FyrnJson::GetFromJson(Config().spells_configs, Skills::SpellsConfig{}, kEngine);
}

}  // namespace Persistence
