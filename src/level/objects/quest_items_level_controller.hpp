#pragma once
// QuestItemsLevelController: the level controller that keeps a level's
// quests solvable. Each entry of questItems is a craft, a fixable object or
// a chest opened with items; when the items an entry needs leave the
// player, the missing amounts go back into the level's looting objects
// that held them by default. It is listed after the level's objects
// controller, whose handlers restore the objects it reads.
//
// Initialize: the entries already done are dropped (None; a craft the level
// record lists as crafted; a fixable object missing, opened or inactive; a
// chest missing, opened once or inactive). Each fixable entry follows its
// object's OnPreFixed, each chest entry its chest's LootOpened; with a
// craft entry left the two craft events are followed, and with any entry
// left the removals from the player's storage. AfterInitialize runs one
// refill check.
//
// CheckQuestItems, for each entry not locked, for each needed stack: the
// missing amount is the stack's amount less what the player's containers
// and the base storage hold, less what the active looting objects of the
// objects controller hold now; what is still missing is put back by those
// objects, in order, where their default contents held the key
// (TryAddItemIfWasInDefault), and the level is saved once nothing is
// missing any more. Nothing put back: nothing saved.
//
// A removal from the player's storage asks for one check at the end of the
// frame, however many removals the frame has. A craft being prepared locks
// its entries; a craft completed records its key in the level record and
// drops its entries. A lock whose craft did not complete in its frame is
// cleared at the end of that frame, followed by a check, so a cancelled
// craft does not stop the refill for good. A fixed object or an opened
// chest drops its entries. With no entry left, removals are no longer
// followed; with no craft entry left, crafts are not.
//
// IsQuestItem answers from every entry's needed items, Contains from the
// fixable entries' only; Of(level) is the level's controller (none when it
// has none). Destruction stops following everything, the end-of-frame
// check included.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"
#include "level/base_level_controller.hpp"
#include "level/model/item_info.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/looting/unlock_with_items_looting_object.hpp"
#include "platform/events/event.hpp"

namespace Level {

class Level;

class QuestItemsLevelController : public BaseLevelController {
public:
    std::string alert = "!Works only with different items, not similar!!!!!";
    std::vector<ItemInfo> questItems;
    bool isCheckItemsRoutineStarted = false;

    ~QuestItemsLevelController() override;

    void Initialize(Level* level, LevelSaver* levelSaver) override;
    void AfterInitialize() override;
    void OnDestroy() override;

    // The items the entry needs: a craft's ingredients, a fixable object's
    // or a chest's needed items; none for None.
    static std::vector<Inventory::ItemData> GetItems(const ItemInfo& info);
    bool IsQuestItem(const std::string& itemKey) const;
    bool Contains(const std::string& itemKey) const;
    void CheckQuestItems();

    static QuestItemsLevelController* Of(const Level* level);
    // Whether the key is a quest item of the level (none: no level, or a
    // level without quest items).
    static bool IsQuestItemOf(const Level* level, const std::string& itemKey) {
        const QuestItemsLevelController* quests = Of(level);
        return quests != nullptr && quests->IsQuestItem(itemKey);
    }

    BOOST_DESCRIBE_CLASS(QuestItemsLevelController, (BaseLevelController),
                         (alert, questItems, isCheckItemsRoutineStarted), (), ())

private:
    struct ObjectWatch {
        const void* object = nullptr;
        Engine::Subscription subscription;
    };

    bool IsDone(const ItemInfo& info) const;
    void FollowCrafts(bool isOn);
    void FollowRemovals(bool isOn);
    void ItemPrepareToCraft(const std::string& craftedKey);
    void ItemCrafted(const std::string& craftedKey);
    void ObjectDone(const void* object, QuestObjectType type);
    void RemoveQuestItem(std::size_t index);
    void ScheduleEndOfFrame();
    void StopEndOfFrame();
    void EndOfFrame();

    std::vector<ObjectWatch> objectWatches_;
    Engine::Subscription itemCrafted_;
    Engine::Subscription itemPrepareToCraft_;
    Engine::Subscription removedFromBackpacks_;
    // The keys of the crafts prepared in this frame that have not completed.
    std::vector<std::string> preparedCrafts_;
    int endOfFrameHook_ = 0;
};

}  // namespace Level
