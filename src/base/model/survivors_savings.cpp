/*
 * Stores the unlocked survivors and the applied gift mission action ids, and converts the older
 * survivor list. FixSurvivorsLevelKeys has to run before UnlockedSurvivals meets an old save,
 * because that getter reads the wrapped record and not a bare list.
 */
#include "base/model/survivors_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/serialization/json_node.hpp"

namespace Persistence {

Base::SurvivorSaveDataList SurvivorsSavings::UnlockedSurvivals() const {
    return CustomPrefs::GetObjectValue(UNLOCKED_SURVIVALS, Base::SurvivorSaveDataList{}, true);
}
void SurvivorsSavings::SetUnlockedSurvivals(const Base::SurvivorSaveDataList& value) const {
    CustomPrefs::SetObjectValue(UNLOCKED_SURVIVALS, value, false, true);
}

std::vector<std::string> SurvivorsSavings::AddedGiftMissionActionIds() const {
    return CustomPrefs::GetObjectValue(ADDED_GIFT_MISSION_ACTION_IDS, std::vector<std::string>{}, false);
}
void SurvivorsSavings::SetAddedGiftMissionActionIds(const std::vector<std::string>& value) const {
    CustomPrefs::SetObjectValue(ADDED_GIFT_MISSION_ACTION_IDS, value, false, false);
}

// Two stored survivors in a bare list become one record whose survivorsSaveData holds both. The
// result is no longer an array, so a second run stops at the isList check.
void SurvivorsSavings::FixSurvivorsLevelKeys() const {
    if (!CustomPrefs::HasKey(UNLOCKED_SURVIVALS)) return;
    std::string text = CustomPrefs::GetString(UNLOCKED_SURVIVALS);
    // Only a bare list is the older form; the wrapped record (and anything
    // unreadable) is not read as a list, so no error line is made for it.
    bool isList = false;
    try {
        isList = Engine::ParseJson(text).kind == Engine::JsonNode::Kind::Array;
    } catch (const Engine::JsonError&) {
    }
    if (!isList) return;
    Base::SurvivorSaveDataList list;
    list.survivorsSaveData = FyrnJson::GetFromJson(text, std::vector<Base::SurvivorSaveData>{}, false);
    // An empty result is not written back, so the stored text stays as it was.
    if (list.survivorsSaveData.empty()) return;
    // Keys are fixed in the loaded copy first; the store changes only with the single write after
    // the loop.
    for (Base::SurvivorSaveData& survivor : list.survivorsSaveData) survivor.FixLevelSaveKey();
    SetUnlockedSurvivals(list);
}

}  // namespace Persistence

namespace Persistence {

Persistence::SurvivorsSavings& SaveManager::SurvivorsSavings() { return Instance<Persistence::SurvivorsSavings>(); }

}  // namespace Persistence
