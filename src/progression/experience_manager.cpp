#include "progression/experience_manager.hpp"

#include "platform/util/static_reset.hpp"

namespace Progression {
namespace {

int& StoredLevel() {
    static int level = 0;
    static const bool registered = Engine::StaticReset::Register([] { level = 0; });
    (void)registered;
    return level;
}

}  // namespace

int ExperienceManager::CurrentLevel() { return StoredLevel(); }
void ExperienceManager::SetCurrentLevel(int level) { StoredLevel() = level; }

}  // namespace Progression
