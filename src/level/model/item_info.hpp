#pragma once
// ItemInfo: one quest entry of a level's quest items controller: the craft,
// the fixable object or the chest whose needed items the level keeps
// available. Authored on the level template.
//
// QuestObjectType() is questObjectType when it is not None; older data that
// left it None is read by its other fields: Crafted when isNeedForCraft,
// else Fixable when fixableObject is set, else Looting when
// unlockWithItemsLootingObject is set, else None.
//
// IsLocked is run-time state, never saved: a craft of craftedItemKey is being prepared,
// so its ingredients, which the craft consumes, are not put back.
#include <boost/describe/class.hpp>
#include <string>

#include "level/model/quest_object_type.hpp"
#include "platform/object/object.hpp"

namespace LevelObjects {
class FixableObject;
class UnlockWithItemsLootingObject;
}  // namespace LevelObjects

namespace Level {

struct ItemInfo {
    ::Level::QuestObjectType questObjectType = ::Level::QuestObjectType::None;
    bool isNeedForCraft = false;
    std::string craftedItemKey;
    Engine::Ref<LevelObjects::FixableObject> fixableObject;
    Engine::Ref<LevelObjects::UnlockWithItemsLootingObject> unlockWithItemsLootingObject;

    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool value) { isLocked_ = value; }

    ::Level::QuestObjectType QuestObjectType() const {
        if (questObjectType != ::Level::QuestObjectType::None) return questObjectType;
        if (isNeedForCraft) return ::Level::QuestObjectType::Crafted;
        if (fixableObject.IsSet()) return ::Level::QuestObjectType::Fixable;
        if (unlockWithItemsLootingObject.IsSet()) return ::Level::QuestObjectType::Looting;
        return ::Level::QuestObjectType::None;
    }

private:
    bool isLocked_ = false;
};
BOOST_DESCRIBE_STRUCT(ItemInfo, (),
                      (questObjectType, isNeedForCraft, craftedItemKey, fixableObject, unlockWithItemsLootingObject))

}  // namespace Level
