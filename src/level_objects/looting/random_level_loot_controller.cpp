/*
 * Turns a level's loot entry into one item list per container and writes those lists into the live
 * containers. Level creation runs through TryFillRandomLoot, which consults the save data, to
 * Fill, which has GetItemsToLootingObjects compute a FillResult and then applies it. The computing
 * steps are const and share that FillResult, so their order matters: stacks placed by an earlier
 * step take up slots for the later ones. Because computing is apart from applying, the test
 * getters can run the same steps on a level template. A fill also leaves behind the set of filled
 * containers and the list of followed ones, which LootOpened and StopFollowing use later.
 */
#include "level_objects/looting/random_level_loot_controller.hpp"

#include <algorithm>
#include <utility>

#include "core/random/weight_utility.hpp"
#include "level/level.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_save_data.hpp"
#include "level/model/sub_level_save_data.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/util/random.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"

namespace LevelObjects {
namespace {

// The record without the entries a fill cannot use, one error line each.
std::shared_ptr<const RandomLevelLootList> Checked(std::shared_ptr<const RandomLevelLootList> remoteInfo) {
    // A null record is passed on as null; FindEntry then finds no entry for any level, so no fill
    // takes place.
    if (!remoteInfo) return remoteInfo;
    // The record arrives shared and const, so the entries are dropped from a private copy and
    // other holders still see the full lists.
    auto checked = std::make_shared<RandomLevelLootList>(*remoteInfo);
    auto checkPool = [](const std::string& levelKey, std::vector<LevelLootRandomInfo>& pool) {
        std::erase_if(pool, [&levelKey](const LevelLootRandomInfo& entry) {
            // Keeping only positive weights means the weighted draw in TryAddRandomItems has a
            // positive sum whenever a candidate is left.
            if (entry.weight > 0) return false;
            Engine::Log::Error("random_level_loot_list: the pool entry " +
                               Engine::Log::Printable(entry.itemData.itemKey) + " of " +
                               Engine::Log::Printable(levelKey) + " has a weight of " + std::to_string(entry.weight) +
                               "; it is dropped");
            return true;
        });
    };
    for (LevelLootRemoteInfo& level : checked->levelLootRemoteInfos) {
        const std::string& levelKey = level.levelLink.levelKey;
        for (LevelRandomLootObjectInfo& group : level.levelRandomLootObjectInfos)
            checkPool(levelKey, group.rewriteLevelLootRandomInfos);
        for (LevelRandomLootObjectInfo& group : level.additionalLevelRandomLootObjectInfos)
            checkPool(levelKey, group.rewriteLevelLootRandomInfos);
        for (RandomPerLootObject& perObject : level.randomPerLootObjects) {
            // The container's default table serves the items that don't bring their own. An item
            // with shouldRewriteProbability set is judged by its own table alone, so it is dropped
            // when that is empty even if the default table has rows. GetAddProbability makes the
            // same choice between the two.
            const bool defaultEmpty = perObject.probabilityByOpenCounts.empty();
            std::erase_if(perObject.levelLootRandomInfos, [&](const LevelLootRandomInfoPerLevel& item) {
                const bool empty =
                    item.shouldRewriteProbability ? item.probabilityList.probabilityByOpenCounts.empty() : defaultEmpty;
                if (!empty) return false;
                Engine::Log::Error("random_level_loot_list: the open-count item " +
                                   Engine::Log::Printable(item.itemData.itemKey) + " of " +
                                   Engine::Log::Printable(perObject.lootObjectLink.objectKey) + " in " +
                                   Engine::Log::Printable(levelKey) + " has an empty probability table; it is dropped");
                return true;
            });
        }
    }
    return checked;
}

// The returned pointer points into the result vector and is invalid once another entry is pushed,
// so callers look the container up again instead of keeping it. Null means that no step has given
// this container a list yet.
RandomLevelLootController::ContainerItems* Find(RandomLevelLootController::FillResult& result,
                                                const LootingObject* lootingObject) {
    for (RandomLevelLootController::ContainerItems& entry : result)
        if (entry.lootingObject == lootingObject) return &entry;
    return nullptr;
}

// Keeps the order of first meeting and skips null, so a link that resolves to no object never
// reaches the report list.
void AddOnce(std::vector<LootingObject*>& list, LootingObject* lootingObject) {
    if (lootingObject != nullptr && std::find(list.begin(), list.end(), lootingObject) == list.end())
        list.push_back(lootingObject);
}

}  // namespace

RandomLevelLootController::RandomLevelLootController(std::shared_ptr<const RandomLevelLootList> remoteInfo,
                                                     Level::CurrentLevelLinkManager* currentLevelLinkManager)
    : remoteInfo_(Checked(std::move(remoteInfo))), currentLevelLinkManager_(currentLevelLinkManager) {
    // The action is kept as a member because Initialize and Dispose must hand the manager the same
    // one, or the removal would not match.
    levelCreated_ = Level::LevelAction(this, &RandomLevelLootController::LevelCreated);
}

// Inside a destructor the virtual call resolves to this class's own Dispose. If Dispose has
// already run, the manager pointer is null and followed_ is empty, so nothing is done twice.
RandomLevelLootController::~RandomLevelLootController() { Dispose(); }

void RandomLevelLootController::Initialize() {
    // Without a manager no level event arrives, and fills come only from direct calls to
    // TryFillRandomLoot.
    if (currentLevelLinkManager_ != nullptr)
        currentLevelLinkManager_->AddActionsOnEveryLevelCreatedDestroyed(levelCreated_, {});
}

void RandomLevelLootController::Dispose() {
    if (currentLevelLinkManager_ != nullptr)
        currentLevelLinkManager_->RemoveActionsOnEveryLevelCreatedDestroyed(levelCreated_, {});
    // Forgetting the manager makes a later Dispose skip the removal; an Initialize after this
    // point subscribes to nothing.
    currentLevelLinkManager_ = nullptr;
    StopFollowing();
}

// The handlers were registered with this object, so they have to come off before it goes away.
// Containers destroyed in the meantime read as null through their reference and are skipped.
void RandomLevelLootController::StopFollowing() {
    for (const Engine::Ref<LootingObject>& entry : followed_)
        if (LootingObject* lootingObject = entry.Get())
            lootingObject->LootOpened().Remove(this, &RandomLevelLootController::LootOpened);
    followed_.clear();
}

void RandomLevelLootController::LevelCreated(Level::Level* level) { TryFillRandomLoot(level, false); }

// With duplicate level keys the first entry wins. The pointer leads into remoteInfo_, which this
// object keeps for its whole life.
const LevelLootRemoteInfo* RandomLevelLootController::FindEntry(const std::string& levelKey) const {
    if (!remoteInfo_) return nullptr;
    for (const LevelLootRemoteInfo& entry : remoteInfo_->levelLootRemoteInfos)
        if (entry.levelLink.levelKey == levelKey) return &entry;
    return nullptr;
}

// Climbs one parent at a time and remembers the last one found. If c lies in b and b lies in a,
// parent becomes b, then a, and the lookup for a fails, so the result is a. If the first lookup
// already fails, parent is still empty.
std::string RandomLevelLootController::OutermostParent(const std::string& levelKey) {
    std::string parent;
    std::string key = levelKey;
    // A catalogue that names a level its own ancestor stops after one round.
    for (std::size_t steps = 0; steps <= Level::AllLevelsSettings::LevelDataByKey().size(); ++steps) {
        std::string next;
        // Comparing with levelKey only catches a loop that leads back to the starting level. A
        // loop among the ancestors alone is ended by the step limit of the for statement.
        if (!Level::AllLevelsSettings::HasParentLevelKey(key, next) || next.empty() || next == levelKey) break;
        parent = next;
        key = next;
    }
    return parent;
}

// Forcing skips the save test only: the level still needs its own entry and a
// LevelObjectsController.
void RandomLevelLootController::TryFillRandomLoot(Level::Level* level, bool shouldForceFill) {
    if (level == nullptr) return;
    const std::string& levelKey = level->levelKey;
    // The test looks at the outermost parent's entry while the fill below uses the level's own, so
    // an unforced fill of a sub-level needs an entry for both keys.
    if (!shouldForceFill && !ShouldFillLevelWithRandomItems(levelKey, OutermostParent(levelKey), true)) return;
    const LevelLootRemoteInfo* entry = FindEntry(levelKey);
    if (entry == nullptr) return;
    const auto* objects = level->GetLevelController<Level::LevelObjectsController>();
    if (objects == nullptr) return;
    Fill(*objects, *entry);
}

bool RandomLevelLootController::ShouldFillLevelWithRandomItems(const std::string& levelKey,
                                                               const std::string& parentLevelKey,
                                                               bool shouldCheckAlreadyFilledItems) const {
    // Played-once state and save records are looked up under the outermost level, so a sub-level
    // is judged by its parent's key here.
    const std::string& tested = parentLevelKey.empty() ? levelKey : parentLevelKey;
    if (FindEntry(tested) == nullptr) return false;
    const WorldMap::LocationSaveInfo location = Persistence::SaveManager::LevelSavings().GetLocationSaveInfo(
        WorldMap::LevelLocationsDataHandler::GetLocationByLevel(tested));
    const bool played = std::find(location.playedOnceLevels.begin(), location.playedOnceLevels.end(), tested) !=
                        location.playedOnceLevels.end();
    // One return covers two cases: a level not played yet gives false, and a played one gives true
    // when the caller does not ask for the record check.
    if (!played || !shouldCheckAlreadyFilledItems) return played;

    std::shared_ptr<Level::LevelSaveData> data = Persistence::SaveManager::LevelSavings().GetLevelSaveData(tested);
    // A sub-level's looting records lie in its own save data inside the parent's record. If either
    // the parent's record or the sub-level's part is absent, data ends up null and counts as
    // unsaved.
    if (!parentLevelKey.empty()) {
        Level::SubLevelSaveData* sub = data ? data->GetSubLevelSaveData(levelKey) : nullptr;
        data = sub != nullptr ? sub->saveData : nullptr;
    }
    if (!data) return true;
    const auto* records = data->TryGetData(Level::SavedObjectType::LootingObject);
    // A single looting record is enough to refuse the fill, whichever container it belongs to.
    return records == nullptr || records->empty();
}

// ---- the fill

bool RandomLevelLootController::IsIgnored(const LootingObject& lootingObject) const {
    // Containers are matched by save key, not by address, so the list can be set before the level
    // exists.
    return std::find(ignoreLootingObjectKeys_.begin(), ignoreLootingObjectKeys_.end(), lootingObject.SaveKey()) !=
           ignoreLootingObjectKeys_.end();
}

void RandomLevelLootController::Fill(const Level::LevelObjectsController& levelObjects,
                                     const LevelLootRemoteInfo& entry) {
    std::vector<LootingObject*> containers;
    // The arguments ask for containers active in the hierarchy and, through -1, for the real open
    // counts. The result must outlive the loops below, since filled keeps pointers to its item
    // lists.
    const FillResult result = GetItemsToLootingObjects(levelObjects, entry, containers, true, -1);
    // Only the latest fill decides what LootOpened reports as filled, whereas followed_ carries
    // over from one fill to the next.
    filledLootingObjects_.clear();
    std::vector<std::pair<Engine::Ref<LootingObject>, const std::vector<Inventory::ItemData>*>> filled;
    for (const ContainerItems& each : result) {
        LootingObject* lootingObject = each.lootingObject;
        if (lootingObject == nullptr || IsIgnored(*lootingObject)) continue;
        for (const Inventory::ItemData& item : each.items)
            Engine::Log::Info("Add item - " + Engine::Log::Printable(item.itemKey) + " count - " +
                              std::to_string(item.itemAmount) + " to - " +
                              Engine::Log::Printable(lootingObject->gameObject()->name()));
        // An empty list doesn't mark the container as filled, yet it is still applied below and
        // replaces the contents. A container with no entry in the result at all is not touched and
        // keeps what it had.
        if (!each.items.empty()) filledLootingObjects_.insert(lootingObject);
        filled.emplace_back(lootingObject, &each.items);
    }
    // Each through a reference: a container's change may reach any other.
    for (const auto& [lootingObject, items] : filled)
        if (LootingObject* alive = lootingObject.Get()) alive->SetItemsToBackpack(*items, true);

    // This covers the containers that got nothing as well, so that their opening is reported too,
    // as not filled.
    std::vector<Engine::Ref<LootingObject>> reported(containers.begin(), containers.end());
    for (const Engine::Ref<LootingObject>& entryRef : reported) {
        LootingObject* lootingObject = entryRef.Get();
        if (lootingObject == nullptr || IsIgnored(*lootingObject)) continue;
        if (filledLootingObjects_.count(lootingObject) != 0)
            Persistence::AnalyticManager::TrackRandomLootAvailable(lootingObject->AnalyticKey());
        // A second fill may meet a container that is already followed. Adding the handler again
        // would report one opening twice.
        const bool followed = std::any_of(followed_.begin(), followed_.end(),
                                          [lootingObject](const auto& held) { return held.Get() == lootingObject; });
        if (followed) continue;
        lootingObject->LootOpened().Add(this, &RandomLevelLootController::LootOpened);
        followed_.emplace_back(lootingObject);
    }
}

void RandomLevelLootController::LootOpened(ILootingObject& opened) {
    // The event hands over the interface, but the analytic key and the lookup in
    // filledLootingObjects_ need the concrete type.
    auto* lootingObject = dynamic_cast<LootingObject*>(&opened);
    if (lootingObject == nullptr) return;
    Persistence::AnalyticManager::TrackRandomLootOpened(lootingObject->AnalyticKey(),
                                                        filledLootingObjects_.count(lootingObject) != 0);
}

RandomLevelLootController::FillResult RandomLevelLootController::GetItemsToLootingObjects(
    const Level::LevelObjectsController& levelObjects, const LevelLootRemoteInfo& entry,
    std::vector<LootingObject*>& containers, bool checkLootOnActive, int debugOpenedCount) const {
    // The list is purely an output: whatever the caller had in it is discarded.
    containers.clear();
    // All groups are prepared, and their random picks made, before any item is placed. The
    // container order for the report is main groups, then additional groups, then the open-count
    // containers.
    std::vector<Group> mainGroups;
    std::vector<Group> additionalGroups;
    for (const LevelRandomLootObjectInfo& info : entry.levelRandomLootObjectInfos)
        mainGroups.push_back(PrepareGroup(info, levelObjects, checkLootOnActive));
    for (const LevelRandomLootObjectInfo& info : entry.additionalLevelRandomLootObjectInfos)
        additionalGroups.push_back(PrepareGroup(info, levelObjects, checkLootOnActive));
    for (const Group& group : mainGroups)
        for (LootingObject* lootingObject : group.lootingObjects) AddOnce(containers, lootingObject);
    for (const Group& group : additionalGroups)
        for (LootingObject* lootingObject : group.lootingObjects) AddOnce(containers, lootingObject);

    FillResult result;
    // These stacks go in before the pools and count against the slot maximum. With a maximum of 3
    // and two open-count stacks, a group's pool can add only one more key to that container.
    TryAddSpecificItemsByOpenCount(levelObjects, entry.randomPerLootObjects, result, debugOpenedCount);
    // Open-count containers are listed even when no item was rolled for them. The active check
    // does not apply to them, as it is made only in PrepareGroup.
    for (const RandomPerLootObject& perObject : entry.randomPerLootObjects)
        AddOnce(containers, perObject.lootObjectLink.GetObject(levelObjects));
    // Main groups run first with false and so never read current contents. An additional group
    // then reads them only for containers that have no list yet, so one already served by a main
    // group is not given its old items back.
    for (Group& group : mainGroups) TryAddRandomItems(group, result, false);
    for (Group& group : additionalGroups) TryAddRandomItems(group, result, true);
    return result;
}

RandomLevelLootController::Group RandomLevelLootController::PrepareGroup(
    const LevelRandomLootObjectInfo& info, const Level::LevelObjectsController& levelObjects,
    bool checkLootOnActive) const {
    Group group;
    // Only a pointer is held, so the entry passed in must live at least as long as the group.
    group.info = &info;
    // A fresh copy of the pool for every fill.
    std::vector<LevelLootRandomInfo> copy = info.rewriteLevelLootRandomInfos;
    std::vector<LevelLootRandomInfo> pool;
    // Picks entries without putting them back, each remaining one equally likely whatever its
    // weight. If wanted exceeds the pool size, all are taken; at zero or below, none is.
    if (info.shouldTakeRandomAmountOfItems) {
        const int wanted = info.minMaxItemsToTake.RandomValue();
        while (static_cast<int>(pool.size()) < wanted && !copy.empty()) {
            const int index = Engine::Random::Range(0, static_cast<int>(copy.size()));
            pool.push_back(std::move(copy[static_cast<std::size_t>(index)]));
            copy.erase(copy.begin() + index);
        }
    } else {
        pool = std::move(copy);
    }
    for (LevelLootRandomInfo& entry : pool) {
        // This roll comes after the pick, so an entry that fails it has still used up one of the
        // wanted places: with 3 wanted and one failure, the group works with 2.
        if (Engine::Random::value() > entry.addProbability) continue;
        PoolEntry kept;
        // The configured amount is a budget shared by all containers of the group, not an amount
        // for each. TryAddRandomItems counts it down to zero.
        kept.left = entry.itemData.itemAmount;
        kept.info = std::move(entry);
        group.pool.push_back(std::move(kept));
    }
    // A container linked twice stays in the list twice and gets two turns per pass; only the
    // report list removes duplicates.
    for (const Level::LevelLootObjectLink& link : info.levelLootObjectLinks) {
        LootingObject* lootingObject = link.GetObject(levelObjects);
        if (lootingObject == nullptr) continue;
        if (checkLootOnActive && !lootingObject->gameObject()->activeInHierarchy()) continue;
        group.lootingObjects.push_back(lootingObject);
    }
    return group;
}

void RandomLevelLootController::TryAddRandomItems(Group& group, FillResult& result, bool isAddItems) const {
    // A group whose links all failed or were inactive ends quietly, and its pool is not handed to
    // any other group.
    if (group.lootingObjects.empty()) return;
    const LevelRandomLootObjectInfo& info = *group.info;
    // Applying a list replaces the contents, so adding to a container means starting from a copy
    // of what it holds. Stacks of one key are merged here: 2 and 3 of the same item become one
    // stack of 5, which takes one slot.
    if (isAddItems) {
        for (LootingObject* lootingObject : group.lootingObjects) {
            if (Find(result, lootingObject) != nullptr) continue;
            ContainerItems entry{lootingObject, {}};
            for (const Inventory::ItemData& item : lootingObject->GetCurrentChestItems()) {
                auto same =
                    std::find_if(entry.items.begin(), entry.items.end(),
                                 [&item](const Inventory::ItemData& held) { return held.itemKey == item.itemKey; });
                if (same != entry.items.end())
                    same->itemAmount += item.itemAmount;
                else
                    entry.items.push_back(item);
            }
            result.push_back(std::move(entry));
        }
    }
    std::vector<LootingObject*> order = group.lootingObjects;
    // Shuffles from the back, where position i may also swap with itself. The order is drawn once
    // and then stays the same for all passes of the group.
    if (info.shouldRandomiseLootingObjects)
        for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
            std::swap(order[static_cast<std::size_t>(i)],
                      order[static_cast<std::size_t>(Engine::Random::Range(0, i + 1))]);

    // The slot range has two uses: its maximum limits the stacks in a container, and a random
    // value from it is the number of draws per turn when the group sets no step of its own. The
    // defaults need remoteInfo_, which is set whenever the entry came from FindEntry.
    const MinMaxInt slots = info.shouldRewriteMinMaxItems ? info.minMaxSlots : remoteInfo_->defaultMinMaxSlots;
    const int maxStacks = slots.maxValue;
    auto anyLeft = [&group] {
        return std::any_of(group.pool.begin(), group.pool.end(), [](const PoolEntry& entry) { return entry.left > 0; });
    };

    // A pass that goes on to another one has lowered the pool by at least one item, so the loop
    // ends.
    while (anyLeft()) {
        bool progress = false;
        for (LootingObject* lootingObject : order) {
            if (!anyLeft()) break;
            const int draws =
                info.shouldRewriteOneStepItemsToAdd ? info.oneStepItemsToAdd.RandomValue() : slots.RandomValue();
            for (int draw = 0; draw < draws; ++draw) {
                ContainerItems* held = Find(result, lootingObject);
                // The container is looked up anew for each draw because a push into result may
                // have moved it. At the stack maximum its turn ends, even if one of its stacks
                // could still grow.
                if ((held != nullptr && static_cast<int>(held->items.size()) >= maxStacks) || !anyLeft()) break;
                // The weighted draw sees only entries with items left, so its answer has to be
                // mapped back to the pool. With 0, 4 and 2 left, candidates is {1, 2}, and a drawn
                // index of 1 means pool entry 2.
                std::vector<int> candidates;
                for (int i = 0; i < static_cast<int>(group.pool.size()); ++i)
                    if (group.pool[static_cast<std::size_t>(i)].left > 0) candidates.push_back(i);
                int pickedIndex =
                    Core::WeightUtility::GetIndexByWeight(static_cast<int>(candidates.size()), [&](int i) {
                        return group.pool[static_cast<std::size_t>(candidates[static_cast<std::size_t>(i)])]
                            .info.weight;
                    });
                // A rounding of the float sum may leave the draw past the last weight.
                if (pickedIndex < 0) pickedIndex = static_cast<int>(candidates.size()) - 1;
                const int picked = candidates[static_cast<std::size_t>(pickedIndex)];
                PoolEntry& entry = group.pool[static_cast<std::size_t>(picked)];
                const MinMaxInt range = entry.info.shouldRewriteMinMaxAmount
                                            ? entry.info.minMaxItemAmountToAdd
                                            : remoteInfo_->defaultMinMaxItemAmountToAdd;
                // The pool's remainder caps the amount: a range of 2 to 5 that yields 4 gives only
                // 3 when 3 are left.
                const int amount = std::min(range.RandomValue(), entry.left);
                // The draw is spent without placing anything and does not count as progress.
                if (amount < 1) continue;
                Inventory::ItemData stack = entry.info.itemData;
                stack.itemAmount = amount;
                int added = 0;
                if (held != nullptr) {
                    auto same = std::find_if(
                        held->items.begin(), held->items.end(),
                        [&stack](const Inventory::ItemData& kept) { return kept.itemKey == stack.itemKey; });
                    // With a range maximum of 5 and an amount of 3, a stack of 4 takes 1 more. A
                    // stack of 6, possible after an open-count item, would give -1 and is clamped
                    // to 0, so it stays at 6.
                    if (same != held->items.end()) {
                        // Up to the amount range's maximum, never below what the stack holds.
                        added = std::clamp(range.maxValue - same->itemAmount, 0, amount);
                        same->itemAmount += added;
                    } else if (static_cast<int>(held->items.size()) < maxStacks) {
                        held->items.push_back(stack);
                        added = amount;
                    }
                } else {
                    result.push_back(ContainerItems{lootingObject, {stack}});
                    added = amount;
                }
                if (added > 0) progress = true;
                // Only what was really placed leaves the pool; the part a stack could not take
                // remains for later draws.
                entry.left -= added;
            }
        }
        // Without this exit the loop would never end once all containers are full while the pool
        // still holds items.
        if (!progress) {
            Engine::Log::Error("Items cant be setted");
            return;
        }
    }
}

// Rolls each item of a container on its own, so one container can receive several items or none. A
// negative debugOpenedCount means a live fill: counts come from the container and are reset
// afterwards.
void RandomLevelLootController::TryAddSpecificItemsByOpenCount(const Level::LevelObjectsController& levelObjects,
                                                               const std::vector<RandomPerLootObject>& perObjects,
                                                               FillResult& result, int debugOpenedCount) const {
    for (const RandomPerLootObject& perObject : perObjects) {
        LootingObject* lootingObject = perObject.lootObjectLink.GetObject(levelObjects);
        if (lootingObject == nullptr) continue;
        std::vector<std::string> handedOut;
        for (int i = 0; i < static_cast<int>(perObject.levelLootRandomInfos.size()); ++i) {
            const LevelLootRandomInfoPerLevel& item = perObject.levelLootRandomInfos[static_cast<std::size_t>(i)];
            int openCount = debugOpenedCount;
            if (openCount < 0) {
                openCount = 0;
                // The count is kept per item key, and the first match is used. A key the container
                // has no count for reads as 0.
                for (const LootObjectByOpenCount& count : lootingObject->OpenedCount())
                    if (count.itemKey == item.itemData.itemKey) {
                        openCount = count.openCount;
                        break;
                    }
            }
            if (!ShouldAddItem(perObject, i, openCount)) continue;
            ContainerItems* held = Find(result, lootingObject);
            // The entry is created once the roll succeeds, before the amount is known, so an
            // amount below 1 can leave an empty list behind. The pointer to the new last element
            // holds for this round because nothing else is pushed into result.
            if (held == nullptr) {
                result.push_back(ContainerItems{lootingObject, {}});
                held = &result.back();
            }
            const int amount =
                item.shouldRewriteMinMaxAmount ? item.minMaxItemAmountToAdd.RandomValue() : item.itemData.itemAmount;
            Engine::Log::Info("Add item by open count - " + Engine::Log::Printable(item.itemData.itemKey) +
                              " - amount - " + std::to_string(amount));
            if (amount < 1) continue;
            auto same = std::find_if(held->items.begin(), held->items.end(), [&item](const Inventory::ItemData& kept) {
                return kept.itemKey == item.itemData.itemKey;
            });
            if (same != held->items.end()) {
                // Unlike the pool draws, this growth has no upper limit.
                same->itemAmount += amount;
            } else {
                Inventory::ItemData stack = item.itemData;
                stack.itemAmount = amount;
                held->items.push_back(std::move(stack));
            }
            handedOut.push_back(item.itemData.itemKey);
        }
        // Resetting after the loop lets two items with the same key both roll against the count
        // from before this fill. With a debug count the container is left as it is.
        if (!handedOut.empty() && debugOpenedCount < 0) lootingObject->ShouldResetSetRandomFillInfo(handedOut);
    }
}

float RandomLevelLootController::GetAddProbability(const RandomPerLootObject& perObject, int itemIndex, int openCount) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(perObject.levelLootRandomInfos.size())) return 0.0f;
    const LevelLootRandomInfoPerLevel& item = perObject.levelLootRandomInfos[static_cast<std::size_t>(itemIndex)];
    float probability = item.shouldRewriteProbability ? item.probability : perObject.defaultAddProbability;
    // A copy is taken because the rows are sorted below and the record is const.
    std::vector<AddProbabilityByOpenCount> table = item.shouldRewriteProbability
                                                       ? item.probabilityList.probabilityByOpenCounts
                                                       : perObject.probabilityByOpenCounts;
    // Rows may be listed in any order. A stable sort keeps rows of equal openCount as listed, so
    // the last listed one wins in the loop below.
    std::stable_sort(table.begin(), table.end(),
                     [](const auto& a, const auto& b) { return a.openCount < b.openCount; });
    const int largest = table.empty() ? 0 : table.back().openCount;
    // Counts wrap around at the largest row. With rows 1, 3 and 5, a count of 4 uses row 3, 5 uses
    // row 5, and 7 becomes 2 and uses row 1. A count of 0 is not wrapped and, lying below the
    // first row, keeps the starting probability.
    int n = openCount;
    if (n >= 1 && largest > 0) {
        n %= largest;
        if (n == 0) n = largest;
    }
    for (const AddProbabilityByOpenCount& row : table) {
        if (row.openCount > n) break;
        probability = row.addProbability;
    }
    return probability;
}

bool RandomLevelLootController::ShouldAddItem(const RandomPerLootObject& perObject, int itemIndex, int openCount) {
    // A draw equal to the probability counts as a hit.
    return Engine::Random::value() <= GetAddProbability(perObject, itemIndex, openCount);
}

// Lists what a fill could hand out, without rolling anything. Each key appears once, with the data
// of its first occurrence in the order main groups, open-count items, additional groups. It reads
// the checked record, so dropped entries don't appear.
std::vector<Inventory::ItemData> RandomLevelLootController::GetAllRandomItemsOnLevel(
    const std::string& levelKey) const {
    std::vector<Inventory::ItemData> items;
    const LevelLootRemoteInfo* entry = FindEntry(levelKey);
    if (entry == nullptr) return items;
    auto add = [&items](const Inventory::ItemData& item) {
        const bool held = std::any_of(items.begin(), items.end(), [&item](const Inventory::ItemData& kept) {
            return kept.itemKey == item.itemKey;
        });
        if (!held) items.push_back(item);
    };
    for (const LevelRandomLootObjectInfo& group : entry->levelRandomLootObjectInfos)
        for (const LevelLootRandomInfo& pooled : group.rewriteLevelLootRandomInfos) add(pooled.itemData);
    for (const RandomPerLootObject& perObject : entry->randomPerLootObjects)
        for (const LevelLootRandomInfoPerLevel& item : perObject.levelLootRandomInfos) add(item.itemData);
    for (const LevelRandomLootObjectInfo& group : entry->additionalLevelRandomLootObjectInfos)
        for (const LevelLootRandomInfo& pooled : group.rewriteLevelLootRandomInfos) add(pooled.itemData);
    return items;
}

RandomLevelLootController::FillResult RandomLevelLootController::GetTestItemsToLootingObjects(
    const std::string& levelKey) const {
    const LevelLootRemoteInfo* entry = FindEntry(levelKey);
    Level::Level* levelTemplate = Level::AllLevelsSettings::LoadLevelCached(levelKey);
    // An unknown level and a template that fails to load both give an empty result, the same as a
    // fill that placed nothing.
    if (entry == nullptr || levelTemplate == nullptr) return {};
    const auto* objects = levelTemplate->GetLevelController<Level::LevelObjectsController>();
    if (objects == nullptr) return {};
    // Needed only to satisfy the call; the list of reported containers is thrown away.
    std::vector<LootingObject*> containers;
    // The template's containers hold no open counts: every count reads 0.
    return GetItemsToLootingObjects(*objects, *entry, containers, false, 0);
}

RandomLevelLootController::FillResult RandomLevelLootController::GetTestItemsPerOpenedCount(
    const std::string& levelKey, int debugOpenedCount) const {
    const LevelLootRemoteInfo* entry = FindEntry(levelKey);
    Level::Level* levelTemplate = Level::AllLevelsSettings::LoadLevelCached(levelKey);
    if (entry == nullptr || levelTemplate == nullptr) return {};
    const auto* objects = levelTemplate->GetLevelController<Level::LevelObjectsController>();
    if (objects == nullptr) return {};
    FillResult result;
    // Negative counts are raised to 0 because a negative value would switch to live mode, reading
    // the template's own counts and resetting them.
    TryAddSpecificItemsByOpenCount(*objects, entry->randomPerLootObjects, result, std::max(0, debugOpenedCount));
    return result;
}

}  // namespace LevelObjects
