/*
 * Brings the level's fixable objects into their starting state, then saves their progress and
 * reports their openings while the level runs. The constructor goes from remote settings to
 * restore to following, and this order keeps the set-up itself out of the save and the analytics.
 * Saving controllers call back into this helper, which passes their edits to the level saver. The
 * static functions at the end convert between template objects and remote entries and use no state
 * of the helper.
 */
#include "level/objects/fixable_objects_helper.hpp"

#include "level/model/level_remote_info.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

FixableObjectsHelper::FixableObjectsHelper(const std::vector<Engine::Ref<LevelObjects::FixableObject>>& fixableObjects,
                                           LevelSaver* levelSaver, const LevelRemoteInfo* levelRemoteInfo)
    : BaseObjectsHelper(levelSaver, levelRemoteInfo) {
    for (LevelObjects::FixableObject* object : Present(fixableObjects)) {
        const FixableObjectRemoteInfo* entry =
            levelRemoteInfo != nullptr ? FindEntry(levelRemoteInfo->fixableObjectsRemoteInfos, object->SaveKey())
                                       : nullptr;
        // Initialize may have side effects that remove the object, so a reference watches it and
        // is tested before the raw pointer is used again.
        const Engine::Ref<LevelObjects::FixableObject> held(object);
        object->Initialize(entry, true);
        // Tested after Initialize, so that a change it makes to the active state counts. The
        // hierarchy is what matters: an object under an inactive parent is left out, and is then
        // neither restored nor followed.
        if (held && object->gameObject()->activeInHierarchy()) activeFixableObjects.emplace_back(object);
    }

    if (levelSaver != nullptr) {
        std::vector<LevelObjects::FixableObject*> perVisit;
        std::vector<LevelObjects::FixableObject*> permanent;
        // Split by permanence because each SetupObjects call reads one save, chosen by its last
        // argument.
        for (LevelObjects::FixableObject* object : Present(activeFixableObjects))
            (object->IsPermanent() ? permanent : perVisit).push_back(object);
        levelSaver->SetupObjects<FixableObjectSavedData>(perVisit, false);
        levelSaver->SetupObjects<FixableObjectSavedData>(permanent, true);
    }

    for (LevelObjects::FixableObject* object : Present(activeFixableObjects)) {
        fixableObjectSavingControllers.push_back(std::make_unique<FixableObjectSavingController>(
            object, [this](LevelObjects::FixableObject& changed,
                           const std::function<void(FixableObjectSavedData&)>& change, bool isPermanent) {
                // The callback captures this helper, which owns the controllers that hold it.
                // Without a live saver the edit is dropped.
                if (LevelSaver* saver = LiveSaver())
                    saver->SetData<FixableObjectSavedData>(changed, change, isPermanent);
            }));
        // The event hands over the general opened-object interface, so the cast is needed to reach
        // the analytics key. The handler captures nothing and does not depend on the helper's
        // state.
        openedSubscriptions.push_back(object->OnOpened().Subscribe([](LevelObjects::IOpenedObject& opened) {
            if (auto* fixable = dynamic_cast<LevelObjects::FixableObject*>(&opened))
                Persistence::AnalyticManager::ObjectFixed(fixable->AnalyticKey());
        }));
    }
}

FixableObjectsHelper::~FixableObjectsHelper() = default;

std::vector<LevelObjects::FixableObject*> FixableObjectsHelper::ActiveFixableObjects() const {
    return Present(activeFixableObjects);
}

std::vector<std::string> FixableObjectsHelper::FixedObjectsKeys() const {
    std::vector<std::string> keys;
    for (LevelObjects::FixableObject* object : Present(activeFixableObjects))
        if (object->IsOpened()) keys.push_back(object->SaveKey());
    return keys;
}

// Divides by the size of the stored list, while objects that are no longer present are not counted
// as opened. With 4 stored and 3 opened the result is 75.
float FixableObjectsHelper::FixedObjectsCountPercent() const {
    if (activeFixableObjects.empty()) return 0.0f;
    int opened = 0;
    for (LevelObjects::FixableObject* object : Present(activeFixableObjects))
        if (object->IsOpened()) ++opened;
    return static_cast<float>(opened) * 100.0f / static_cast<float>(activeFixableObjects.size());
}

// Only the following ends. The list of active objects stays, so the keys and the percentage can
// still be asked for, and a second call finds nothing left to clear.
void FixableObjectsHelper::Dispose() {
    openedSubscriptions.clear();
    for (const auto& controller : fixableObjectSavingControllers) controller->Dispose();
}

// Null objects are skipped, so the result can be shorter than the input; entries are to be matched
// by id, not by position.
std::vector<FixableObjectRemoteInfo> FixableObjectsHelper::GetFixableObjectsRemoteInfo(
    const std::vector<LevelObjects::FixableObject*>& objects) {
    std::vector<FixableObjectRemoteInfo> infos;
    for (LevelObjects::FixableObject* object : objects) {
        if (object == nullptr) continue;
        FixableObjectRemoteInfo info;
        info.id = object->SaveKey();
        // The object's own flag is exported, not its state in the hierarchy, so an inactive parent
        // does not turn the entry off.
        info.isActive = object->gameObject()->activeSelf();
        info.itemsToFix = object->NeededItems();
        info.shouldUnlockLockedObjects = object->ShouldCheckLockableObjects();
        info.shouldOpenOnlyAfterInteraction = object->ShouldOpenOnlyAfterInteraction();
        infos.push_back(std::move(info));
    }
    return infos;
}

// Objects without an entry of their save key keep their template values.
void FixableObjectsHelper::TrySetOverridenFixableObjectsToTemplate(
    const std::vector<LevelObjects::FixableObject*>& objects, const std::vector<FixableObjectRemoteInfo>& infos) {
    for (LevelObjects::FixableObject* object : objects) {
        if (object == nullptr) continue;
        if (const FixableObjectRemoteInfo* info = FindEntry(infos, object->SaveKey()))
            SetOverridenFixableObjectToTemplate(*object, *info);
    }
}

// Writes back the same four settings that GetFixableObjectsRemoteInfo reads, so a setting added to
// one has to be added to the other to survive an export and paste.
void FixableObjectsHelper::SetOverridenFixableObjectToTemplate(LevelObjects::FixableObject& object,
                                                               const FixableObjectRemoteInfo& info) {
    object.gameObject()->SetActive(info.isActive);
    object.SetShouldOpenOnlyAfterInteractionToTemplate(info.shouldOpenOnlyAfterInteraction);
    object.SetItemsToFixToTemplate(info.itemsToFix);
    object.SetShouldCheckLockableObjectsToTemplate(info.shouldUnlockLockedObjects);
}

}  // namespace Level
