/*
 * Looks up a level's quest item controller and compares a key with each entry of its list.
 */
#include "level/quest_items_level_controller.hpp"

#include <algorithm>

#include "level/level.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

bool QuestItemsLevelController::IsQuestItem(const std::string& itemKey) const {
    return std::find(questItems.begin(), questItems.end(), itemKey) != questItems.end();
}

QuestItemsLevelController* QuestItemsLevelController::Of(const Level* level) {
    // A missing level or object gives null, which IsQuestItemOf turns into false.
    if (level == nullptr || level->gameObject() == nullptr) return nullptr;
    return level->gameObject()->GetComponentInChildren<QuestItemsLevelController>();
}

}  // namespace Level
