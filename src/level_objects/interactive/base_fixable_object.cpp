/*
 * Takes a repairable object from closed to open once its locks are released, its needed items are
 * handed over and, where configured, an interaction has completed. The progress zone shows the
 * view and follows the storage; the fix zone offers the button or starts the interaction. Lock
 * releases, completed interactions and restored saves all call CheckOnFix, which decides on
 * opening. Initialize must run before SetSavedData, which works on the list of outstanding locks
 * built there. Events and callbacks may destroy the object, so many methods hold a reference to it
 * and leave once that is empty.
 */
#include "level_objects/interactive/base_fixable_object.hpp"

#include <algorithm>

#include "behaviour/interaction/character_interaction_component.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/extensions/string_extensions.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/model/fixable_object_remote_info.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "units/main_character.hpp"
#include "windows/unlock_with_items_object_view.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace LevelObjects {

template <class TSaved>
BaseFixableObject<TSaved>::~BaseFixableObject() = default;

template <class TSaved>
Windows::UnlockWithItemsObjectView* BaseFixableObject<TSaved>::View() const {
    return view_.Get();
}

// Raises the event for each true value, even if the flag was already set. Initialize and
// SetSavedData write the field directly, so loading does not announce a hand-over.
template <class TSaved>
void BaseFixableObject<TSaved>::SetIsItemsGiven(bool value) {
    isItemsGiven_ = value;
    if (value) OnItemsGiven.Raise(*this);
}

template <class TSaved>
void BaseFixableObject<TSaved>::SetWasInteractedForOpen(bool value) {
    wasInteractedForOpen_ = value;
    if (value) OnInteractedForOpen.Raise(*this);
}

// ---- set-up

template <class TSaved>
void BaseFixableObject<TSaved>::Initialize(const Level::FixableObjectRemoteInfo* remoteInfo, bool shouldCheckOnOpen) {
    Core::GameExtensions::InjectSelf(this);
    if (remoteInfo != nullptr) {
        gameObject()->SetActive(remoteInfo->isActive);
        // An inactive object stops here: its zones stay unsubscribed, its locks unfollowed and the
        // other remote values unread.
        if (!remoteInfo->isActive) return;
        neededItems = remoteInfo->itemsToFix;
        shouldOpenOnlyAfterInteraction = remoteInfo->shouldOpenOnlyAfterInteraction;
        shouldCheckLockableObjects = remoteInfo->shouldUnlockLockedObjects;
    }
    // Drops the subscriptions of an earlier Initialize, so that calling it again does not make the
    // zone handlers run twice.
    ReleaseZones();
    if (CollisionChecker* progress = progressCollider.Get()) {
        progress->OnTriggerEnterEvent.Add(this, &BaseFixableObject::ProgressEntered);
        progress->OnTriggerExitEvent.Add(this, &BaseFixableObject::ProgressExited);
        followedProgress_ = progress;
    }
    if (CollisionChecker* fix = fixCollider.Get()) {
        fix->OnTriggerEnterEvent.Add(this, &BaseFixableObject::FixEntered);
        fix->OnTriggerExitEvent.Add(this, &BaseFixableObject::FixExited);
        followedFix_ = fix;
    }
    analyticKey_ = FyrnCommon::Extensions::StringExtensions::ToSnakeCase(gameObject()->name()) + "_" + saveKey;

    // Unlocking runs foreign callbacks that can destroy this object; the reference is then empty
    // and gets tested before another member is touched.
    const Engine::Ref<BaseFixableObject> self(this);
    if (shouldCheckLockableObjects) {
        FollowLocks(lockableObjects, neededToUnlockObjects_, analyticKey_, this, &BaseFixableObject::LockUnlocked);
    } else {
        for (const Engine::Ref<LockableObjectController>& lock : lockableObjects) {
            if (LockableObjectController* held = lock.Get()) held->ForceUnlock(true);
            if (!self) return;
        }
    }
    // An object that needs no items counts as paid from the start, so only its locks and a
    // required interaction can hold it back.
    isItemsGiven_ = neededItems.empty();
    if (shouldCheckOnOpen) CheckOnFix(true);
    if (!self) return;
    SetupActivatedObjects(true);
}

template <class TSaved>
void BaseFixableObject<TSaved>::SetupSavedData(const TSaved* record, Level::LevelSaver* /*levelSaver*/) {
    if (record != nullptr) SetSavedData(*record);
}

// Restores the two flags, then replays the recorded unlocks. The indexes are positions in
// lockableObjects, so reordering that list changes which lock an existing save releases. Indexes
// out of range are skipped: with three locks, 0 to 2 are used and 3 is passed over.
template <class TSaved>
void BaseFixableObject<TSaved>::SetSavedData(const TSaved& record) {
    isItemsGiven_ = record.isItemsGiven || neededItems.empty();
    wasInteractedForOpen_ = record.wasInteractedForOpen;
    const Engine::Ref<BaseFixableObject> self(this);
    if (shouldCheckLockableObjects && !neededToUnlockObjects_.empty()) {
        for (int index : record.UnlockedConnectedLockedObjectsIndexes()) {
            if (index < 0 || index >= static_cast<int>(lockableObjects.size())) continue;
            LockableObjectController* lock = lockableObjects[static_cast<std::size_t>(index)].Get();
            if (lock == nullptr) continue;
            lock->ForceUnlock(true);
            if (!self) return;
            // Finds nothing if LockUnlocked already erased the entry during ForceUnlock. Entries
            // whose lock no longer exists go too, as they could never report an unlock and would
            // keep the object closed.
            std::erase_if(neededToUnlockObjects_, [lock](const auto& held) { return held.Get() == lock || !held; });
        }
    }
    CheckOnFix(true);
    if (!self) return;
    SetupActivatedObjects(true);
}

// Tells each linked object the present state. When loading has just opened this object, OpenObject
// has already sent ObjectFixed, so receivers must tolerate getting it twice.
template <class TSaved>
void BaseFixableObject<TSaved>::SetupActivatedObjects(bool isFromSaves) {
    const Engine::Ref<BaseFixableObject> self(this);
    for (auto& link : activatedObjects) {
        IFixableObjectCallbacker* activated = link.Value();
        if (activated == nullptr) continue;
        if (IsOpened())
            activated->ObjectFixed(isFromSaves);
        else
            activated->ObjectNotFixed(isFromSaves);
        if (!self) return;
    }
}

template <class TSaved>
void BaseFixableObject<TSaved>::CheckOnFix(bool isFromSaves) {
    // The zones work only while the object is closed and its locks are released. For example, with
    // the items given but a required interaction still to come, the zones are on and the object
    // stays closed until FixEntered starts that interaction.
    SwitchZones(!IsOpened() && IsLockableUnlocked());
    if ((!shouldOpenOnlyAfterInteraction || wasInteractedForOpen_) && IsLockableUnlocked() && !IsOpened() &&
        isItemsGiven_)
        OpenObject(isFromSaves);
}

template <class TSaved>
void BaseFixableObject<TSaved>::SwitchZones(bool isOn) {
    if (CollisionChecker* progress = progressCollider.Get()) progress->SetEnabled(isOn);
    if (CollisionChecker* fix = fixCollider.Get()) fix->SetEnabled(isOn);
}

// Gives the position in lockableObjects, the same numbering that SetSavedData reads back, or -1
// for a lock that is not in the list.
template <class TSaved>
int BaseFixableObject<TSaved>::LockIndex(const LockableObjectController& lock) const {
    for (std::size_t i = 0; i < lockableObjects.size(); ++i)
        if (lockableObjects[i].Get() == &lock) return static_cast<int>(i);
    return -1;
}

template <class TSaved>
void BaseFixableObject<TSaved>::LockUnlocked(LockableObjectController& lock, bool isFromSaves) {
    const bool followed = std::any_of(neededToUnlockObjects_.begin(), neededToUnlockObjects_.end(),
                                      [&lock](const auto& held) { return held.Get() == &lock; });
    // A lock that is no longer outstanding is ignored, so a repeated signal does not raise the
    // event again.
    if (!followed) return;
    const Engine::Ref<BaseFixableObject> self(this);
    // Listeners may destroy the lock as well as this object, so the final unsubscription goes
    // through a reference of its own.
    const Engine::Ref<LockableObjectController> unlocked(&lock);
    // Goes out before the erase, so listeners still see this lock among the outstanding ones.
    OnLockedObjectUnlocked.Raise(*this, LockIndex(lock));
    if (!self) return;
    std::erase_if(neededToUnlockObjects_, [&lock](const auto& held) { return held.Get() == &lock || !held; });
    CheckOnFix(isFromSaves);
    if (!self) return;
    if (LockableObjectController* held = unlocked.Get())
        held->OnUnLocked.Remove(this, &BaseFixableObject::LockUnlocked);
}

// ---- the zones

template <class TSaved>
void BaseFixableObject<TSaved>::ProgressEntered(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (!IsMainCharacter(other, character)) return;
    enterCharacter_ = character;
    // Lets the view's counters and button react to items gained or lost while the player stands in
    // the zone.
    FollowStorage(true);
    TryShowView();
}

template <class TSaved>
void BaseFixableObject<TSaved>::ProgressExited(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    // Only the character that entered last ends the visit; the exit of another one leaves the view
    // and the subscription alone.
    if (!IsMainCharacter(other, character) || character != enterCharacter_.Get()) return;
    FollowStorage(false);
    TryHideView();
}

template <class TSaved>
void BaseFixableObject<TSaved>::FixEntered(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (!IsMainCharacter(other, character)) return;
    enterCharacter_ = character;
    const Engine::Ref<BaseFixableObject> self(this);
    TryShowView();
    if (!self) return;
    // A ready view offers the button and waits for a press. With the items already given,
    // TryShowView creates no view, so the interaction starts by itself. In the remaining case the
    // view just shows what is still needed.
    if (Windows::UnlockWithItemsObjectView* view = view_.Get(); view != nullptr && view->IsReady()) {
        view->TryShowUnlockButton();
        return;
    }
    if (isItemsGiven_) InteractAndUnlock();
}

template <class TSaved>
void BaseFixableObject<TSaved>::FixExited(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (!IsMainCharacter(other, character) || character != enterCharacter_.Get()) return;
    if (Windows::UnlockWithItemsObjectView* view = view_.Get()) view->TryHideUnlockButton();
    // Leaving the fix zone cancels a running interaction, while the storage stays followed until
    // the progress zone is left or the object opens.
    StopInteraction();
    TryHideView();
}

// The flag allows one subscription at a time. The event belongs to the storage and not to this
// object, so destruction must pass through here with false.
template <class TSaved>
void BaseFixableObject<TSaved>::FollowStorage(bool isOn) {
    if (isOn == isFollowingStorage_) return;
    isFollowingStorage_ = isOn;
    if (isOn)
        Inventory::PlayerStorageController::OnBackpacksItemsChanged().Add(this, &BaseFixableObject::StorageChanged);
    else
        Inventory::PlayerStorageController::OnBackpacksItemsChanged().Remove(this, &BaseFixableObject::StorageChanged);
}

template <class TSaved>
void BaseFixableObject<TSaved>::StorageChanged() {
    Windows::UnlockWithItemsObjectView* view = view_.Get();
    if (view == nullptr || !view->IsShowed()) return;
    view->UpdateCounters();
    // The button is only an offer: InteractAndUnlock and InteractionCompleted test the storage
    // again, because items can leave it in between.
    if (view->IsReady()) view->TryShowUnlockButton();
}

// ---- the view

template <class TSaved>
void BaseFixableObject<TSaved>::TryShowView() {
    if (isItemsGiven_) return;
    Windows::UnlockWithItemsObjectView* view = view_.Get();
    // The view is created on first need and reused until TryHideView gives it up. Without a
    // template or the linked-UI manager nothing is shown, and the next call tries again.
    if (view == nullptr) {
        const Windows::UnlockWithItemsObjectView* viewTemplate = unlockWithItemsObjectViewTemplate.Get();
        if (viewTemplate == nullptr || !WorldMap::WorldPositionLinkedUiElements::IsInstanceExist()) return;
        Engine::Transform* target = viewUiTransform ? viewUiTransform.Get() : transform();
        if (!WorldMap::WorldPositionLinkedUiElements::Instance()->TryAddUiElement(target, viewTemplate, view)) return;
        view_ = view;
        // Kept because the element must be removed under the transform it was added to, even if
        // viewUiTransform has changed since.
        viewTarget_ = target;
        view->Initialize(neededItems, StorageTypeToCheckItems(),
                         isNeedOverrideRepairText ? overriddenRepairText : std::string());
        view->OnUnlockButtonClicked.Add(this, &BaseFixableObject::InteractAndUnlock);
    }
    view->UpdateCounters();
    if (!view->IsShowed()) view->Show();
}

template <class TSaved>
void BaseFixableObject<TSaved>::TryHideView() {
    Windows::UnlockWithItemsObjectView* view = view_.Get();
    Engine::Transform* target = viewTarget_.Get();
    // Giving up the view before hiding it means that a player who returns meanwhile gets a new
    // view, not the one about to be disposed.
    view_.Reset();
    viewTarget_.Reset();
    if (view == nullptr) return;
    view->OnUnlockButtonClicked.Remove(this, &BaseFixableObject::InteractAndUnlock);
    const Engine::Ref<Windows::UnlockWithItemsObjectView> released(view);
    const Engine::Ref<Engine::Transform> releasedTarget(target);
    // Captures references and not this object, since Hide may call back after this object is
    // destroyed. If the view itself is gone by then, nothing is left to release.
    auto release = [released, releasedTarget] {
        Windows::UnlockWithItemsObjectView* held = released.Get();
        if (held == nullptr) return;
        held->Dispose();
        if (WorldMap::WorldPositionLinkedUiElements::IsInstanceExist())
            WorldMap::WorldPositionLinkedUiElements::Instance()->TryRemoveElement(releasedTarget.Get(), held);
    };
    if (view->IsShowed())
        view->Hide(release);
    else
        release();
}

// ---- the repair

template <class TSaved>
bool BaseFixableObject<TSaved>::HasNeededItems() const {
    return Inventory::PlayerStorageController::HasItems(neededItems, StorageTypeToCheckItems());
}

template <class TSaved>
void BaseFixableObject<TSaved>::InteractAndUnlock() {
    Units::MainCharacter* character = enterCharacter_.Get();
    if (character == nullptr) return;
    // Only checks that the items are there; they are taken in InteractionCompleted, so an
    // interrupted interaction costs the player nothing.
    if (!isItemsGiven_ && !HasNeededItems()) return;
    auto* interaction = character->template GetUnitComponent<::Behaviour::CharacterInteractionComponent>();
    if (interaction == nullptr) return;
    interactionComponent = interaction;
    interaction->StopAll();
    const Engine::Ref<BaseFixableObject> self(this);
    ::Behaviour::InteractionComponentSequenceInfo info(
        this,
        [self](Units::BaseObject*, bool isComplete) {
            if (BaseFixableObject* object = self.Get()) object->InteractionCompleted(isComplete);
        },
        nullptr);
    interaction->TrySetup(std::move(info), false);
    // Setting up the interaction may run callbacks that destroy this object, so the view is
    // touched only after this test.
    if (!self) return;
    if (Windows::UnlockWithItemsObjectView* view = view_.Get()) {
        view->TryHideUnlockButton();
        TryHideView();
    }
}

template <class TSaved>
void BaseFixableObject<TSaved>::InteractionCompleted(bool isComplete) {
    if (!isComplete) return;
    interactionComponent.Reset();
    const Engine::Ref<BaseFixableObject> self(this);
    if (!isItemsGiven_) {
        // The items left the storage during the interaction: nothing is
        // taken, nothing changes, and the view offers the repair again.
        if (!HasNeededItems()) {
            // Following the storage stands for the player still being in the progress zone; after
            // an exit no view is brought back.
            if (isFollowingStorage_) TryShowView();
            return;
        }
        // Raised while the items are still in the storage, so listeners can act before they are
        // removed.
        OnPreFixed.Raise(*this);
        if (!self) return;
        for (const Inventory::ItemData& item : neededItems)
            Inventory::PlayerStorageController::TryRemoveItem(item.itemKey, item.itemAmount, FIX_PLACEMENT,
                                                              StorageTypeToCheckItems(), Inventory::RemoveType::Delete);
    }
    // Both flags must be set before CheckOnFix, which reads them to decide on opening.
    SetIsItemsGiven(true);
    if (!self) return;
    SetWasInteractedForOpen(true);
    if (!self) return;
    CheckOnFix(false);
}

template <class TSaved>
void BaseFixableObject<TSaved>::StopInteraction() {
    ::Behaviour::CharacterInteractionComponent* interaction = interactionComponent.Get();
    // Cleared before Stop, so a call that comes back here while the interaction is stopping finds
    // nothing left to stop.
    interactionComponent.Reset();
    if (interaction != nullptr) interaction->Stop(this);
}

// ---- opening and destruction

template <class TSaved>
void BaseFixableObject<TSaved>::OpenObject(bool isFromSave) {
    const Engine::Ref<BaseFixableObject> self(this);
    // The base has to mark the object as opened first: the unlocks below can lead through
    // LockUnlocked back to CheckOnFix, which must then find it open and not open it again.
    OpenedObject::OpenObject(isFromSave);
    if (!self) return;
    for (const Engine::Ref<LockableObjectController>& lock : lockableObjects) {
        if (LockableObjectController* held = lock.Get()) held->ForceUnlock(isFromSave);
        if (!self) return;
    }
    for (auto& link : activatedObjects) {
        if (IFixableObjectCallbacker* activated = link.Value()) activated->ObjectFixed(isFromSave);
        if (!self) return;
    }
    FollowStorage(false);
    SwitchZones(false);
    if (view_) TryHideView();
}

// Works on the colliders remembered at subscription, not on the configured fields, so the handlers
// leave the right ones even if a field was reassigned.
template <class TSaved>
void BaseFixableObject<TSaved>::ReleaseZones() {
    if (CollisionChecker* progress = followedProgress_.Get()) {
        progress->OnTriggerEnterEvent.Remove(this, &BaseFixableObject::ProgressEntered);
        progress->OnTriggerExitEvent.Remove(this, &BaseFixableObject::ProgressExited);
    }
    if (CollisionChecker* fix = followedFix_.Get()) {
        fix->OnTriggerEnterEvent.Remove(this, &BaseFixableObject::FixEntered);
        fix->OnTriggerExitEvent.Remove(this, &BaseFixableObject::FixExited);
    }
    followedProgress_.Reset();
    followedFix_.Reset();
}

template <class TSaved>
void BaseFixableObject<TSaved>::OnDestroy() {
    OpenedObject::OnDestroy();
    ReleaseZones();
    FollowStorage(false);
    // Locks still outstanding may still hold a handler that points to this object; released ones
    // were unsubscribed in LockUnlocked.
    for (const Engine::Ref<LockableObjectController>& lock : neededToUnlockObjects_)
        if (LockableObjectController* held = lock.Get())
            held->OnUnLocked.Remove(this, &BaseFixableObject::LockUnlocked);
    neededToUnlockObjects_.clear();
    StopInteraction();
    if (Windows::UnlockWithItemsObjectView* view = view_.Get()) {
        view->OnUnlockButtonClicked.Remove(this, &BaseFixableObject::InteractAndUnlock);
        // Disposes the view directly instead of going through Hide, so no delayed release is left
        // behind by the destroyed object.
        view->Dispose();
        if (WorldMap::WorldPositionLinkedUiElements::IsInstanceExist())
            WorldMap::WorldPositionLinkedUiElements::Instance()->TryRemoveElement(viewTarget_.Get(), view);
    }
    view_.Reset();
    viewTarget_.Reset();
}

// The member bodies are in this source file, so this instantiation is what other sources link
// against; a further saved-data type needs its own line here.
template class BaseFixableObject<Level::FixableObjectSavedData>;

}  // namespace LevelObjects
