#pragma once
// The level's looting containers: their remote entries, their records and
// the trackers that follow them.
//
// LootingObjectsRemoteInfosGetter merges the entries: every story-pack
// entry first (its id also takes the container out of the random loot),
// then each level entry whose id no entry before it holds, so a story-pack
// entry wins over the level's and the first of two level entries wins.
//
// LootingObjectsHelper (the objects controller's handler of the pre-placed
// containers), built in this order: it injects itself (Construct hands it
// the scene's RandomLevelLootManager, which then skips the story packs'
// containers); each container is initialised with its entry (or none) and,
// when active in the hierarchy, listed with a saving controller; the
// permanent open counts go into each listed container's per-visit record;
// it follows each one's OnLootPreOpened and OnLootStartOpening; the listed
// containers are restored (the permanent ones from the permanent part);
// the VIP tracker follows them; and it follows the lost backpack's spawn.
// A container switched off (by its entry or in the template) is neither
// listed, restored, saved, tracked nor counted.
//
// The level's random box controllers (LootingObjectsController) follow:
// each is restored from its record (its boxes made again with their save
// keys), then asked to place its boxes with an id generator that knows
// every save key of the level (the level's keys given, the restored boxes'
// and the controllers' records); a controller that placed boxes has its
// record written, and each new box its record with the contents it got.
// The boxes join the spawned containers with a saving controller, so their
// contents come back by their save keys on the next visit; they are not
// counted among the listed containers.
//
// Its saving controllers write each change into the container's record
// (the permanent or the per-visit part), record a taken one-time rewarded
// container, count the permanent openings and reset them on request. The
// first opening of a container ("chest_opened") reports the opened count
// (this one included) and the number of listed containers. The lost
// backpack joins LootingObjects when it is spawned, without a saving
// controller, and is never counted.
//
// PutToVipItemsOnLevelSaver follows the chest-loot windows the listed
// containers open and adds what they move into the VIP storage to the
// level's moved items, until each window's controller reports OnWorked.
//
// Template tools (static), for the authoring tools:
// GetLootingObjectsRemoteInfo gives one entry per container (save key,
// active by itself, a copy of its authored storedItems, its
// shouldUnlockLockedObjects; shouldAddToExistedItems stays false);
// TrySetOverridenLootingObjectsInTemplate switches each container with an
// entry of its key on or off by the entry (EnableLootingObject) and gives
// it the entry's items as its storedItems; the others are left alone.
//
// Dispose, in order: the VIP tracker, the opening handlers, the saving
// controllers, the lost backpack's spawn. Writes after the set-up reach
// the saver through its handle; a destroyed container is dropped from the
// lists as it is met.
#include <memory>
#include <string>
#include <vector>

#include "level/model/looting_object_remote_info.hpp"
#include "level/objects/base_objects_helper.hpp"
#include "level/objects/looting_object_saving_controller.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Inventory {
class IBackpackWindowController;
}  // namespace Inventory
namespace LevelObjects {
class LootingObject;
class LootingObjectsController;
class RandomLevelLootManager;
}  // namespace LevelObjects

namespace Level {

class LootingObjectsRemoteInfosGetter {
public:
    LootingObjectsRemoteInfosGetter(const std::vector<LootingObjectRemoteInfo>& remoteInfos,
                                    const std::vector<LootingObjectRemoteInfo>& storyPacksInfos);

    const std::vector<LootingObjectRemoteInfo>& LootingObjectRemoteInfos() const { return infos_; }
    const std::vector<std::string>& LootingObjectWithoutRandomLoot() const { return withoutRandomLoot_; }

private:
    std::vector<LootingObjectRemoteInfo> infos_;
    std::vector<std::string> withoutRandomLoot_;
};

class PutToVipItemsOnLevelSaver {
public:
    PutToVipItemsOnLevelSaver(const std::vector<LevelObjects::LootingObject*>& lootingObjects,
                              std::weak_ptr<LevelSaver* const> levelSaver);
    ~PutToVipItemsOnLevelSaver();
    PutToVipItemsOnLevelSaver(const PutToVipItemsOnLevelSaver&) = delete;
    PutToVipItemsOnLevelSaver& operator=(const PutToVipItemsOnLevelSaver&) = delete;

    void Dispose();
    std::size_t FollowedWindowsCount() const { return chestLootWindowControllers_.size(); }

private:
    struct Followed {
        // Identity only: the window owns its controller, whose events the
        // subscriptions outlive safely.
        const Inventory::IBackpackWindowController* controller = nullptr;
        Engine::Subscription worked;
        Engine::Subscription addedToVip;
    };
    void WindowOpened(LevelObjects::LootingObject& lootingObject, Inventory::IBackpackWindowController* controller);
    void Worked(Inventory::IBackpackWindowController* controller);
    void ItemAddedToVip(const std::string& itemKey, int amount);

    std::vector<Engine::Ref<LevelObjects::LootingObject>> lootingObjects_;
    std::weak_ptr<LevelSaver* const> levelSaver_;
    std::vector<Followed> chestLootWindowControllers_;
};

class LootingObjectsHelper : public BaseObjectsHelper, public Engine::DI::IInjectable {
public:
    LootingObjectsHelper(const std::vector<LevelObjects::LootingObject*>& preSpawnedLootingObjects,
                         const std::vector<LootingObjectRemoteInfo>& lootingObjectsRemoteInfos,
                         const std::vector<std::string>& lootingObjectsWithoutRandomLoot, LevelSaver* levelSaver,
                         const std::vector<LevelObjects::LootingObjectsController*>& lootingObjectsControllers = {},
                         const std::vector<std::string>& levelSaveKeys = {});
    ~LootingObjectsHelper() override;

    Engine::Event<LevelObjects::LootingObject&> OnLootStartOpening;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(LevelObjects::RandomLevelLootManager* randomLevelLootManager);

    // A new list: the listed pre-placed containers, then the spawned ones.
    std::vector<LevelObjects::LootingObject*> LootingObjects() const;
    int OpenedLootsCountNonCached() const;
    LevelObjects::LootingObject* GetLootingObject(const std::string& key) const;
    void GetOpenedLootingObjectsCount(int& opened, int& all) const;
    const PutToVipItemsOnLevelSaver* VipSaver() const { return putToVipItemsOnLevelSaver_.get(); }

    static std::vector<LootingObjectRemoteInfo> GetLootingObjectsRemoteInfo(
        const std::vector<Engine::Ref<LevelObjects::LootingObject>>& containers);
    static void TrySetOverridenLootingObjectsInTemplate(
        const std::vector<Engine::Ref<LevelObjects::LootingObject>>& containers,
        const std::vector<LootingObjectRemoteInfo>& infos);

    void Dispose() override;

private:
    void PreOpened(LevelObjects::LootingObject& lootingObject);
    void StartOpening(LevelObjects::LootingObject& lootingObject);
    void LoseLootSpawned(LevelObjects::LootingObject* lootingObject);
    void ChangeSavingData(LevelObjects::LootingObject& lootingObject,
                          const LootingObjectSavingController::Change& change, bool isPermanent);
    std::vector<LevelObjects::LootingObject*> Active() const;
    void AddSavingController(LevelObjects::LootingObject* lootingObject);
    void SetupRandomBoxes(const std::vector<LevelObjects::LootingObjectsController*>& controllers,
                          const std::vector<std::string>& levelSaveKeys,
                          const std::vector<LootingObjectRemoteInfo>& lootingObjectsRemoteInfos);

    LevelObjects::RandomLevelLootManager* randomLevelLootManager_ = nullptr;
    std::unique_ptr<PutToVipItemsOnLevelSaver> putToVipItemsOnLevelSaver_;
    std::vector<Engine::Ref<LevelObjects::LootingObject>> activePreSpawnedLootingObjects_;
    std::vector<Engine::Ref<LevelObjects::LootingObject>> spawnedLootingObjects_;
    std::vector<std::unique_ptr<LootingObjectSavingController>> lootingObjectSavingControllers_;
    bool disposed_ = false;
};

}  // namespace Level
