#pragma once
// RandomLevelLootController: refills the containers of a level started
// afresh after it was played once, from "random_level_loot_list".
//
// When a level is created (the current one at Initialize, then each one
// until Dispose): a sub-level is tested by its outermost parent. Unless
// forced, the fill needs ShouldFillLevelWithRandomItems with the save test:
// the tested level has an entry, it is among the played-once levels of its
// location, and its record (for a sub-level, the sub-level's record inside
// the parent's) is missing or holds no looting object records, so a level
// resumed from its save is never refilled. The level's own first entry
// then fills it.
//
// A fill: the open-count items first (each item by the probability its
// container's open count for it reads, GetAddProbability; the handed-out
// counts are reset through the container), then each main group's pool
// replaces its containers' contents and each additional group's pool adds
// to them, by weighted passes: per pass every container draws a few
// stacks, each of an amount from the amount range and never more than the
// pool holds, up to the slot range's maximum of stacks; a stack of a key
// the container holds grows up to the amount range's maximum and is never
// reduced. A pass that places nothing while the pool holds more logs
// "Items cant be setted" and ends the group. Every fill draws from a fresh
// copy of the pools. The containers that receive a list get exactly it
// (saved), except those of the ignore list; each listed container (once,
// even when two groups name it) reports "random_loot_available" when it got
// items and "random_loot_opened" when opened.
//
// The remote record is checked once: a pool entry with a weight of 0 or
// less and an open-count item whose probability table is empty are dropped
// with one error line each.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/architecture/base_controller.hpp"
#include "inventory/model/item_data.hpp"
#include "level/current_level_link_manager.hpp"
#include "level_objects/model/random_level_loot_list.hpp"
#include "platform/object/object.hpp"

namespace Level {
class Level;
class LevelObjectsController;
}  // namespace Level

namespace LevelObjects {

class ILootingObject;
class LootingObject;

class RandomLevelLootController : public Architecture::BaseController<void> {
public:
    // The items a fill gives one container.
    struct ContainerItems {
        LootingObject* lootingObject = nullptr;
        std::vector<Inventory::ItemData> items;
    };
    using FillResult = std::vector<ContainerItems>;

    RandomLevelLootController(std::shared_ptr<const RandomLevelLootList> remoteInfo,
                              Level::CurrentLevelLinkManager* currentLevelLinkManager);
    ~RandomLevelLootController();
    RandomLevelLootController(const RandomLevelLootController&) = delete;
    RandomLevelLootController& operator=(const RandomLevelLootController&) = delete;

    void Initialize() override;
    void Dispose() override;

    void LevelCreated(Level::Level* level);
    void TryFillRandomLoot(Level::Level* level, bool shouldForceFill);
    bool ShouldFillLevelWithRandomItems(const std::string& levelKey, const std::string& parentLevelKey,
                                        bool shouldCheckAlreadyFilledItems) const;
    // The level's outermost parent; "" for a level that is no sub-level.
    static std::string OutermostParent(const std::string& levelKey);

    void SetIgnoreLootingObjectKeys(std::vector<std::string> keys) { ignoreLootingObjectKeys_ = std::move(keys); }
    const std::vector<std::string>& IgnoreLootingObjectKeys() const { return ignoreLootingObjectKeys_; }

    // The items per container for the entry; `containers` receives every
    // container the fill reports, once each, in the order met.
    FillResult GetItemsToLootingObjects(const Level::LevelObjectsController& levelObjects,
                                        const LevelLootRemoteInfo& entry, std::vector<LootingObject*>& containers,
                                        bool checkLootOnActive, int debugOpenedCount) const;
    std::vector<Inventory::ItemData> GetAllRandomItemsOnLevel(const std::string& levelKey) const;
    // For testing: the fill of the level's template, not applied.
    FillResult GetTestItemsToLootingObjects(const std::string& levelKey) const;
    // For testing: the open-count items of the level's template as if every
    // item had been opened debugOpenedCount times.
    FillResult GetTestItemsPerOpenedCount(const std::string& levelKey, int debugOpenedCount) const;

    static float GetAddProbability(const RandomPerLootObject& perObject, int itemIndex, int openCount);
    static bool ShouldAddItem(const RandomPerLootObject& perObject, int itemIndex, int openCount);

    const RandomLevelLootList* RemoteInfo() const { return remoteInfo_.get(); }

private:
    struct PoolEntry {
        LevelLootRandomInfo info;
        int left = 0;
    };
    struct Group {
        const LevelRandomLootObjectInfo* info = nullptr;
        std::vector<PoolEntry> pool;
        std::vector<LootingObject*> lootingObjects;
    };

    const LevelLootRemoteInfo* FindEntry(const std::string& levelKey) const;
    Group PrepareGroup(const LevelRandomLootObjectInfo& info, const Level::LevelObjectsController& levelObjects,
                       bool checkLootOnActive) const;
    void TryAddRandomItems(Group& group, FillResult& result, bool isAddItems) const;
    void TryAddSpecificItemsByOpenCount(const Level::LevelObjectsController& levelObjects,
                                        const std::vector<RandomPerLootObject>& perObjects, FillResult& result,
                                        int debugOpenedCount) const;
    void Fill(const Level::LevelObjectsController& levelObjects, const LevelLootRemoteInfo& entry);
    bool IsIgnored(const LootingObject& lootingObject) const;
    void LootOpened(ILootingObject& lootingObject);
    void StopFollowing();

    std::shared_ptr<const RandomLevelLootList> remoteInfo_;
    Level::CurrentLevelLinkManager* currentLevelLinkManager_;
    Level::LevelAction levelCreated_;
    std::set<const LootingObject*> filledLootingObjects_;
    std::vector<Engine::Ref<LootingObject>> followed_;
    std::vector<std::string> ignoreLootingObjectKeys_;
};

}  // namespace LevelObjects
