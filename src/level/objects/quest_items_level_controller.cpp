/*
 * Watches the things a level's quests still need and puts lost ingredients back into its looting
 * objects. Initialize prunes the finished entries of questItems and subscribes to the events of
 * the rest; every later handler either shrinks that list or asks for a check. Requests from
 * removals and from prepared crafts meet in one end-of-frame hook, whose EndOfFrame clears the
 * locks left over and runs CheckQuestItems. The subscriptions capture this, so OnDestroy has to
 * drop them.
 */
#include "level/objects/quest_items_level_controller.hpp"

#include <algorithm>

#include "crafting/craft/craft_controller.hpp"
#include "crafting/model/craft_settings.hpp"
#include "crafting/model/i_crafted_item.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level/saving/level_saver.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"

namespace Level {
namespace {

// A recipe asked by its key alone.
class CraftedKey : public Crafting::ICraftedItem {
public:
    explicit CraftedKey(std::string key) : key_(std::move(key)) {}
    std::string Key() const override { return key_; }

private:
    std::string key_;
};

// The component must not be null, so callers test the pointer first. Activity is read through the
// hierarchy, so an object under a switched-off parent counts as inactive.
bool IsActive(const Engine::Component* component) {
    return component->gameObject() != nullptr && component->gameObject()->activeInHierarchy();
}

// Adds up every stack of the key, since one list may hold several: stacks of 2 and 3 give 5. An
// absent key gives 0.
int AmountIn(const std::vector<Inventory::ItemData>& items, const std::string& key) {
    int amount = 0;
    for (const Inventory::ItemData& item : items)
        if (item.itemKey == key) amount += item.itemAmount;
    return amount;
}

}  // namespace

// Covers a controller destroyed without OnDestroy; after OnDestroy the hook id is already 0 and
// the call does nothing.
QuestItemsLevelController::~QuestItemsLevelController() { StopEndOfFrame(); }

void QuestItemsLevelController::OnDestroy() {
    StopEndOfFrame();
    FollowCrafts(false);
    FollowRemovals(false);
    objectWatches_.clear();
    BaseLevelController::OnDestroy();
}

std::vector<Inventory::ItemData> QuestItemsLevelController::GetItems(const ItemInfo& info) {
    switch (info.QuestObjectType()) {
        case QuestObjectType::Crafted:
            return Crafting::CraftSettings::GetIngredients(CraftedKey(info.craftedItemKey));
        case QuestObjectType::Fixable:
            if (const LevelObjects::FixableObject* fixable = info.fixableObject.Get()) return fixable->NeededItems();
            return {};
        case QuestObjectType::Looting:
            if (const LevelObjects::UnlockWithItemsLootingObject* chest = info.unlockWithItemsLootingObject.Get())
                return chest->NeededItems();
            return {};
        case QuestObjectType::None:
            break;
    }
    return {};
}

// An entry that is done needs no refill and is dropped by Initialize. A missing object counts as
// done, so each fixable or chest entry that stays has a non-null object at that moment. Without a
// saver no craft can be shown as finished, so craft entries stay.
bool QuestItemsLevelController::IsDone(const ItemInfo& info) const {
    switch (info.QuestObjectType()) {
        case QuestObjectType::None:
            return true;
        case QuestObjectType::Crafted: {
            if (levelSaver == nullptr) return false;
            const std::vector<std::string> crafted = levelSaver->GetCraftedQuestItems();
            return std::find(crafted.begin(), crafted.end(), info.craftedItemKey) != crafted.end();
        }
        case QuestObjectType::Fixable: {
            const LevelObjects::FixableObject* fixable = info.fixableObject.Get();
            return fixable == nullptr || fixable->IsOpened() || !IsActive(fixable);
        }
        case QuestObjectType::Looting: {
            const LevelObjects::UnlockWithItemsLootingObject* chest = info.unlockWithItemsLootingObject.Get();
            return chest == nullptr || chest->WasOpenedOnce() || !IsActive(chest);
        }
    }
    return true;
}

void QuestItemsLevelController::Initialize(Level* owner, LevelSaver* saver) {
    BaseLevelController::Initialize(owner, saver);
    // Walks from the back, so an erase moves only entries already tested. The test comes before
    // the decrement: 3 entries give indexes 2, 1, 0, and an empty list never enters the body.
    for (std::size_t i = questItems.size(); i-- > 0;)
        if (IsDone(questItems[i])) questItems.erase(questItems.begin() + static_cast<std::ptrdiff_t>(i));

    for (const ItemInfo& info : questItems) {
        if (info.QuestObjectType() == QuestObjectType::Fixable) {
            LevelObjects::FixableObject* fixable = info.fixableObject.Get();
            // Several entries may name the same object. One subscription is enough for them,
            // because ObjectDone removes every entry bound to that object.
            const bool followed = std::any_of(objectWatches_.begin(), objectWatches_.end(),
                                              [&](const ObjectWatch& watch) { return watch.object == fixable; });
            if (followed) continue;
            objectWatches_.push_back({fixable, fixable->OnPreFixed.Subscribe([this, fixable](auto&) {
                                          ObjectDone(fixable, QuestObjectType::Fixable);
                                      })});
        } else if (info.QuestObjectType() == QuestObjectType::Looting) {
            LevelObjects::UnlockWithItemsLootingObject* chest = info.unlockWithItemsLootingObject.Get();
            const bool followed = std::any_of(objectWatches_.begin(), objectWatches_.end(),
                                              [&](const ObjectWatch& watch) { return watch.object == chest; });
            if (followed) continue;
            objectWatches_.push_back({chest, chest->LootOpened().Subscribe([this, chest](auto&) {
                                          ObjectDone(chest, QuestObjectType::Looting);
                                      })});
        }
    }
    if (questItems.empty()) return;
    const bool hasCrafts = std::any_of(questItems.begin(), questItems.end(), [](const ItemInfo& info) {
        return info.QuestObjectType() == QuestObjectType::Crafted;
    });
    if (hasCrafts) FollowCrafts(true);
    FollowRemovals(true);
}

void QuestItemsLevelController::AfterInitialize() { CheckQuestItems(); }

void QuestItemsLevelController::FollowCrafts(bool isOn) {
    if (!isOn) {
        itemCrafted_.Reset();
        itemPrepareToCraft_.Reset();
        return;
    }
    // An active subscription means both craft events are already followed, as the two are always
    // set and reset together.
    if (itemCrafted_.IsActive()) return;
    itemCrafted_ = Crafting::CraftController::OnItemCrafted().Subscribe(
        [this](const Crafting::ICraftedItem& item, Inventory::IBackpackItem*) { ItemCrafted(item.Key()); });
    itemPrepareToCraft_ = Crafting::CraftController::OnItemPrepareToCraft().Subscribe(
        [this](const Crafting::ICraftedItem& item) { ItemPrepareToCraft(item.Key()); });
}

void QuestItemsLevelController::FollowRemovals(bool isOn) {
    if (!isOn) {
        removedFromBackpacks_.Reset();
        return;
    }
    if (removedFromBackpacks_.IsActive()) return;
    removedFromBackpacks_ = Inventory::PlayerStorageController::OnRemoveFromBackpacks().Subscribe(
        [this](const std::string&, int, Inventory::RemoveType) {
            // The flag stays set until EndOfFrame ends, so further removals in the same frame
            // return here without asking for another check.
            if (isCheckItemsRoutineStarted) return;
            isCheckItemsRoutineStarted = true;
            ScheduleEndOfFrame();
        });
}

// Locks the entries so that CheckQuestItems does not take the ingredients a running craft uses up
// for lost ones and refill them. A key no entry has schedules nothing.
void QuestItemsLevelController::ItemPrepareToCraft(const std::string& craftedKey) {
    bool locked = false;
    for (ItemInfo& info : questItems)
        if (info.craftedItemKey == craftedKey) {
            info.SetIsLocked(true);
            locked = true;
        }
    if (!locked) return;
    // The key is kept once, however often the craft is prepared in the frame.
    if (std::find(preparedCrafts_.begin(), preparedCrafts_.end(), craftedKey) == preparedCrafts_.end())
        preparedCrafts_.push_back(craftedKey);
    ScheduleEndOfFrame();
}

void QuestItemsLevelController::ItemCrafted(const std::string& craftedKey) {
    // The craft is complete, so its key must leave the list before EndOfFrame, which treats the
    // keys still there as unfinished.
    preparedCrafts_.erase(std::remove(preparedCrafts_.begin(), preparedCrafts_.end(), craftedKey),
                          preparedCrafts_.end());
    for (std::size_t i = questItems.size(); i-- > 0;) {
        const ItemInfo& info = questItems[i];
        if (info.QuestObjectType() != QuestObjectType::Crafted || info.craftedItemKey != craftedKey) continue;
        if (levelSaver != nullptr) levelSaver->AddCraftedQuestItem(craftedKey);
        // The info reference is invalid after this erase and must not be used again in this pass.
        RemoveQuestItem(i);
    }
    const bool hasOtherCrafts = std::any_of(questItems.begin(), questItems.end(), [&](const ItemInfo& info) {
        return info.QuestObjectType() == QuestObjectType::Crafted && info.craftedItemKey != craftedKey;
    });
    if (!hasOtherCrafts) FollowCrafts(false);
}

// The object serves only as an address to compare. The watch and the entry both convert it from
// the same pointer type, so equal addresses mean the same object.
void QuestItemsLevelController::ObjectDone(const void* object, QuestObjectType type) {
    objectWatches_.erase(std::remove_if(objectWatches_.begin(), objectWatches_.end(),
                                        [object](const ObjectWatch& watch) { return watch.object == object; }),
                         objectWatches_.end());
    for (std::size_t i = questItems.size(); i-- > 0;) {
        const ItemInfo& info = questItems[i];
        if (info.QuestObjectType() != type) continue;
        const void* bound = type == QuestObjectType::Fixable
                                ? static_cast<const void*>(info.fixableObject.Get())
                                : static_cast<const void*>(info.unlockWithItemsLootingObject.Get());
        if (bound == object) RemoveQuestItem(i);
    }
}

void QuestItemsLevelController::RemoveQuestItem(std::size_t index) {
    questItems.erase(questItems.begin() + static_cast<std::ptrdiff_t>(index));
    // The last entry gone means no removal can matter any more, so every path that drops an entry
    // after Initialize should go through here.
    if (questItems.empty()) FollowRemovals(false);
}

// Locked entries count too, and a needed stack with amount 0 does not make its key a quest item.
bool QuestItemsLevelController::IsQuestItem(const std::string& itemKey) const {
    return std::any_of(questItems.begin(), questItems.end(),
                       [&](const ItemInfo& info) { return AmountIn(GetItems(info), itemKey) > 0; });
}

bool QuestItemsLevelController::Contains(const std::string& itemKey) const {
    return std::any_of(questItems.begin(), questItems.end(), [&](const ItemInfo& info) {
        return info.QuestObjectType() == QuestObjectType::Fixable && AmountIn(GetItems(info), itemKey) > 0;
    });
}

void QuestItemsLevelController::CheckQuestItems() {
    std::vector<LevelObjects::LootingObject*> lootingObjects;
    // Without a level or an objects controller the list stays empty, and the check then changes
    // and saves nothing.
    if (Level* owner = level.Get())
        if (const LevelObjectsController* objects = owner->GetLevelController<LevelObjectsController>())
            for (LevelObjects::LootingObject* loot : objects->LootingObjects())
                if (loot != nullptr && IsActive(loot)) lootingObjects.push_back(loot);

    // The entries may change while objects take items back; the check walks
    // a copy of their needed stacks.
    std::vector<Inventory::ItemData> needed;
    for (const ItemInfo& info : questItems) {
        if (info.IsLocked()) continue;
        for (Inventory::ItemData& item : GetItems(info)) needed.push_back(std::move(item));
    }
    for (const Inventory::ItemData& item : needed) {
        // For a stack of 5 with 2 held by the player, 3 are missing; if the active looting objects
        // hold 1 of them, 2 are left to put back. A surplus gives a negative number, which ends
        // the work for this stack.
        int missing = item.itemAmount - Inventory::PlayerStorageController::CountOfItems(item.itemKey, true);
        if (missing <= 0) continue;
        for (const LevelObjects::LootingObject* loot : lootingObjects)
            missing -= AmountIn(loot->GetCurrentChestItems(), item.itemKey);
        if (missing <= 0) continue;
        for (LevelObjects::LootingObject* loot : lootingObjects) {
            loot->TryAddItemIfWasInDefault(item.itemKey, item.itemType, missing);
            // Tested after each object, so the remaining ones are not asked once the amount is
            // covered.
            if (missing < 1) {
                if (levelSaver != nullptr) levelSaver->Save(false);
                break;
            }
        }
    }
}

QuestItemsLevelController* QuestItemsLevelController::Of(const Level* owner) {
    if (owner == nullptr || owner->gameObject() == nullptr) return nullptr;
    return owner->gameObject()->GetComponentInChildren<QuestItemsLevelController>();
}

void QuestItemsLevelController::ScheduleEndOfFrame() {
    // One hook serves both removals and prepared crafts; a non-zero id means it is already waiting
    // for this frame's end.
    if (endOfFrameHook_ != 0) return;
    const Engine::Ref<QuestItemsLevelController> self(this);
    // The hook goes through the Ref instead of this, and does nothing when the controller is gone.
    endOfFrameHook_ = Engine::FrameDriver::AddHook(Engine::FrameHook::EndOfFrame, 0, [self] {
        if (QuestItemsLevelController* controller = self.Get()) controller->EndOfFrame();
    });
}

void QuestItemsLevelController::StopEndOfFrame() {
    if (endOfFrameHook_ == 0) return;
    Engine::FrameDriver::RemoveHook(endOfFrameHook_);
    endOfFrameHook_ = 0;
}

void QuestItemsLevelController::EndOfFrame() {
    // The hook is removed first, which makes it run once and leaves the id at 0, so work done
    // below can schedule a new one.
    StopEndOfFrame();
    bool shouldCheck = isCheckItemsRoutineStarted;
    for (const std::string& key : preparedCrafts_)
        for (ItemInfo& info : questItems)
            if (info.craftedItemKey == key && info.IsLocked()) {
                info.SetIsLocked(false);
                shouldCheck = true;
            }
    preparedCrafts_.clear();
    // Runs after the locks are cleared, so the entries of a cancelled craft are part of this
    // check.
    if (shouldCheck) CheckQuestItems();
    isCheckItemsRoutineStarted = false;
}

}  // namespace Level
