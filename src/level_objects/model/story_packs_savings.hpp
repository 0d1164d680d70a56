#pragma once
// StoryPacksSavings: the saved state of the story packs, handed out by
// Persistence::SaveManager. A savings class keeps no copy of the data: each
// member reads or writes its keys in the store when called.
#include <string>
#include <string_view>
#include <vector>

#include "persistence/saving/save_manager.hpp"

namespace LevelObjects {

class StoryPacksSavings {
public:
    static constexpr const char* CLEARED_STORY_PACKS_LEVELS = "cleared_story_packs_levels";

    StoryPacksSavings() = default;

    // The story-pack entries already cleared; JSON list, empty when absent.
    std::vector<std::string> ClearedStoryPacksLevelsSavings() const;
    void SetClearedStoryPacksLevelsSavings(const std::vector<std::string>& value) const;
    // Reads the list, appends the key and writes the list back.
    void AddClearedStoryPacksLevelsSavings(const std::string& key) const;
};

}  // namespace LevelObjects

namespace Persistence::SaveManager {
LevelObjects::StoryPacksSavings& StoryPacksSavings();
}
