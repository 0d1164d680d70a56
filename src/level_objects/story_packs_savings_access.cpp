// SaveManager's accessor of the story packs' savings class.
#include "level_objects/story_packs_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

LevelObjects::StoryPacksSavings& SaveManager::StoryPacksSavings() { return Instance<LevelObjects::StoryPacksSavings>(); }

}  // namespace Persistence
