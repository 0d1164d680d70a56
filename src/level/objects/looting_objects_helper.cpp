/*
 * Runs a level's looting containers: the pre-placed ones, the boxes placed by the random
 * controllers, and lose-loot containers that appear later. The handler's constructor works in a
 * fixed order: it initialises the pre-placed containers, sets up their records, places the random
 * boxes, then starts following chest windows and new lose-loot. After that events drive it, and
 * changes from pre-placed containers and boxes pass through their LootingObjectSavingController to
 * the live saver. Containers are held by references and filtered on each read, so destroyed ones
 * drop out of lists and counts.
 */
#include "level/objects/looting_objects_helper.hpp"

#include <algorithm>
#include <utility>

#include "core/architecture/game_extensions.hpp"
#include "core/ids/objects_id_generator.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "inventory/windows/chest_loot_window_controller.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/looting/looting_objects_controller.hpp"
#include "level_objects/random_level_loot_manager.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

// ---- merged entries

LootingObjectsRemoteInfosGetter::LootingObjectsRemoteInfosGetter(
    const std::vector<LootingObjectRemoteInfo>& remoteInfos,
    const std::vector<LootingObjectRemoteInfo>& storyPacksInfos) {
    // Story pack entries go in first and therefore win over a remote entry with the same id. With
    // story entry b and remote entries a and b, the result is the story's b followed by a, and
    // only b is listed as having no random loot.
    for (const LootingObjectRemoteInfo& entry : storyPacksInfos) {
        infos_.push_back(entry);
        withoutRandomLoot_.push_back(entry.id);
    }
    for (const LootingObjectRemoteInfo& entry : remoteInfos) {
        // Looks at everything kept so far, so among remote entries sharing an id the first one
        // stays.
        const bool held = std::any_of(infos_.begin(), infos_.end(),
                                      [&entry](const LootingObjectRemoteInfo& kept) { return kept.id == entry.id; });
        if (!held) infos_.push_back(entry);
    }
}

// ---- VIP moves

PutToVipItemsOnLevelSaver::PutToVipItemsOnLevelSaver(const std::vector<LevelObjects::LootingObject*>& lootingObjects,
                                                     std::weak_ptr<LevelSaver* const> levelSaver)
    : levelSaver_(std::move(levelSaver)) {
    for (LevelObjects::LootingObject* lootingObject : lootingObjects) {
        if (lootingObject == nullptr) continue;
        lootingObjects_.emplace_back(lootingObject);
        lootingObject->OnWindowOpened.Add(this, &PutToVipItemsOnLevelSaver::WindowOpened);
    }
}

PutToVipItemsOnLevelSaver::~PutToVipItemsOnLevelSaver() { Dispose(); }

void PutToVipItemsOnLevelSaver::Dispose() {
    for (const Engine::Ref<LevelObjects::LootingObject>& entry : lootingObjects_)
        if (LevelObjects::LootingObject* lootingObject = entry.Get())
            lootingObject->OnWindowOpened.Remove(this, &PutToVipItemsOnLevelSaver::WindowOpened);
    lootingObjects_.clear();
    chestLootWindowControllers_.clear();
}

void PutToVipItemsOnLevelSaver::WindowOpened(LevelObjects::LootingObject& /*lootingObject*/,
                                             Inventory::IBackpackWindowController* controller) {
    // The cast gives null both for a null controller and for another kind of window, and those are
    // ignored.
    auto* chest = dynamic_cast<Inventory::ChestLootWindowController*>(controller);
    if (chest == nullptr) return;
    // If the same window controller is reported again, a second pair of subscriptions would count
    // each item moved to VIP twice.
    const bool followed = std::any_of(chestLootWindowControllers_.begin(), chestLootWindowControllers_.end(),
                                      [controller](const Followed& entry) { return entry.controller == controller; });
    if (followed) return;
    Followed entry;
    entry.controller = controller;
    entry.worked = chest->OnWorked.Subscribe([this](Inventory::IBackpackWindowController* done) { Worked(done); });
    entry.addedToVip = chest->OnItemAddedToVip.Subscribe(
        [this](const std::string& itemKey, int amount) { ItemAddedToVip(itemKey, amount); });
    chestLootWindowControllers_.push_back(std::move(entry));
}

void PutToVipItemsOnLevelSaver::Worked(Inventory::IBackpackWindowController* controller) {
    if (dynamic_cast<Inventory::ChestLootWindowController*>(controller) == nullptr) return;
    // Erased after the walk: the subscription being called is one of them.
    auto found = std::find_if(chestLootWindowControllers_.begin(), chestLootWindowControllers_.end(),
                              [controller](const Followed& entry) { return entry.controller == controller; });
    if (found != chestLootWindowControllers_.end()) chestLootWindowControllers_.erase(found);
}

void PutToVipItemsOnLevelSaver::ItemAddedToVip(const std::string& itemKey, int amount) {
    // Two things can be missing: the handle, when the lock fails, and the saver it points to. In
    // either case the move is not recorded.
    if (const std::shared_ptr<LevelSaver* const> saver = levelSaver_.lock())
        if (*saver != nullptr) (*saver)->AddMovedToVipItem(itemKey, amount);
}

// ---- the handler

LootingObjectsHelper::LootingObjectsHelper(
    const std::vector<LevelObjects::LootingObject*>& preSpawnedLootingObjects,
    const std::vector<LootingObjectRemoteInfo>& lootingObjectsRemoteInfos,
    const std::vector<std::string>& lootingObjectsWithoutRandomLoot, LevelSaver* saver,
    const std::vector<LevelObjects::LootingObjectsController*>& lootingObjectsControllers,
    const std::vector<std::string>& levelSaveKeys)
    : BaseObjectsHelper(saver, nullptr) {
    // Has to come first: Inject hands the loot manager to Construct, and the next statement
    // already reads it. The manager may stay null, and then the exclusion list is not passed on.
    Core::GameExtensions::InjectSelf(this);
    if (randomLevelLootManager_ != nullptr)
        randomLevelLootManager_->IgnoreRandomLootForLootingObjects(lootingObjectsWithoutRandomLoot);

    for (LevelObjects::LootingObject* lootingObject : preSpawnedLootingObjects) {
        if (lootingObject == nullptr) continue;
        const LootingObjectRemoteInfo* entry = lootingObjectsRemoteInfos.empty()
                                                   ? nullptr
                                                   : FindEntry(lootingObjectsRemoteInfos, lootingObject->SaveKey());
        lootingObject->Initialize(entry);
        // Tested after Initialize, so a container switched off there is left out. An inactive
        // parent rules it out too. Such a container gets no saving controller, no opening handlers
        // and no place in the counts.
        if (!lootingObject->gameObject()->activeInHierarchy()) continue;
        activePreSpawnedLootingObjects_.emplace_back(lootingObject);
        AddSavingController(lootingObject);
    }

    const std::vector<LevelObjects::LootingObject*> active = Active();
    for (LevelObjects::LootingObject* lootingObject : active) {
        // The opening count from the permanent save goes into the container's record before
        // SetupObjects runs below; a stored count of 3 makes OpenedCount 3. A container without
        // stored counts is skipped. The operation refers to a local pointer, so it has to run
        // inside SetData.
        if (levelSaver != nullptr)
            if (const LootingObjectOpeningsSaveData* counts =
                    levelSaver->GetPermanentLootingObjectSaveData(lootingObject->SaveKey()))
                levelSaver->SetData<LootingObjectSavedData>(
                    *lootingObject, [&counts](LootingObjectSavedData& data) { data.OpenedCount = counts->openedCount; },
                    false);
        lootingObject->OnLootPreOpened.Add(this, &LootingObjectsHelper::PreOpened);
        lootingObject->OnLootStartOpening.Add(this, &LootingObjectsHelper::StartOpening);
    }

    if (levelSaver != nullptr) {
        std::vector<LevelObjects::LootingObject*> perVisit;
        std::vector<LevelObjects::LootingObject*> permanent;
        // A container's record is set up with the same flag its saving controller passes on with
        // each change, so loading and saving meet in the same part.
        for (LevelObjects::LootingObject* lootingObject : active)
            (lootingObject->IsPermanent() ? permanent : perVisit).push_back(lootingObject);
        levelSaver->SetupObjects<LootingObjectSavedData>(perVisit, false);
        levelSaver->SetupObjects<LootingObjectSavedData>(permanent, true);
    }

    SetupRandomBoxes(lootingObjectsControllers, levelSaveKeys, lootingObjectsRemoteInfos);

    // Read again once the random boxes are in place, so that their windows are followed too and
    // anything destroyed meanwhile is not.
    std::vector<LevelObjects::LootingObject*> tracked = Active();
    for (const auto& entry : spawnedLootingObjects_)
        if (LevelObjects::LootingObject* box = entry.Get()) tracked.push_back(box);
    putToVipItemsOnLevelSaver_ = std::make_unique<PutToVipItemsOnLevelSaver>(
        tracked, levelSaver != nullptr ? levelSaver->Handle() : std::weak_ptr<LevelSaver* const>());
    // This event does not belong to a container of this handler, so it can outlive the handler;
    // Dispose must unsubscribe, or a dead object would be called.
    Inventory::PlayerStorageController::OnLoseLootSpawned().Add(this, &LootingObjectsHelper::LoseLootSpawned);
}

// Each callback asks for the live saver when it is called, not when it is made, and does nothing
// if there is none. The callbacks capture this handler, which owns the saving controllers and
// disposes them in its own Dispose.
void LootingObjectsHelper::AddSavingController(LevelObjects::LootingObject* lootingObject) {
    lootingObjectSavingControllers_.push_back(std::make_unique<LootingObjectSavingController>(
        lootingObject,
        [this](LevelObjects::LootingObject& object, const LootingObjectSavingController::Change& change,
               bool isPermanent) { ChangeSavingData(object, change, isPermanent); },
        [this](LevelObjects::LootingObject& object) {
            if (LevelSaver* live = LiveSaver()) live->AddKeyToOpenedRewardedObjects(object.SaveKey());
        },
        [this](LevelObjects::LootingObject& object, bool wasOpenedOnce) {
            if (LevelSaver* live = LiveSaver())
                live->LootObjectOpened(object.SaveKey(), object.OpenedCount(), wasOpenedOnce);
        },
        [this](LevelObjects::LootingObject& object, const std::vector<std::string>& itemKeys) {
            if (LevelSaver* live = LiveSaver())
                live->LootObjectResetOpenedCount(object.SaveKey(), object.OpenedCount(), itemKeys);
        }));
}

// Works in passes over the controllers: set up their records, collect the keys in use, then place
// and register boxes. The passes must not be merged, since the last controller's keys have to be
// known before the first one places a box.
void LootingObjectsHelper::SetupRandomBoxes(const std::vector<LevelObjects::LootingObjectsController*>& controllers,
                                            const std::vector<std::string>& levelSaveKeys,
                                            const std::vector<LootingObjectRemoteInfo>& lootingObjectsRemoteInfos) {
    // Held as references because a controller may be destroyed during the work on another; each
    // pass checks again before using one.
    std::vector<Engine::Ref<LevelObjects::LootingObjectsController>> present;
    for (LevelObjects::LootingObjectsController* controller : controllers)
        if (controller != nullptr) present.emplace_back(controller);
    if (present.empty()) return;

    // Comes before the keys are collected, so that boxes brought back by the record are counted
    // among them.
    for (const auto& entry : present)
        if (LevelObjects::LootingObjectsController* controller = entry.Get(); controller != nullptr && levelSaver)
            levelSaver->SetupObject<LootingObjectsControllerSavedData>(controller, false);

    Core::ObjectsIdGenerator generator;
    for (const std::string& key : levelSaveKeys) generator.AddId(key);
    for (const auto& entry : present) {
        LevelObjects::LootingObjectsController* controller = entry.Get();
        if (controller == nullptr) continue;
        generator.AddId(controller->SaveKey());
        // Keys come from the stored data as well as from the boxes, so a key is reserved even if
        // its box is not standing.
        for (const LevelObjects::LootingObjectData& data : controller->SpawnedLootingObjectsData())
            generator.AddId(data.generatedLootingObjectSaveKey);
        for (const LevelObjects::LootingObject* box : controller->SpawnedLootingObjects())
            generator.AddId(box->SaveKey());
    }

    for (const auto& entry : present) {
        LevelObjects::LootingObjectsController* controller = entry.Get();
        if (controller == nullptr) continue;
        // A copy from before placing, used further down to tell restored boxes from new ones.
        const std::vector<LevelObjects::LootingObject*> restored = controller->SpawnedLootingObjects();
        const bool placed = controller->TryInitialize(generator);
        // Placing may have ended the controller, so the reference is tested before the pointer is
        // used again.
        if (!entry) continue;
        // The saved list is replaced as a whole, restored boxes included, and only when
        // TryInitialize returns true.
        if (placed && levelSaver != nullptr)
            levelSaver->SetData<LootingObjectsControllerSavedData>(
                *controller,
                [controller](LootingObjectsControllerSavedData& data) {
                    data.savedLootingObjectsList = controller->SpawnedLootingObjectsData();
                },
                false);
        std::vector<LevelObjects::LootingObject*> listed;
        for (LevelObjects::LootingObject* box : controller->SpawnedLootingObjects()) {
            const LootingObjectRemoteInfo* remote =
                lootingObjectsRemoteInfos.empty() ? nullptr : FindEntry(lootingObjectsRemoteInfos, box->SaveKey());
            box->Initialize(remote);
            if (!box->gameObject()->activeInHierarchy()) continue;
            spawnedLootingObjects_.emplace_back(box);
            AddSavingController(box);
            listed.push_back(box);
        }
        if (levelSaver == nullptr) continue;
        for (LevelObjects::LootingObject* box : listed) {
            // If the controller had boxes a and b and now has a, b and c, only c is new. It goes
            // through SetData with an operation that changes nothing, while a and b are set up
            // through SetupObject.
            const bool isNew = std::find(restored.begin(), restored.end(), box) == restored.end();
            if (isNew)
                levelSaver->SetData<LootingObjectSavedData>(
                    *box, [](LootingObjectSavedData&) {}, false);
            else
                levelSaver->SetupObject<LootingObjectSavedData>(box, false);
        }
    }
}

LootingObjectsHelper::~LootingObjectsHelper() { Dispose(); }

void LootingObjectsHelper::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<LevelObjects::RandomLevelLootManager>());
}

void LootingObjectsHelper::Construct(LevelObjects::RandomLevelLootManager* randomLevelLootManager) {
    randomLevelLootManager_ = randomLevelLootManager;
}

// The flag makes a second call harmless, as when the destructor follows an explicit Dispose. The
// two opening handlers were added to the pre-placed containers only, so walking Active is enough
// to remove them. The lists themselves stay filled, so lookups still answer afterwards.
void LootingObjectsHelper::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (putToVipItemsOnLevelSaver_) putToVipItemsOnLevelSaver_->Dispose();
    for (LevelObjects::LootingObject* lootingObject : Active()) {
        lootingObject->OnLootPreOpened.Remove(this, &LootingObjectsHelper::PreOpened);
        lootingObject->OnLootStartOpening.Remove(this, &LootingObjectsHelper::StartOpening);
    }
    for (const auto& controller : lootingObjectSavingControllers_) controller->Dispose();
    Inventory::PlayerStorageController::OnLoseLootSpawned().Remove(this, &LootingObjectsHelper::LoseLootSpawned);
}

std::vector<LevelObjects::LootingObject*> LootingObjectsHelper::Active() const {
    std::vector<LevelObjects::LootingObject*> found;
    for (const auto& entry : activePreSpawnedLootingObjects_)
        if (LevelObjects::LootingObject* lootingObject = entry.Get()) found.push_back(lootingObject);
    return found;
}

std::vector<LevelObjects::LootingObject*> LootingObjectsHelper::LootingObjects() const {
    std::vector<LevelObjects::LootingObject*> found = Active();
    for (const auto& entry : spawnedLootingObjects_)
        if (LevelObjects::LootingObject* lootingObject = entry.Get()) found.push_back(lootingObject);
    return found;
}

// Counts boxes and lose-loot as well as pre-placed containers, unlike
// GetOpenedLootingObjectsCount. With 2 of 5 pre-placed containers and 1 of 3 boxes opened, this
// gives 3 and the other gives 2 of 5.
int LootingObjectsHelper::OpenedLootsCountNonCached() const {
    int opened = 0;
    for (const LevelObjects::LootingObject* lootingObject : LootingObjects())
        if (lootingObject->WasOpenedOnce()) ++opened;
    return opened;
}

// Pre-placed containers are searched first, so they win if a key appears twice.
LevelObjects::LootingObject* LootingObjectsHelper::GetLootingObject(const std::string& key) const {
    for (LevelObjects::LootingObject* lootingObject : LootingObjects())
        if (lootingObject->SaveKey() == key) return lootingObject;
    return nullptr;
}

void LootingObjectsHelper::GetOpenedLootingObjectsCount(int& opened, int& all) const {
    opened = 0;
    const std::vector<LevelObjects::LootingObject*> active = Active();
    all = static_cast<int>(active.size());
    for (const LevelObjects::LootingObject* lootingObject : active)
        if (lootingObject->WasOpenedOnce()) ++opened;
}

void LootingObjectsHelper::ChangeSavingData(LevelObjects::LootingObject& lootingObject,
                                            const LootingObjectSavingController::Change& change, bool isPermanent) {
    if (LevelSaver* live = LiveSaver()) live->SetData<LootingObjectSavedData>(lootingObject, change, isPermanent);
}

// Runs before the container counts as opened, hence the added one: with 2 of 5 opened so far, the
// report says 3 of 5. A container that was opened earlier is not reported again.
void LootingObjectsHelper::PreOpened(LevelObjects::LootingObject& lootingObject) {
    if (lootingObject.WasOpenedOnce()) return;
    int opened = 0;
    int all = 0;
    GetOpenedLootingObjectsCount(opened, all);
    Persistence::AnalyticManager::TrackChestOpened(lootingObject.AnalyticKey(), opened + 1, all);
}

void LootingObjectsHelper::StartOpening(LevelObjects::LootingObject& lootingObject) {
    OnLootStartOpening.Raise(lootingObject);
}

void LootingObjectsHelper::LoseLootSpawned(LevelObjects::LootingObject* lootingObject) {
    // From here on the container is found by key and counted by OpenedLootsCountNonCached, but it
    // stays out of the pre-placed counts used for the analytics.
    if (lootingObject != nullptr) spawnedLootingObjects_.emplace_back(lootingObject);
}

// ---- template tools

std::vector<LootingObjectRemoteInfo> LootingObjectsHelper::GetLootingObjectsRemoteInfo(
    const std::vector<Engine::Ref<LevelObjects::LootingObject>>& containers) {
    std::vector<LootingObjectRemoteInfo> infos;
    for (LevelObjects::LootingObject* container : Present(containers)) {
        LootingObjectRemoteInfo info;
        info.id = container->SaveKey();
        // This is the container's own switch, so one under an inactive parent is still exported as
        // active, though the handler's constructor would leave it out.
        info.isActive = container->gameObject()->activeSelf();
        info.items = container->storedItems;
        info.shouldUnlockLockedObjects = container->shouldUnlockLockedObjects;
        infos.push_back(std::move(info));
    }
    return infos;
}

void LootingObjectsHelper::TrySetOverridenLootingObjectsInTemplate(
    const std::vector<Engine::Ref<LevelObjects::LootingObject>>& containers,
    const std::vector<LootingObjectRemoteInfo>& infos) {
    for (LevelObjects::LootingObject* container : Present(containers)) {
        const LootingObjectRemoteInfo* info = FindEntry(infos, container->SaveKey());
        // A container without an entry keeps its template state, so a partial list changes only
        // the containers it names.
        if (info == nullptr) continue;
        container->EnableLootingObject(info->isActive);
        container->SetItemsInTemplate(info->items);
    }
}

}  // namespace Level
