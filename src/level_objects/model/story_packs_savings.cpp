/*
 * Keeps the cleared story-pack keys as one list in the prefs store, read and written whole; adding
 * a key goes through the getter and then the setter.
 */
#include "level_objects/model/story_packs_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace LevelObjects {

std::vector<std::string> StoryPacksSavings::ClearedStoryPacksLevelsSavings() const {
    return Persistence::CustomPrefs::GetObjectValue(CLEARED_STORY_PACKS_LEVELS, std::vector<std::string>{}, false);
}
void StoryPacksSavings::SetClearedStoryPacksLevelsSavings(const std::vector<std::string>& value) const {
    Persistence::CustomPrefs::SetObjectValue(CLEARED_STORY_PACKS_LEVELS, value, false, false);
}
// Duplicates are not filtered: with "a" stored, adding "a" again stores "a", "a". An absent list
// reads as empty, so the first key makes a list of one.
void StoryPacksSavings::AddClearedStoryPacksLevelsSavings(const std::string& key) const {
    std::vector<std::string> cleared = ClearedStoryPacksLevelsSavings();
    cleared.push_back(key);
    SetClearedStoryPacksLevelsSavings(cleared);
}

}  // namespace LevelObjects

namespace Persistence {

LevelObjects::StoryPacksSavings& SaveManager::StoryPacksSavings() {
    return Instance<LevelObjects::StoryPacksSavings>();
}

}  // namespace Persistence
