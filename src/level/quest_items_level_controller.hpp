#pragma once
// QuestItemsLevelController: the quest items of a level, a component on the
// level's object or below it. IsQuestItem tells whether a key is among them;
// Of(level) finds the level's controller (none when it has none).
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"

namespace Level {

class Level;

class QuestItemsLevelController : public Engine::Behaviour {
public:
    std::vector<std::string> questItems;

    bool IsQuestItem(const std::string& itemKey) const;
    static QuestItemsLevelController* Of(const Level* level);
    // Whether the key is a quest item of the level (none: no level, or a
    // level without quest items).
    static bool IsQuestItemOf(const Level* level, const std::string& itemKey) {
        const QuestItemsLevelController* quests = Of(level);
        return quests != nullptr && quests->IsQuestItem(itemKey);
    }

    BOOST_DESCRIBE_CLASS(QuestItemsLevelController, (), (questItems), (), ())
};

}  // namespace Level
