/*
 * Runs a chest that is paid for with items once and can be reopened afterwards. Two trigger
 * colliders drive it: the unlock trigger shows a view whose button starts the paying interaction,
 * and the open trigger starts the reopening one, each finishing in its own completion callback.
 * Both paths depend on WasOpenedOnce, which decides whether a trigger reacts. Awake makes the
 * subscriptions and OnDestroy undoes them before the base is torn down. Callbacks that can fire
 * later hold an Engine::Ref and check it, because the chest may be gone by then.
 */
#include "level_objects/looting/unlock_with_items_looting_object.hpp"

#include "behaviour/interaction/character_interaction_component.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "persistence/ads/offer_tracker.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "units/main_character.hpp"
#include "windows/unlock_with_items_object_view.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace LevelObjects {

using Inventory::PlayerStorageController;

UnlockWithItemsLootingObject::UnlockWithItemsLootingObject() = default;

UnlockWithItemsLootingObject::~UnlockWithItemsLootingObject() = default;

// Null while no view is shown, and also as soon as hiding has begun, because HideView clears the
// reference first.
Windows::UnlockWithItemsObjectView* UnlockWithItemsLootingObject::View() const { return view_.Get(); }

// ---- life

void UnlockWithItemsLootingObject::Awake() {
    LootingObject::Awake();
    Initialize(nullptr);
    FollowTriggers(true);
    PlayerStorageController::OnBackpacksItemsChanged().Add(this, &UnlockWithItemsLootingObject::PlayerItemsChanged);
    // Remembers that the subscription was made, so OnDestroy on an object that never woke does not
    // try to remove it.
    followsItems_ = true;
    // The level's own camera is preferred; the engine's main camera is the fallback when no camera
    // controller exists.
    Engine::Camera* camera = Level::GameCameraController::IsCameraInstanceExist()
                                 ? Level::GameCameraController::CameraInstance()->MainCamera()
                                 : Engine::Camera::main();
    const Engine::Ref<UnlockWithItemsLootingObject> self(this);
    offerTracker_ =
        std::make_shared<Persistence::SpecialLootOfferTracker>(transform(), camera, "", [self](const std::string&) {
            UnlockWithItemsLootingObject* chest = self.Get();
            // Tested when the offer is reported rather than at Awake, so a chest opened in the
            // meantime sends nothing.
            if (chest != nullptr && !chest->WasOpenedOnce())
                Persistence::AnalyticManager::TrackSpecialLootShown(chest->gameObject()->name());
        });
}

// The subscriptions go first, so that no trigger or item change can reach the chest while the
// interaction, the view and the tracker are being released. The base teardown comes last, as this
// code still uses the object's transform in HideView.
void UnlockWithItemsLootingObject::OnDestroy() {
    FollowTriggers(false);
    if (followsItems_)
        PlayerStorageController::OnBackpacksItemsChanged().Remove(this,
                                                                  &UnlockWithItemsLootingObject::PlayerItemsChanged);
    followsItems_ = false;
    StopOpenInteraction();
    HideView();
    if (offerTracker_) offerTracker_->Dispose();
    offerTracker_.reset();
    LootingObject::OnDestroy();
}

// Subscribes to or unsubscribes from both trigger colliders. The colliders actually subscribed to
// are remembered in followedUnlock_ and followedOpen_, and removal goes through those, so it
// reaches the right objects even if the public collider fields have been reassigned since. An
// unset or destroyed collider is skipped.
void UnlockWithItemsLootingObject::FollowTriggers(bool follow) {
    if (follow) {
        if (::CollisionChecker* unlock = unlockCollider.Get()) {
            unlock->OnTriggerEnterEvent.Add(this, &UnlockWithItemsLootingObject::UnlockEntered);
            unlock->OnTriggerExitEvent.Add(this, &UnlockWithItemsLootingObject::UnlockExited);
            followedUnlock_ = unlock;
        }
        if (::CollisionChecker* open = openCollider.Get()) {
            open->OnTriggerEnterEvent.Add(this, &UnlockWithItemsLootingObject::OpenEntered);
            open->OnTriggerExitEvent.Add(this, &UnlockWithItemsLootingObject::OpenExited);
            followedOpen_ = open;
        }
        return;
    }
    if (::CollisionChecker* unlock = followedUnlock_.Get()) {
        unlock->OnTriggerEnterEvent.Remove(this, &UnlockWithItemsLootingObject::UnlockEntered);
        unlock->OnTriggerExitEvent.Remove(this, &UnlockWithItemsLootingObject::UnlockExited);
    }
    if (::CollisionChecker* open = followedOpen_.Get()) {
        open->OnTriggerEnterEvent.Remove(this, &UnlockWithItemsLootingObject::OpenEntered);
        open->OnTriggerExitEvent.Remove(this, &UnlockWithItemsLootingObject::OpenExited);
    }
    followedUnlock_.Reset();
    followedOpen_.Reset();
}

// ---- the base interaction is off

void UnlockWithItemsLootingObject::TriggerEntered(Engine::Collider* /*other*/) {}

// Left empty, like TriggerEntered, so that the base class's trigger handling does not start an
// opening that bypasses the payment.
void UnlockWithItemsLootingObject::TriggerExited(Engine::Collider* /*other*/) {}

bool UnlockWithItemsLootingObject::CanDivideItem(const Inventory::IBackpackItem& /*item*/) const { return false; }

void UnlockWithItemsLootingObject::DivideItem(const Inventory::IBackpackItem& /*item*/) {}

void UnlockWithItemsLootingObject::CheckItems(bool shouldInstantMaterialAnimate) {
    const Engine::Ref<UnlockWithItemsLootingObject> self(this);
    LootingObject::CheckItems(shouldInstantMaterialAnimate);
    // The base call may end with this chest destroyed, so members are touched only after the
    // reference is checked.
    if (!self) return;
    // An emptied chest turns its open trigger off, so walking up to it no longer starts a
    // reopening; adding items turns it on again at the next check.
    if (::CollisionChecker* open = openCollider.Get()) open->SetEnabled(!IsEmpty());
}

// ---- the needed-items view

bool UnlockWithItemsLootingObject::HasNeededItems() const {
    return PlayerStorageController::HasItems(neededItems, Inventory::StorageType::Player);
}

void UnlockWithItemsLootingObject::UnlockEntered(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (!IsMainCharacter(other, character)) return;
    // Stored before the opened check and used later by UnlockClicked, which receives no character
    // of its own.
    enteredCharacter_ = character;
    if (!WasOpenedOnce()) ShowView();
}

void UnlockWithItemsLootingObject::UnlockExited(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (!IsMainCharacter(other, character)) return;
    HideView();
}

// Creates the view at most once per showing: a further trigger entry while view_ is set returns at
// once. Nothing is shown without a template or without the linked UI layer, and view_ stays empty
// if that layer declines the element.
void UnlockWithItemsLootingObject::ShowView() {
    if (view_) return;
    const Windows::UnlockWithItemsObjectView* viewTemplate = unlockWithItemsObjectViewTemplate.Get();
    if (viewTemplate == nullptr || !WorldMap::WorldPositionLinkedUiElements::IsInstanceExist()) return;
    Engine::Transform* target = viewUiTransform.IsSet() ? viewUiTransform.Get() : transform();
    Windows::UnlockWithItemsObjectView* view = nullptr;
    if (!WorldMap::WorldPositionLinkedUiElements::Instance()->TryAddUiElement(target, viewTemplate, view) ||
        view == nullptr)
        return;
    // Must be set before UpdateView below, which works through view_.
    view_ = view;
    view->Initialize(neededItems, Inventory::StorageType::Player, "");
    view->Show();
    view->OnUnlockButtonClicked.Add(this, &UnlockWithItemsLootingObject::UnlockClicked);
    // Item events report only later changes, so the counters and the button need this first
    // refresh from what the player holds now.
    UpdateView();
}

// Does nothing without a view, so PlayerItemsChanged can call it on every inventory change,
// wherever the player is.
void UnlockWithItemsLootingObject::UpdateView() {
    Windows::UnlockWithItemsObjectView* view = view_.Get();
    if (view == nullptr) return;
    view->UpdateCounters();
    if (view->IsReady())
        view->TryShowUnlockButton();
    else
        view->TryHideUnlockButton();
}

void UnlockWithItemsLootingObject::HideView() {
    Windows::UnlockWithItemsObjectView* view = view_.Get();
    // Cleared before the hide starts: item changes no longer touch the outgoing view, and a player
    // who returns during the hide can be given a new one.
    view_.Reset();
    if (view == nullptr) return;
    view->OnUnlockButtonClicked.Remove(this, &UnlockWithItemsLootingObject::UnlockClicked);
    // The completion may run after the chest is destroyed, so the lambda captures references to
    // the view and the target and not the chest itself.
    const Engine::Ref<Windows::UnlockWithItemsObjectView> hidden(view);
    // The same choice of transform as in ShowView, because the element was added under that
    // target.
    const Engine::Ref<Engine::Transform> target(viewUiTransform.IsSet() ? viewUiTransform.Get() : transform());
    view->Hide([hidden, target] {
        Windows::UnlockWithItemsObjectView* done = hidden.Get();
        if (done == nullptr) return;
        done->Dispose();
        if (WorldMap::WorldPositionLinkedUiElements::IsInstanceExist())
            WorldMap::WorldPositionLinkedUiElements::Instance()->TryRemoveElement(target.Get(), done);
    });
}

void UnlockWithItemsLootingObject::PlayerItemsChanged() { UpdateView(); }

// ---- unlocking

void UnlockWithItemsLootingObject::UnlockClicked() {
    Units::MainCharacter* character = enteredCharacter_.Get();
    auto* interaction =
        character != nullptr ? character->GetUnitComponent<::Behaviour::CharacterInteractionComponent>() : nullptr;
    // The items are checked here as well as by the button, since this method is public and can be
    // called without the view.
    if (interaction == nullptr || !HasNeededItems()) return;
    HideView();
    const Engine::Ref<UnlockWithItemsLootingObject> self(this);
    ::Behaviour::InteractionComponentSequenceInfo info(
        this,
        [self](Units::BaseObject*, bool isCompleted) {
            if (UnlockWithItemsLootingObject* chest = self.Get()) chest->UnlockCompleted(isCompleted);
        },
        nullptr);
    // Set before TrySetup, so that a completion arriving during that call clears it and is not
    // overwritten afterwards.
    interactionComponent = interaction;
    interaction->TrySetup(std::move(info), false);
}

// Ends the paying interaction. The reference is dropped whatever the result, while an interrupted
// one takes no items and leaves the chest locked.
void UnlockWithItemsLootingObject::UnlockCompleted(bool isCompleted) {
    interactionComponent.Reset();
    if (!isCompleted) return;
    // The items may have left the player during the interaction: then the
    // chest stays locked and nothing is taken; the view offers the unlock
    // again when the player comes back with them.
    if (!HasNeededItems()) return;
    // Payment starts only after the whole list has passed the check above; with needs of 2 of one
    // key and 1 of another, two removals are made, for 2 and for 1.
    for (const Inventory::ItemData& item : neededItems)
        PlayerStorageController::TryRemoveItem(item.itemKey, item.itemAmount, "", Inventory::StorageType::Player,
                                               Inventory::RemoveType::Delete);
    // Sent before Unlock, because showing the window there may destroy the chest and its name
    // could not be read afterwards.
    Persistence::AnalyticManager::TrackSpecialLootOpened(gameObject()->name());
    Unlock();
}

// Plays the authored effects, marks the chest opened and shows its loot. The animator trigger and
// the effect are each optional, needing both their flag and a set target. The chest is marked
// before the window appears, so whatever reacts to the window already sees it as opened.
void UnlockWithItemsLootingObject::Unlock() {
    const Engine::Ref<UnlockWithItemsLootingObject> self(this);
    if (shouldUseUnlockAnimator)
        if (Engine::Animator* unlockAnimator = unlockObjectAnimator.Get())
            unlockAnimator->SetTrigger(unlockTriggerName);
    if (shouldUseEffectAfterUnlock && unlockEffect.HasEffect())
        unlockEffect.CreateAndPlayEffect(transform()->position(), transform()->rotation());
    for (::Behaviour::MaterialAnimationSequence& sequence : materialAnimationSequences)
        sequence.StartAnimation(false, false, nullptr);
    MarkOpenedByOwnWay();
    if (Engine::Animator* lid = animator.Get()) lid->SetTrigger(PLAY_KEY);
    ShowWindow();
    // The event is a member of this object, so it must not be raised if showing the window
    // destroyed the chest.
    if (!self) return;
    onUnlockLootOpened_.Raise(*this);
}

// ---- reopening

void UnlockWithItemsLootingObject::OpenEntered(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    // A chest that is still locked ignores this trigger; its first opening goes through the unlock
    // button.
    if (!IsMainCharacter(other, character) || !WasOpenedOnce()) return;
    auto* interaction = character->GetUnitComponent<::Behaviour::CharacterInteractionComponent>();
    if (interaction == nullptr) return;
    const Engine::Ref<UnlockWithItemsLootingObject> self(this);
    ::Behaviour::InteractionComponentSequenceInfo info(
        this,
        [self](Units::BaseObject*, bool isCompleted) {
            if (UnlockWithItemsLootingObject* chest = self.Get()) chest->ReopenCompleted(isCompleted);
        },
        nullptr);
    // Kept apart from interactionComponent, so that leaving the open trigger stops a reopening and
    // not a paying interaction.
    openInteraction_ = interaction;
    interaction->TrySetup(std::move(info), true);
}

void UnlockWithItemsLootingObject::OpenExited(Engine::Collider* other) {
    Units::MainCharacter* character = nullptr;
    if (!IsMainCharacter(other, character)) return;
    StopOpenInteraction();
}

void UnlockWithItemsLootingObject::StopOpenInteraction() {
    ::Behaviour::CharacterInteractionComponent* interaction = openInteraction_.Get();
    // Cleared before Stop, so a callback raised from inside Stop finds the state already reset;
    // the local copy keeps the component reachable for the call.
    openInteraction_.Reset();
    if (interaction != nullptr) interaction->Stop(this);
}

// Repeats only the lid animation and the window. No items are taken, no analytics are sent from
// here and the unlock event is not raised again.
void UnlockWithItemsLootingObject::ReopenCompleted(bool isCompleted) {
    openInteraction_.Reset();
    if (!isCompleted) return;
    if (Engine::Animator* lid = animator.Get()) lid->SetTrigger(PLAY_KEY);
    ShowWindow();
}

}  // namespace LevelObjects
