/*
 * Turns a looting object's events into edits of its saved record. The constructor subscribes to
 * the object; most handlers pack the new value into a small operation and hand it to the change
 * callback, whose owner decides on which record it runs. The object is held by a reference that
 * may go empty, so Dispose and the opening handler check it before use.
 */
#include "level/objects/looting_object_saving_controller.hpp"

#include <utility>

#include "level_objects/looting/looting_object.hpp"

namespace Level {

LootingObjectSavingController::LootingObjectSavingController(LevelObjects::LootingObject* lootingObject,
                                                             ChangeDataAction changeDataAction,
                                                             LootingObjectAction onRewardedOpened,
                                                             OpenedAction onLootObjectOpened,
                                                             ResetAction onResetRandomLootInfo)
    : lootingObject_(lootingObject),
      changeDataAction_(std::move(changeDataAction)),
      onRewardedOpened_(std::move(onRewardedOpened)),
      onLootObjectOpened_(std::move(onLootObjectOpened)),
      onResetRandomLootInfo_(std::move(onResetRandomLootInfo)) {
    if (lootingObject == nullptr) return;
    // Read once here, so all later changes are passed on with this same flag.
    isPermanentObject_ = lootingObject->IsPermanent();
    lootingObject->OnItemsChanged.Add(this, &LootingObjectSavingController::ItemsChanged);
    lootingObject->OnBubbleShown.Add(this, &LootingObjectSavingController::BubbleShown);
    // Every opening is recorded: a kind with an opening event of its own
    // (the chest unlocked with items) raises that one in place of the base.
    lootingObject->OnLootOpened.Add(this, &LootingObjectSavingController::Opened);
    // LootOpened gives the event this kind of object raises for an opening. The addresses are
    // compared because it may be the base event itself, and a second subscription there would
    // record one opening twice.
    if (&lootingObject->LootOpened() != &lootingObject->OnLootOpened)
        lootingObject->LootOpened().Add(this, &LootingObjectSavingController::Opened);
    lootingObject->OnLockedObjectUnlocked.Add(this, &LootingObjectSavingController::LockUnlocked);
    lootingObject->OnResetRandomFillInfo.Add(this, &LootingObjectSavingController::ResetRandomFill);
}

LootingObjectSavingController::~LootingObjectSavingController() { Dispose(); }

void LootingObjectSavingController::Dispose() {
    if (LevelObjects::LootingObject* lootingObject = lootingObject_.Get()) {
        lootingObject->OnItemsChanged.Remove(this, &LootingObjectSavingController::ItemsChanged);
        lootingObject->OnBubbleShown.Remove(this, &LootingObjectSavingController::BubbleShown);
        lootingObject->OnLootOpened.Remove(this, &LootingObjectSavingController::Opened);
        if (&lootingObject->LootOpened() != &lootingObject->OnLootOpened)
            lootingObject->LootOpened().Remove(this, &LootingObjectSavingController::Opened);
        lootingObject->OnLockedObjectUnlocked.Remove(this, &LootingObjectSavingController::LockUnlocked);
        lootingObject->OnResetRandomFillInfo.Remove(this, &LootingObjectSavingController::ResetRandomFill);
    }
    // Leaves nothing for a second call to undo, so the destructor can follow an explicit Dispose.
    lootingObject_.Reset();
}

void LootingObjectSavingController::ItemsChanged(LevelObjects::LootingObject& lootingObject) {
    if (!changeDataAction_) return;
    // The items are taken when the event fires and travel inside the operation, which therefore
    // does not read the object again when it runs.
    changeDataAction_(
        lootingObject,
        [stored = lootingObject.GetCurrentChestItems()](LootingObjectSavedData& data) { data.storedItems = stored; },
        isPermanentObject_);
}

void LootingObjectSavingController::BubbleShown(LevelObjects::LootingObject& lootingObject) {
    if (!changeDataAction_) return;
    changeDataAction_(
        lootingObject,
        [canShow = lootingObject.CanShowBubbleText()](LootingObjectSavedData& data) {
            data.canShowBubbleText = canShow;
        },
        isPermanentObject_);
}

void LootingObjectSavingController::Opened(LevelObjects::ILootingObject& opened) {
    LevelObjects::LootingObject* lootingObject = lootingObject_.Get();
    // The event passes the interface, so the held object is converted to it before the addresses
    // are compared. An opening of another object is ignored.
    if (lootingObject == nullptr || static_cast<LevelObjects::ILootingObject*>(lootingObject) != &opened) return;
    // Taken before the rewarded callback, which may destroy the object; the check after that call
    // keeps the handler from using a dead pointer.
    const Engine::Ref<LevelObjects::LootingObject> object(lootingObject);
    if (lootingObject->IsRewarded() && onRewardedOpened_) {
        onRewardedOpened_(*lootingObject);
        if (!object) return;
    }
    if (!changeDataAction_) return;
    // The opened callback gets the flag before it is set: false on the first opening, true on the
    // second. The operation uses this controller's members, so it must run while the controller
    // lives.
    changeDataAction_(
        *lootingObject,
        [this, object](LootingObjectSavedData& data) {
            if (onLootObjectOpened_ && object) onLootObjectOpened_(*object.Get(), data.isOpenedOnce);
            data.isOpenedOnce = true;
        },
        isPermanentObject_);
}

void LootingObjectSavingController::LockUnlocked(LevelObjects::LootingObject& lootingObject, int index) {
    // A negative index is not recorded.
    if (!changeDataAction_ || index < 0) return;
    changeDataAction_(
        lootingObject, [index](LootingObjectSavedData& data) { data.AddUnlockedConnectedLockedObjectIndex(index); },
        isPermanentObject_);
}

void LootingObjectSavingController::ResetRandomFill(LevelObjects::LootingObject& lootingObject,
                                                    const std::vector<std::string>& itemKeys) {
    if (onResetRandomLootInfo_) onResetRandomLootInfo_(lootingObject, itemKeys);
}

}  // namespace Level
