/*
 * Runs a lootable container from set-up to the closing of its window, with its locks, lid,
 * rewarded offer and contents. Initialize applies the remote record and deals with the locks;
 * SetupSavedData then lays the saved state over that. A completed interaction leads to OpenLoot,
 * whose window reports back through WindowHidden. Contents live in a backpack built on first use
 * from storedItems, and CheckItems brings collider, lid and visuals in line with them. Handlers
 * may destroy the object, so methods that raise events hold a Ref to it and test that before
 * touching members again.
 */
#include "level_objects/looting/looting_object.hpp"

#include <algorithm>
#include <map>

#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/unit_ui/ads_loot_ui_view.hpp"
#include "core/extensions/string_extensions.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/visual/mesh_swapper.hpp"
#include "core/visual/swap_uv.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "inventory/windows/backpack_window_controller_infos.hpp"
#include "inventory/windows/backpack_windows_manager.hpp"
#include "inventory/windows/i_backpack_window_controller.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/level.hpp"
#include "level/model/looting_object_remote_info.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/interactive/lockable_object_controller.hpp"
#include "level_objects/model/i_unpredictable_loot_component.hpp"
#include "persistence/ads/offer_tracker.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/util/destruction_watch.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/main_character.hpp"
#include "windows/model/backpack_window_infos.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace LevelObjects {

LootingObject::LootingObject() = default;

LootingObject::~LootingObject() = default;

// One event shared by all looting objects and built on the first call, so a listener can hear any
// of them close without knowing the object.
Engine::Event<LootingObject&>& LootingObject::OnLootWindowClosedStatic() {
    static Engine::Event<LootingObject&> event;
    return event;
}

std::string LootingObject::Name() const { return gameObject()->name(); }

// An empty string means there is nothing to report.
std::string LootingObject::CheckContent() const {
    if (NeedsCollider() && !collider.IsSet())
        return "looting object " + Engine::Log::Printable(gameObject()->name()) + " names no collider";
    return {};
}

// ---- life

void LootingObject::Awake() {
    // The scale is kept before FitIcon changes it. FitIcon multiplies this start value, so running
    // it again does not shrink or grow the icon further.
    if (Engine::SpriteRenderer* icon = itemSpriteRenderer.Get()) startSpriteScale_ = icon->transform()->localScale();
    if (FyrnCommon::Colliders::TriggerEventsTracker* trigger = pickTrigger.Get()) {
        trigger->OnEnter.Add(this, &LootingObject::PickEntered);
        trigger->OnExit.Add(this, &LootingObject::PickExited);
        // Remembered so that OnDestroy unsubscribes from the very tracker subscribed to here,
        // whatever pickTrigger names by then.
        followedTrigger_ = trigger;
    }
}

void LootingObject::Start() { OnStart(); }

void LootingObject::OnDestroy() {
    if (FyrnCommon::Colliders::TriggerEventsTracker* trigger = followedTrigger_.Get()) {
        trigger->OnEnter.Remove(this, &LootingObject::PickEntered);
        trigger->OnExit.Remove(this, &LootingObject::PickExited);
    }
    followedTrigger_.Reset();
    RemoveViewTrigger();
    // Entries leave this list together with their subscription, in LockUnlocked and
    // SetupSavedData, so what remains are the locks still being followed.
    for (const Engine::Ref<LockableObjectController>& lock : neededToUnlockObjects_)
        if (LockableObjectController* followed = lock.Get())
            followed->OnUnLocked.Remove(this, &LootingObject::LockUnlocked);
    neededToUnlockObjects_.clear();
    DisposeOfferTracker();
    for (IUnpredictableLootComponent* surprise : SurpriseComponents()) surprise->Dispose();
    StopInteraction();
    // The view is taken out at once here, without the Hide step that HideAdsView waits for. The
    // instance test matters at shutdown, when the linked UI may already be gone.
    if (::Behaviour::AdsLootUiView* view = createdAdsView_.Get()) {
        if (WorldMap::WorldPositionLinkedUiElements::IsInstanceExist())
            WorldMap::WorldPositionLinkedUiElements::Instance()->TryRemoveElement(SpawnUiTransform(), view);
    }
    createdAdsView_.Reset();
}

// ---- set-up

void LootingObject::Initialize(const Level::LootingObjectRemoteInfo* remoteInfo) {
    // A null record leaves the object as it was set up in the scene. An inactive record just
    // switches it off: its items and lock flag are not read, and the activeSelf test below ends
    // the set-up.
    if (remoteInfo != nullptr) {
        gameObject()->SetActive(remoteInfo->isActive);
        if (remoteInfo->isActive) {
            // With {A} stored and {B} in the record, the flag gives {A, B}; without it the list
            // becomes {B}.
            if (remoteInfo->shouldAddToExistedItems)
                storedItems.insert(storedItems.end(), remoteInfo->items.begin(), remoteInfo->items.end());
            else
                storedItems = remoteInfo->items;
            shouldUnlockLockedObjects = remoteInfo->shouldUnlockLockedObjects;
        }
    }
    if (!gameObject()->activeSelf()) return;

    analyticKey_ = FyrnCommon::Extensions::StringExtensions::ToSnakeCase(gameObject()->name()) + "_" + saveKey;
    // The slot count is raised when needed but not lowered: 4 slots with 6 stored entries become
    // 6, while 8 slots stay 8.
    maxChestSlots = std::max(maxChestSlots, static_cast<int>(storedItems.size()));

    if (isRewarded) {
        // A repeated Initialize must end the earlier tracker before another takes its place.
        DisposeOfferTracker();
        // Without a camera controller the tracker falls back to the engine's main camera.
        Engine::Camera* camera = Level::GameCameraController::IsCameraInstanceExist()
                                     ? Level::GameCameraController::CameraInstance()->MainCamera()
                                     : Engine::Camera::main();
        rewardedOfferTracker_ =
            std::make_shared<Persistence::RewardedOfferTracker>(transform(), camera, AdsPlacement());
        RemoveViewTrigger();
        if (const auto* viewTrigger = Core::CommonObjectsData::AdsViewsInfo().showLootUiTrigger.Get()) {
            if (auto* made = Engine::Instantiate(viewTrigger, transform())) {
                made->OnEnter.Add(this, &LootingObject::ViewTriggerEntered);
                made->OnExit.Add(this, &LootingObject::ViewTriggerExited);
                showAdsViewTrigger_ = made;
            }
        }
    }

    for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences) sequence.Initialize();

    // FitIcon reads the first stored item, so the list must not be empty.
    if (shouldUseFirstItemSprite && itemSpriteRenderer && !storedItems.empty()) FitIcon();

    // The flag decides what the locks mean. When set, the object waits for them and LockUnlocked
    // hears each one open; otherwise the locks still closed are forced open and the object waits
    // for none.
    if (shouldUnlockLockedObjects) {
        FollowLocks(lockableObjects, neededToUnlockObjects_, analyticKey_, this, &LootingObject::LockUnlocked);
    } else {
        for (const Engine::Ref<LockableObjectController>& lock : lockableObjects)
            if (LockableObjectController* held = lock.Get(); held != nullptr && !held->IsUnLocked())
                held->ForceUnlock(true);
    }

    // Runs after the locks are sorted out, because the result depends on neededToUnlockObjects_.
    // Passing false keeps set-up from opening the loot window.
    CheckOnCanOpen(false);

    for (IUnpredictableLootComponent* surprise : SurpriseComponents()) surprise->Initialize(this, animator.Get());
}

// The references are typed as plain behaviours, so the cast picks out those that are surprises;
// destroyed or unsuitable ones are skipped. The result holds raw pointers and is built anew for
// each use, so it should not be kept.
std::vector<IUnpredictableLootComponent*> LootingObject::SurpriseComponents() const {
    std::vector<IUnpredictableLootComponent*> found;
    for (const Engine::Ref<Engine::Behaviour>& component : unpredictableLootComponents)
        if (auto* surprise = dynamic_cast<IUnpredictableLootComponent*>(component.Get())) found.push_back(surprise);
    return found;
}

// Shows the first stored item's icon, scaled to fit inside defaultSpriteSize with its proportions
// kept. For a 100 by 100 box and a 200 by 50 sprite the ratios are 0.5 and 2; the smaller one
// wins, and the icon takes 100 by 25.
void LootingObject::FitIcon() {
    Engine::SpriteRenderer* icon = itemSpriteRenderer.Get();
    const Inventory::IBackpackUiItemData* data = storedItems.front().UiData();
    const auto* withIcon = dynamic_cast<const Inventory::IIcon*>(data);
    if (icon == nullptr || withIcon == nullptr) return;
    Engine::Sprite* sprite = withIcon->Icon().Get();
    icon->sprite = sprite;
    // The sprite is assigned even when it cannot be measured. Leaving here keeps the old scale and
    // avoids a division by zero.
    if (sprite == nullptr || sprite->width <= 0 || sprite->height <= 0) return;
    const float k = std::min(defaultSpriteSize.x / sprite->width, defaultSpriteSize.y / sprite->height);
    const glm::vec3 current = icon->transform()->localScale();
    icon->transform()->SetLocalScale(glm::vec3(k * startSpriteScale_.x, k * startSpriteScale_.y, current.z));
}

// Depends on opened locks being erased from neededToUnlockObjects_; the locks themselves are not
// asked.
bool LootingObject::IsLockedObjectsUnlocked() const {
    return !shouldUnlockLockedObjects || neededToUnlockObjects_.empty();
}

// Switches the collider and the rewarded view trigger to match the locks. LockUnlocked passes
// true, so opening the last lock opens the loot straight away; set-up and loading pass false.
// OpenLoot comes last because its handlers may destroy the object.
void LootingObject::CheckOnCanOpen(bool canOpenIfSuccess) {
    const bool unlocked = IsLockedObjectsUnlocked();
    if (Engine::Collider* trigger = collider.Get()) trigger->SetEnabled(unlocked);
    if (Engine::GameObject* view = RewardedViewTrigger()) view->SetActive(unlocked);
    if (canOpenIfSuccess && unlocked) OpenLoot();
}

// The raised index is the lock's place in lockableObjects, or -1 if it is not listed there.
// SetupSavedData reads saved indexes against the same list, so reordering that list changes which
// locks a saved record reopens.
void LootingObject::LockUnlocked(LockableObjectController& lock, bool /*isFromInitialize*/) {
    const Engine::Ref<LootingObject> self(this);
    int index = -1;
    for (std::size_t i = 0; i < lockableObjects.size(); ++i)
        if (lockableObjects[i].Get() == &lock) index = static_cast<int>(i);
    OnLockedObjectUnlocked.Raise(*this, index);
    if (!self) return;
    lock.OnUnLocked.Remove(this, &LootingObject::LockUnlocked);
    // References to destroyed locks go too. With two locks awaited and one of them destroyed,
    // opening the other empties the list and lets the loot open.
    std::erase_if(neededToUnlockObjects_, [&lock](const auto& held) { return held.Get() == &lock || !held; });
    CheckOnCanOpen(true);
}

// The items come from the backpack as it is now, not from storedItems, and asking for them builds
// the backpack if nothing has done so yet.
std::shared_ptr<Level::LootingObjectSavedData> LootingObject::GetDefaultData() const {
    auto record = std::make_shared<Level::LootingObjectSavedData>();
    record->key = saveKey;
    record->canShowBubbleText = true;
    record->isOpenedOnce = false;
    record->storedItems = GetCurrentChestItems();
    return record;
}

void LootingObject::SetupSavedData(const Level::LootingObjectSavedData* record, Level::LevelSaver* levelSaver) {
    // Without a record the state left by Initialize stands.
    if (record == nullptr) return;
    wasOpenedOnce_ = record->isOpenedOnce;
    openedCount_ = record->OpenedCount;
    // A rewarded object that the level saver no longer lists as active has been used up: it is
    // emptied and switched off. With no level saver it counts as not taken, and the record is
    // applied.
    const bool taken = isRewarded && levelSaver != nullptr && !levelSaver->IsOneTimeRewardedObjectActive(saveKey);
    if (taken) {
        Container().ClearItems();
        DisposeOfferTracker();
        gameObject()->SetActive(false);
    } else {
        // Passing false skips the raise inside SetItemsToBackpack. CheckItems follows and raises
        // OnItemsChanged once collider and lid match the restored contents.
        SetItemsToBackpack(record->storedItems, false);
        CheckItems(true);
        canShowBubbleText_ = record->canShowBubbleText;
        // CheckItems sets a lid trigger for filled contents but none for empty ones, so the empty
        // case gets its trigger here.
        if (IsEmpty()) FireTrigger(PLAY_KEY);
    }
    if (shouldUnlockLockedObjects && !neededToUnlockObjects_.empty()) {
        for (int index : record->UnlockedConnectedLockedObjectsIndexes()) {
            // Saved indexes may no longer fit the list, so those out of range are skipped, as are
            // locks that are gone.
            if (index < 0 || index >= static_cast<int>(lockableObjects.size())) continue;
            LockableObjectController* lock = lockableObjects[index].Get();
            if (lock == nullptr) continue;
            // Unsubscribing has to come before ForceUnlock. Otherwise LockUnlocked would run while
            // the record is being restored, raise OnLockedObjectUnlocked for a lock that was
            // opened earlier, and open the loot window on the last one.
            lock->OnUnLocked.Remove(this, &LootingObject::LockUnlocked);
            std::erase_if(neededToUnlockObjects_, [lock](const auto& held) { return held.Get() == lock || !held; });
            if (!lock->IsUnLocked()) lock->ForceUnlock(true);
        }
        CheckOnCanOpen(false);
    }
}

// ---- the interaction

::Behaviour::InteractedObjectData* LootingObject::InteractedObjectData() {
    ::Behaviour::InteractedObjectData* data = InteractableObject::InteractedObjectData();
    if (data == nullptr) return nullptr;
    // The ad is asked for until the first opening in this level session. The saved wasOpenedOnce_
    // plays no part, so an object opened in an earlier session asks again.
    if (isRewarded && !wasOpenedOnceInCurrentLevelSession_)
        data->SetAdsInteractionData(true, AdsPlacement());
    else
        data->SetAdsInteractionData(false, "");
    return data;
}

void LootingObject::PickEntered(Engine::Collider* /*trigger*/, Engine::Collider* other) { TriggerEntered(other); }

void LootingObject::PickExited(Engine::Collider* /*trigger*/, Engine::Collider* other) { TriggerExited(other); }

// Clears isFirstOpen_ once a default item's held amount differs from its stored amount, for
// example 2 held of 3 stored. It does not set the flag back, even if the items return. Items that
// were not among the defaults go unnoticed.
void LootingObject::UpdateFirstOpen() {
    for (const Inventory::ItemData& entry : storedItems) {
        int held = 0;
        Container().Contain(entry.itemKey, held);
        if (held != entry.itemAmount) isFirstOpen_ = false;
    }
}

void LootingObject::TriggerEntered(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (!IsMainCharacter(other, character)) return;
    // Done before the interaction test, so contents changed earlier are noticed even when this
    // character cannot interact.
    UpdateFirstOpen();
    auto* interaction = character->GetUnitComponent<::Behaviour::CharacterInteractionComponent>();
    if (interaction == nullptr || !interaction->CanInteractWith(transform())) return;
    // Stored before TrySetup, so that a StopInteraction reached from inside it already finds the
    // component.
    interactionComponent = interaction;
    interaction->TrySetup(GetInteractionComponentInfo(), true);
}

void LootingObject::TriggerExited(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (!IsMainCharacter(other, character)) return;
    UpdateFirstOpen();
    const Engine::Ref<LootingObject> self(this);
    StopInteraction();
    // The interaction's second callback hides the ads view. A player who leaves the pick trigger
    // but still stands in the view trigger gets it back, provided that stopping the interaction
    // did not destroy the object.
    if (self && isPlayerInAdsShowTrigger_) ShowAdsView();
}

void LootingObject::StopInteraction() {
    ::Behaviour::CharacterInteractionComponent* interaction = interactionComponent.Get();
    // Cleared before Stop, so a call that comes back here during Stop finds no component and does
    // not stop it twice.
    interactionComponent.Reset();
    if (interaction != nullptr) interaction->Stop(this);
}

::Behaviour::InteractionComponentSequenceInfo LootingObject::GetInteractionComponentInfo() {
    // The callbacks hold a Ref rather than this, because the character's component may call them
    // after the object is destroyed.
    const Engine::Ref<LootingObject> self(this);
    ::Behaviour::InteractionComponentSequenceInfo info(
        this,
        [self](Units::BaseObject*, bool isCompleted) {
            if (LootingObject* object = self.Get()) object->InteractionCompleted(isCompleted);
        },
        [self](Units::BaseObject*) {
            if (LootingObject* object = self.Get()) object->HideAdsView();
        });
    info.interactableId = InteractableId();
    return info;
}

void LootingObject::InteractionCompleted(bool isCompleted) {
    // A broken-off interaction changes nothing.
    if (!isCompleted) return;
    // Readiness is asked of each surprise before any of them acts, so one surprise's Execute
    // cannot alter which others run. If at least one is ready, the surprises take over and the
    // loot is not opened from here.
    std::vector<IUnpredictableLootComponent*> ready;
    for (IUnpredictableLootComponent* surprise : SurpriseComponents())
        if (surprise->CanBePerformed()) ready.push_back(surprise);
    if (ready.empty()) {
        OpenLoot();
        return;
    }
    const Engine::Ref<LootingObject> self(this);
    for (IUnpredictableLootComponent* surprise : ready) {
        surprise->Execute();
        if (!self) return;
    }
}

// ---- opening and closing

void LootingObject::OpenLoot() {
    // The events come in the order OnLootStartOpening, OnLootPreOpened, OnWindowOpened,
    // OnLootOpened. Handlers of the first two run before the opened flags are set, so they can
    // still tell a first opening from a later one. isOpeningOnThisFrame_ holds from the start
    // until ShowWindow has returned, when isOpened_ takes over.
    const Engine::Ref<LootingObject> self(this);
    isOpeningOnThisFrame_ = true;
    OnLootStartOpening.Raise(*this);
    if (!self) return;
    if (isRewarded) {
        HideAdsView();
        if (UI::EffectHandler* effect = rewardedEffectHandler.Get()) effect->StopEffect(true);
        // The game object is fetched first because RemoveViewTrigger clears the reference it is
        // reached through. With the trigger gone, ShowAdsView returns early and the offer does not
        // reappear over opened loot.
        if (Engine::GameObject* view = RewardedViewTrigger()) {
            RemoveViewTrigger();
            Engine::Destroy(view);
        }
    }
    OnLootPreOpened.Raise(*this);
    if (!self) return;
    wasOpenedOnceInCurrentLevelSession_ = true;
    wasOpenedOnce_ = true;
    FireTrigger(PLAY_KEY);
    ShowWindow();
    if (!self) return;
    isOpeningOnThisFrame_ = false;
    isOpened_ = true;
    OnLootOpened.Raise(*this);
}

// Sets the same two flags as OpenLoot, but raises no event, plays no lid and shows no window.
// InteractedObjectData stops asking for an ad afterwards.
void LootingObject::MarkOpenedByOwnWay() {
    UpdateFirstOpen();
    wasOpenedOnceInCurrentLevelSession_ = true;
    wasOpenedOnce_ = true;
}

Inventory::IBackpackWindowController* LootingObject::ShowWindow() {
    const Engine::Ref<LootingObject> self(this);
    Inventory::IBackpackWindowController* controller =
        Inventory::BackpackWindowsManager::ShowChestLootWindow(GetLootControllerInfo(), GetWindowInfo());
    // If showing the window destroyed the object, OnWindowOpened is not raised and the caller gets
    // null.
    if (!self) return nullptr;
    OnWindowOpened.Raise(*this, controller);
    return controller;
}

std::shared_ptr<Inventory::ChestLootWindowControllerInfo> LootingObject::GetLootControllerInfo() {
    using Inventory::BackpackType;
    using Inventory::PlayerStorageController;
    // The pocket is picked once, here, and is null if the player has none. The chest items and the
    // other bags are passed as functions, so each call reads their present state; the item
    // function gives an empty list once the object is destroyed.
    const auto pockets = PlayerStorageController::GetBackpacks({BackpackType::Pocket});
    const Engine::Ref<LootingObject> object(this);
    return std::make_shared<Inventory::ChestLootWindowControllerInfo>(
        this, disableInLootActions, [object] { return object ? object->GetItems() : Items{}; },
        pockets.empty() ? nullptr : pockets.front(),
        [] { return PlayerStorageController::GetBackpacks({BackpackType::BackpackContainer}); },
        [] { return PlayerStorageController::GetBackpacks({BackpackType::ExtraBag}); });
}

std::shared_ptr<Windows::ChestLootWindowInfo> LootingObject::GetWindowInfo() const {
    // The cast is needed because this method is const while WindowHidden changes the object. The
    // Ref covers a window that is hidden after the object is gone.
    const Engine::Ref<LootingObject> self(const_cast<LootingObject*>(this));
    return std::make_shared<Windows::ChestLootWindowInfo>(false, false, false, [self](UI::BaseWindow*, bool) {
        if (LootingObject* object = self.Get()) object->WindowHidden();
    });
}

void LootingObject::WindowHidden() {
    const Engine::Ref<LootingObject> self(this);
    // Must run while the contents are as the player left them, before the handlers below can
    // change them.
    SendCollectedItems();
    isOpened_ = false;
    // The lid closes if something is left inside; an emptied object stays open.
    if (!IsEmpty()) FireTrigger(PLAY_BACKWARDS_KEY);
    if (canShowBubbleText_ && !bubbleTextKey.IsKeyEmpty()) {
        if (UI::TextBubblesManager::IsInstanceExist()) {
            UI::TextBubblesManager::Instance()->TryShowBubble(bubbleTextKey, nullptr, nullptr);
            if (!self) return;
        }
        // The flag is spent on the first closing that reaches this point, so later closings show
        // no bubble unless SetupSavedData restores the flag from a record.
        canShowBubbleText_ = false;
        OnBubbleShown.Raise(*this);
        if (!self) return;
    }
    OnLootWindowClosed.Raise(*this);
    if (!self) return;
    // The object's own listeners come first. If one of them destroys the object, the shared event
    // is not raised, since it would hand out a dead reference.
    OnLootWindowClosedStatic().Raise(*this);
}

void LootingObject::SendCollectedItems() {
    // Sent once at most per object, and just for rewarded ones whose default contents were
    // untouched before this opening.
    if (!isRewarded || !isFirstOpen_) return;
    Persistence::CollectLootObjectAnalyticInfo info;
    for (const Inventory::ItemData& entry : storedItems) info.defaultStoredItems[entry.itemKey] += entry.itemAmount;
    for (const Inventory::ItemData& entry : storedItems) {
        int held = 0;
        Container().Contain(entry.itemKey, held);
        // The difference counts as collected: 5 stored and 2 held records 3. Items with nothing
        // taken are left out of collectedItems but still appear in defaultStoredItems.
        if (held != entry.itemAmount) info.collectedItems[entry.itemKey] += entry.itemAmount - held;
    }
    // Stays empty when there is no level manager or no current level; the report is sent all the
    // same.
    std::string levelKey;
    if (Level::BaseLevelManager::IsInstanceExist())
        if (Level::Level* level = Level::BaseLevelManager::Instance()->CurrentLevel()) levelKey = level->levelKey;
    Persistence::AnalyticManager::TrackChestItemsTaken(levelKey, info);
    isFirstOpen_ = false;
}

void LootingObject::FireTrigger(const char* name) {
    if (Engine::Animator* lid = animator.Get()) lid->SetTrigger(name);
}

void LootingObject::EnableLootingObject(bool isActive) {
    gameObject()->SetActive(isActive);
    // Switching the object on again does not bring the tracker back; Initialize makes it.
    if (!isActive) DisposeOfferTracker();
}

void LootingObject::DisposeOfferTracker() {
    // Several paths end the offer, such as loading, disabling and destruction, so a call with no
    // tracker must do nothing.
    if (!rewardedOfferTracker_) return;
    rewardedOfferTracker_->Dispose();
    rewardedOfferTracker_.reset();
}

// ---- the rewarded item view

Engine::GameObject* LootingObject::RewardedViewTrigger() const {
    FyrnCommon::Colliders::TriggerEventsTracker* trigger = showAdsViewTrigger_.Get();
    return trigger != nullptr ? trigger->gameObject() : nullptr;
}

// Stops following the trigger but leaves its game object in the scene; OpenLoot destroys that
// itself.
void LootingObject::RemoveViewTrigger() {
    if (FyrnCommon::Colliders::TriggerEventsTracker* trigger = showAdsViewTrigger_.Get()) {
        trigger->OnEnter.Remove(this, &LootingObject::ViewTriggerEntered);
        trigger->OnExit.Remove(this, &LootingObject::ViewTriggerExited);
    }
    showAdsViewTrigger_.Reset();
}

void LootingObject::ViewTriggerEntered(Engine::Collider* /*trigger*/, Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (!IsMainCharacter(other, character)) return;
    // Kept apart from whether the view is showing: TriggerExited reads it to decide whether the
    // view should return after an interaction.
    isPlayerInAdsShowTrigger_ = true;
    ShowAdsView();
}

void LootingObject::ViewTriggerExited(Engine::Collider* /*trigger*/, Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (!IsMainCharacter(other, character)) return;
    isPlayerInAdsShowTrigger_ = false;
    HideAdsView();
}

void LootingObject::ShowAdsView() {
    // One view at a time, and none once the trigger has been removed. Both trigger handlers may
    // ask for it, so a second request has to be harmless.
    if (!showAdsViewTrigger_ || createdAdsView_) return;
    const ::Behaviour::AdsLootUiView* viewTemplate =
        Core::CommonObjectsData::AdsViewsInfo().adsLootUiViewTemplate.Get();
    if (viewTemplate == nullptr || !WorldMap::WorldPositionLinkedUiElements::IsInstanceExist()) return;
    ::Behaviour::AdsLootUiView* view = nullptr;
    if (!WorldMap::WorldPositionLinkedUiElements::Instance()->TryAddUiElement(SpawnUiTransform(), viewTemplate, view))
        return;
    createdAdsView_ = view;
    view->Show(GetItems());
}

void LootingObject::HideAdsView() {
    ::Behaviour::AdsLootUiView* view = createdAdsView_.Get();
    // Cleared before Hide, so that ShowAdsView does not take the view being hidden for a current
    // one.
    createdAdsView_.Reset();
    if (view == nullptr) return;
    const Engine::Ref<::Behaviour::AdsLootUiView> hidden(view);
    const Engine::Ref<Engine::Transform> target(SpawnUiTransform());
    // The view leaves the linked UI when Hide reports back, not before. The callback captures Refs
    // to the view and its target instead of this, so it still works if the looting object is
    // destroyed in the meantime.
    view->Hide([hidden, target] {
        if (!hidden || !WorldMap::WorldPositionLinkedUiElements::IsInstanceExist()) return;
        WorldMap::WorldPositionLinkedUiElements::Instance()->TryRemoveElement(target.Get(), hidden.Get());
    });
}

// ---- contents

std::shared_ptr<Inventory::SimpleBackpack> LootingObject::CreateBackpackBySettings() const {
    return std::make_shared<Inventory::SimpleBackpack>(Inventory::BackpackInfo(GetBackpackMaxSlots(), isInfinitySlots));
}

// The first read builds and fills the backpack, even through a const method such as IsEmpty. Later
// changes to storedItems do not reach it, so Initialize has to settle that list before anything
// asks for the contents.
Inventory::SimpleBackpack& LootingObject::Container() const {
    if (!container_) {
        // Assigned before the fill because AddStack calls Container again; with container_ still
        // null that would recurse without end.
        container_ = CreateBackpackBySettings();
        if (container_->IsEmpty()) {
            // The copy: an item the fill cannot make leaves the list as it is.
            const std::vector<Inventory::ItemData> items = storedItems;
            for (const Inventory::ItemData& data : items)
                const_cast<LootingObject*>(this)->AddStack(data, data.itemAmount);
        }
    }
    return *container_;
}

void LootingObject::SetBackpack(std::shared_ptr<Inventory::SimpleBackpack> container) {
    // A null backpack is ignored and the present contents stay.
    if (!container) return;
    container_ = std::move(container);
    CheckItems(true);
}

// Changes the backpack without telling anyone. Callers follow up with CheckItems or ItemsChanged,
// except for the first fill in Container.
void LootingObject::AddStack(const Inventory::ItemData& data, int amount) {
    if (amount < 1) return;
    // A copy of the record's kept item (made by the item stores on first
    // read), so that a record holding its item needs no store.
    const std::shared_ptr<Inventory::IBackpackItem>& kept = data.BackpackItem();
    std::shared_ptr<Inventory::IBackpackItem> item = kept ? kept->Clone() : nullptr;
    if (!item) {
        Engine::Log::Error("LootingObject " + Engine::Log::Printable(saveKey) + ": no store makes the item " +
                           Engine::Log::Printable(data.itemKey) + "; it is left out");
        return;
    }
    // Set on the clone, so the record keeps its own amount and can serve as the default again
    // later.
    item->SetAmount(amount);
    int left = amount;
    Items added;
    Container().TryAddItemWithStackableCheck(item, left, added);
}

// Replaces the contents but does not touch collider, lid or visuals. A caller that may turn the
// object from empty to filled, or back, has to run CheckItems afterwards, as SetupSavedData does.
void LootingObject::SetItemsToBackpack(const std::vector<Inventory::ItemData>& items, bool shouldSave) {
    // The copy: the list may be the stored items the container fills from.
    const std::vector<Inventory::ItemData> copy = items;
    Container().ClearItems();
    for (const Inventory::ItemData& data : copy) AddStack(data, data.itemAmount);
    ItemsChanged();
    if (shouldSave) OnItemsChanged.Raise(*this);
}

std::vector<Inventory::ItemData> LootingObject::GetCurrentChestItems() const {
    std::vector<Inventory::ItemData> items;
    // Each item is cloned, so later changes in the backpack do not alter the returned records.
    // Empty slots are dropped: A, nothing, B comes back as A, B.
    for (const ItemPtr& item : Container().StackedBackpackItemsNonCached())
        if (item) items.emplace_back(item->Clone());
    return items;
}

void LootingObject::TryAddForceItems(const std::vector<Inventory::ItemData>& itemsData,
                                     const std::string& /*eventPlacement*/) {
    for (const Inventory::ItemData& data : itemsData) AddStack(data, data.itemAmount);
    CheckItems(true);
}

// Puts back up to count units of an item that belongs to the defaults; count is lowered by what is
// used, and the rest stays with the caller. With 5 as the default, 3 in the slot and count 4, the
// slot takes 2 and count ends at 2. A key not among the defaults leaves count unchanged.
void LootingObject::TryAddItemIfWasInDefault(const std::string& itemKey, Inventory::BackpackItemType /*itemType*/,
                                             int& count) {
    for (const Inventory::ItemData& entry : storedItems) {
        if (count < 1) return;
        if (entry.itemKey != itemKey) continue;
        const bool wasEmpty = IsEmpty();
        bool toppedUp = false;
        for (const ItemPtr& slot : Container().StackedBackpackItemsNonCached()) {
            if (!slot || slot->Key() != itemKey || slot->Amount() >= entry.itemAmount || count < 1) continue;
            const int add = std::min(count, entry.itemAmount - slot->Amount());
            AddStack(entry, add);
            count -= add;
            toppedUp = true;
        }
        // No slot had room below the default, so up to one default amount goes in as a stack of
        // its own, and the backpack grows by one slot if none is free.
        if (!toppedUp) {
            const int add = std::min(count, entry.itemAmount);
            count -= add;
            if (Container().FreeSlotsCount() < 1) Container().Resize(Container().MaxSlotsCount() + 1);
            AddStack(entry, add);
        }
        ItemsChanged();
        // Collider, lid and visuals need changing just when the object stops being empty; other
        // top-ups are covered by ItemsChanged.
        if (wasEmpty) CheckItems(false);
        if (count < 1) return;
    }
}

void LootingObject::Resize(int count) {
    Container().Resize(count);
    ItemsChanged();
}

void LootingObject::ShouldResetSetRandomFillInfo(const std::vector<std::string>& itemKeys) {
    OnResetRandomFillInfo.Raise(*this, itemKeys);
}

// Changes that leave the items themselves alone, such as Resize and TrySwapItems, call
// ItemsChanged without this raise.
void LootingObject::NotifyItemsChanged() {
    ItemsChanged();
    OnItemsChanged.Raise(*this);
}

// Runs after each change to the contents, not just when they become empty or filled: taking 1 of 3
// items goes through the filled branch again. Its steps must therefore bear repeating.
void LootingObject::CheckItems(bool shouldInstantMaterialAnimate) {
    const Engine::Ref<LootingObject> self(this);
    if (IsEmpty()) {
        StopInteraction();
        if (!self) return;
        // With canOpenIfEmpty set, an empty object keeps its collider and looks, so it can still
        // be opened, for instance to put items in.
        if (!canOpenIfEmpty) {
            if (Engine::Collider* trigger = collider.Get()) trigger->SetEnabled(false);
            if (Engine::Animator* lid = animator.Get()) lid->SetEnabled(false);
            if (Core::MeshSwapper* swapper = meshSwapper.Get()) swapper->Swap();
            for (const Engine::Ref<Core::SwapUv>& uv : openedUvs)
                if (Core::SwapUv* swap = uv.Get()) swap->Swap();
            for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences)
                sequence.StartAnimation(false, shouldInstantMaterialAnimate, nullptr);
        }
    } else {
        // Being filled is not enough: while a lock is awaited the collider stays off, as
        // CheckOnCanOpen requires.
        if (Engine::Collider* trigger = collider.Get()) trigger->SetEnabled(IsLockedObjectsUnlocked());
        if (Engine::Animator* lid = animator.Get()) {
            // The empty branch may have disabled the animator, so it is enabled before the trigger
            // is set.
            lid->SetEnabled(true);
            lid->SetTrigger(PLAY_BACKWARDS_KEY);
        }
        if (Core::MeshSwapper* swapper = meshSwapper.Get()) swapper->Revert();
        for (const Engine::Ref<Core::SwapUv>& uv : defaultUvs)
            if (Core::SwapUv* swap = uv.Get()) swap->Swap();
        if (shouldUseMaterialSequenceIfFilled)
            for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences)
                sequence.StartAnimation(true, shouldInstantMaterialAnimate, nullptr);
    }
    // Comes last, so that handlers find collider, lid and visuals already matching the contents.
    NotifyItemsChanged();
}

int LootingObject::MaxChestSlots() const { return Container().MaxSlotsCount(); }

LootingObject::Items LootingObject::GetItems() const { return Container().StackedBackpackItemsNonCached(); }

bool LootingObject::IsEmpty() const { return Container().IsEmpty(); }

bool LootingObject::CanAddItem(const Inventory::IBackpackItem& item) const { return Container().CanAddItem(item); }

bool LootingObject::TryAddItem(const ItemPtr& item, int& notAddedAmount, Items& addedItems,
                               const std::string& /*eventPlacement*/, bool shouldAddAsStackable) {
    addedItems.clear();
    // Set before the early return, so a refused item reports its whole amount as not added.
    notAddedAmount = item ? item->Amount() : 0;
    if (!item || item->Amount() < 1) return false;
    bool added = false;
    if (shouldAddAsStackable) {
        int amount = item->Amount();
        added = Container().TryAddItemWithStackableCheck(item, amount, addedItems);
        // A partial fit counts as added. If 3 of 5 fit, amount comes back as 2, which is below 5,
        // so the result is true and notAddedAmount is 2.
        added = added || amount < notAddedAmount;
        notAddedAmount = amount;
    } else if (Container().TryAddItemWithoutStackableCheck(item)) {
        added = true;
        notAddedAmount = 0;
        addedItems.push_back(item);
    }
    if (added) CheckItems(false);
    return added;
}

void LootingObject::RemoveItem(const ItemPtr& item, int amount, const std::string& /*placement*/,
                               bool canLeftEmptySlot) {
    if (!item) return;
    // A negative amount means the whole stack: -1 on a stack of 7 takes 7.
    int taken = amount < 0 ? item->Amount() : amount;
    if (Container().TryRemoveItem(*item, taken, canLeftEmptySlot)) CheckItems(false);
}

bool LootingObject::TryAddItemInExistedSlot(const ItemPtr& existedItem, int amount, int& leftAmount,
                                            const std::string& /*placement*/) {
    // Preset so that a refused call reports the full amount as left over.
    leftAmount = amount;
    if (!existedItem || amount < 1) return false;
    const bool added = Container().TryAddItemInExistedItem(existedItem, amount, leftAmount);
    if (added) CheckItems(false);
    return added;
}

bool LootingObject::TryReplaceItem(const ItemPtr& item, int index, const std::string& /*placement*/,
                                   ItemPtr& replacedItem) {
    // Cleared first, so a caller's old pointer cannot pass for a replaced item when the call is
    // refused.
    replacedItem = nullptr;
    if (!item) return false;
    const bool replaced = Container().TryReplaceItem(item, index, replacedItem);
    CheckItems(true);
    return replaced;
}

bool LootingObject::TrySwapItems(const Inventory::IBackpackItem& item, int newIndex) {
    if (!Container().TrySwapItems(item, newIndex)) return false;
    // A swap cannot make the object empty or filled, so CheckItems is not needed.
    ItemsChanged();
    return true;
}

bool LootingObject::CanDivideItem(const Inventory::IBackpackItem& item) const {
    int index = -1;
    // A single unit cannot be split, the stack must lie in this backpack, and the second half
    // needs a free slot.
    return item.Amount() > 1 && Container().Contain(item, index) && Container().FreeSlotsCount() > 0;
}

void LootingObject::DivideItem(const Inventory::IBackpackItem& item) {
    if (!CanDivideItem(item)) return;
    ItemPtr outOfSpace;
    if (!Container().DivideItemStack(item, outOfSpace)) return;
    // Not expected with a free slot; the pieces go back rather than vanish.
    if (outOfSpace) {
        int index = -1;
        const Items items = Container().StackedBackpackItemsNonCached();
        // Contain finds the stack's slot, and the index is checked against the list just read
        // before it is used. The lookup is needed because the item arrives as a const reference,
        // while adding to it takes the shared pointer from the list.
        if (Container().Contain(item, index) && index >= 0 && index < static_cast<int>(items.size())) {
            int left = 0;
            Container().TryAddItemInExistedItem(items[index], outOfSpace->Amount(), left);
        }
    }
    ItemsChanged();
}

void LootingObject::CombineSameItems() {
    Container().CombineSameItems();
    NotifyItemsChanged();
}

void LootingObject::ClearAllEmptySpaces() {
    Container().ClearEmptySlots();
    // Dropping empty slots leaves the items as they were, so OnItemsChanged is not raised.
    ItemsChanged();
}

}  // namespace LevelObjects
