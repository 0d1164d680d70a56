/*
 * Lets the player pick a weapon up from the ground and makes a dropped one pickable again. A drop
 * starts a countdown in the update; once the delay is over and the weapon is slow enough it is
 * flagged pickable, and that change spawns a trigger. The player entering the trigger sets up an
 * interaction, whose completion hands the weapon to the unit's weapon component. Drop and pickable
 * events are heard only while the object is enabled, so EquipWeapon, which disables it, tidies up
 * the trigger itself. Many calls run outside handlers that may destroy the object, hence the
 * repeated self checks.
 */
#include "combat/weapon_components/pickable_weapon_component.hpp"

#include <glm/geometric.hpp>

#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/model/interacted_object_data.hpp"
#include "behaviour/model/interaction_component_sequence_info.hpp"
#include "combat/model/pickable_settings.hpp"
#include "combat/model/weapon_common_data.hpp"
#include "combat/physics/collider_spawner.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_items.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/extensions/layers.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/sound/game_sounds_config.hpp"
#include "core/update/update_manager.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/base_object.hpp"
#include "units/main_character.hpp"
#include "units/unit_weapon_component.hpp"

namespace Combat {

namespace {

const PickableSettings& SettingsOf(const Weapon* weapon) {
    // The defaults are static because a reference is returned and has to outlive the call.
    static const PickableSettings defaults;
    const WeaponCommonData* common = weapon != nullptr ? weapon->CommonData() : nullptr;
    return common != nullptr ? common->pickableSettings : defaults;
}

}  // namespace

PickableWeaponComponent::PickableWeaponComponent() = default;

// The update list was given a plain pointer to this object, so it must be taken out before the
// object goes.
PickableWeaponComponent::~PickableWeaponComponent() {
    if (isFollowing) Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void PickableWeaponComponent::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<ColliderSpawner>());
}

void PickableWeaponComponent::Construct(ColliderSpawner* spawner) {
    isInjected = true;
    colliderSpawner = spawner;
}

void PickableWeaponComponent::Awake() {
    if (!isInjected) Core::GameExtensions::InjectSelf(this);
}

void PickableWeaponComponent::Initialize(Weapon* owner) {
    WeaponBaseComponent::Initialize(owner);
    // Taken before Equip can apply the in-hands scale; a later drop restores this value.
    originalScale = transform()->localScale();
    isInitialized = true;
    // An inactive object does not follow the weapon yet; OnEnable does it later, now that
    // isInitialized is set.
    if (!isActiveAndEnabled()) return;
    Follow();
    if (owner != nullptr && owner->IsPickable()) {
        canBePicked = true;
        TrySpawnPickTrigger();
    }
}

void PickableWeaponComponent::OnEnable() {
    if (isInitialized) Follow();
}

void PickableWeaponComponent::OnDisable() { Unfollow(); }

// Assigning the subscriptions replaces earlier ones, so following twice does not handle a drop
// twice.
void PickableWeaponComponent::Follow() {
    Weapon* owner = weapon.Get();
    if (owner == nullptr) return;
    drop_ = owner->OnDrop.Subscribe([this](Weapon*) { Weapon_OnDrop(); });
    pickableChanged_ = owner->OnIsPickableChanged.Subscribe([this](bool value) { Weapon_OnIsPickableChanged(value); });
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    isFollowing = true;
}

void PickableWeaponComponent::Unfollow() {
    drop_.Reset();
    pickableChanged_.Reset();
    if (isFollowing) Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
    isFollowing = false;
}

void PickableWeaponComponent::OnDestroy() {
    Unfollow();
    if (FyrnCommon::Colliders::TriggerEventsTracker* trigger = tracker.Get()) {
        trigger->OnEnter.Remove(this, &PickableWeaponComponent::TriggerEntered);
        trigger->OnExit.Remove(this, &PickableWeaponComponent::TriggerExited);
    }
    StopInteraction();
}

Engine::Collider* PickableWeaponComponent::PickTrigger() const { return currentPickTrigger.Get(); }

void PickableWeaponComponent::TrySpawnPickTrigger() {
    // A tracker in place means the trigger already exists, so repeated pickable events do not
    // stack triggers.
    if (tracker || colliderSpawner == nullptr) return;
    const Colliders::ColliderInfos::ColliderInfo* info = nullptr;
    if (isRewriteDefaultPickCollider) {
        info = colliderInfo.get();
    } else if (const Inventory::WeaponItems* store = Inventory::WeaponItems::Instance()) {
        info = store->defaultPickableWeaponInfo.get();
    }
    Engine::Transform* parent = colliderParent ? colliderParent.Get() : transform();
    FyrnCommon::Colliders::TriggerEventsTracker* made = colliderSpawner->SpawnTrigger(parent, info);
    if (made == nullptr) return;
    tracker = made;
    Engine::Collider* collider = made->Collider();
    currentPickTrigger = collider;
    if (collider != nullptr) {
        collider->gameObject()->SetLayer(Helper::Layers::OnlyPlayerCollisionLayer());
        collider->isTrigger = true;
    }
    made->OnEnter.Add(this, &PickableWeaponComponent::TriggerEntered);
    made->OnExit.Add(this, &PickableWeaponComponent::TriggerExited);
}

// Does nothing without a trigger, so it may be called twice. The collider is kept in a local
// because both references are cleared before the spawner takes it back; after that a new trigger
// can be spawned.
void PickableWeaponComponent::DeSpawnPickCollider() {
    FyrnCommon::Colliders::TriggerEventsTracker* trigger = tracker.Get();
    if (trigger == nullptr) return;
    trigger->OnEnter.Remove(this, &PickableWeaponComponent::TriggerEntered);
    trigger->OnExit.Remove(this, &PickableWeaponComponent::TriggerExited);
    Engine::Collider* collider = currentPickTrigger.Get();
    tracker.Reset();
    currentPickTrigger.Reset();
    if (colliderSpawner != nullptr) colliderSpawner->Despawn(collider);
}

void PickableWeaponComponent::TriggerEntered(Engine::Collider*, Engine::Collider* other) {
    // Entering is not gated by canBePicked: leaving the trigger clears that flag, and a player who
    // comes back must be able to start again. CheckCollision asks the weapon itself whether it is
    // pickable.
    CheckCollision(other, true);
}

void PickableWeaponComponent::TriggerExited(Engine::Collider*, Engine::Collider* other) {
    if (canBePicked) CheckCollision(other, false);
}

// Colliders without a main character on their object are ignored. Leaving the trigger, or a weapon
// that is no longer pickable, ends the interaction.
void PickableWeaponComponent::CheckCollision(Engine::Collider* other, bool isOn) {
    auto* player = other != nullptr ? other->gameObject()->GetComponent<Units::MainCharacter>() : nullptr;
    if (player == nullptr) return;
    Weapon* owner = weapon.Get();
    if (!isOn || owner == nullptr || !owner->IsPickable()) {
        StopInteraction();
        return;
    }
    auto* interaction = player->GetUnitComponent<::Behaviour::CharacterInteractionComponent>();
    if (interaction == nullptr) return;
    canBePicked = true;
    // Read now and carried along by the callback, because completion sets wasPickableOnce, after
    // which InteractedObjectData stops offering the weapon as an ad pick.
    const bool isBeReward = InteractedObjectData()->IsInteractedByAds;
    interactionComponent = interaction;
    const Engine::Ref<PickableWeaponComponent> self(this);
    ::Behaviour::InteractionComponentSequenceInfo request(
        this,
        [self, isBeReward](Units::BaseObject* unit, bool isCompleted) {
            PickableWeaponComponent* pick = self.Get();
            if (pick == nullptr) return;
            // Set even if EquipWeapon then refuses, for example because the hand cannot pick, so
            // the next try asks for no ad.
            if (isCompleted) pick->wasPickableOnce = true;
            pick->EquipWeapon(unit, isCompleted, isBeReward);
        },
        nullptr, progressViewTemplate, false, nullptr);
    interaction->TrySetup(std::move(request), true);
}

void PickableWeaponComponent::StopInteraction() {
    canBePicked = false;
    ::Behaviour::CharacterInteractionComponent* interaction = interactionComponent.Get();
    // Cleared before Stop, so that anything Stop calls back into finds no interaction left to stop
    // again.
    interactionComponent.Reset();
    if (interaction != nullptr) interaction->Stop(this);
}

// An interaction that was broken off also ends up here and leaves the weapon where it is. The hand
// is checked before anything changes, so a refusal has no side effects on the weapon.
void PickableWeaponComponent::EquipWeapon(Units::BaseObject* unit, bool isComplete, bool isBeReward) {
    if (!isComplete || unit == nullptr) return;
    auto* hand = unit->GetUnitComponent<Units::UnitWeaponComponent>();
    if (hand == nullptr || !hand->CanPickWeapon) return;
    Weapon* owner = weapon.Get();
    if (owner == nullptr) return;
    // The interaction is already complete; forgetting it keeps a later pickable change from trying
    // to stop it.
    interactionComponent.Reset();
    const Engine::Ref<PickableWeaponComponent> self(this);
    const Engine::Ref<Weapon> ownerRef(owner);
    // Switching the object off runs OnDisable, which drops the weapon subscriptions before the
    // hand takes over.
    gameObject()->SetActive(false);
    if (!self || !ownerRef) return;
    hand->PickWeapon(owner, isBeReward);
    if (!self || !ownerRef) return;
    if (owner->IsPickable()) owner->SetIsPickable(false);
    if (!self || !ownerRef) return;
    // The object went off before the change could be heard: the trigger
    // goes here.
    if (!owner->IsPickable()) DeSpawnPickCollider();
    owner->SetIsDropped(false);
    if (!self) return;
    // Raised last, when the weapon is in the hand and no longer flagged as dropped or pickable.
    OnPickUp.Raise(this);
}

void PickableWeaponComponent::Equip(Units::BaseUnit* unit) {
    WeaponBaseComponent::Equip(unit);
    SetPickedModelActive(true);
    if (rewriteScaleInHands) transform()->SetLocalScale(inHandsScale);
    StopRewardedEffect();
}

// Either model may be unset; the one that exists is still switched.
void PickableWeaponComponent::SetPickedModelActive(bool isPicked) {
    if (!shouldChangeModel) return;
    if (Engine::GameObject* ground = groundModel.Get()) ground->SetActive(!isPicked);
    if (Engine::GameObject* picked = pickedModel.Get()) picked->SetActive(isPicked);
}

void PickableWeaponComponent::StopRewardedEffect() {
    Weapon* owner = weapon.Get();
    if (UI::EffectHandler* effect = owner != nullptr ? owner->rewardedEffectHandler.Get() : nullptr)
        effect->StopEffect(true);
}

void PickableWeaponComponent::CustomUpdate(float dt) {
    if (isDropped) CheckDroppedTime(dt);
}

void PickableWeaponComponent::CheckDroppedTime(float dt) {
    Weapon* owner = weapon.Get();
    const PickableSettings& settings = SettingsOf(owner);
    // With a delay of 0.5 and frames of 0.2 the timer reads 0.6 after three frames, and the fourth
    // is the first to look at the speed.
    if (currentPickDelay <= settings.pickDelay) {
        currentPickDelay += dt;
        return;
    }
    const Engine::Rigidbody* body = rigidbody.Get();
    // A universal weapon can supply its own body when none is configured here. Without any body
    // the speed counts as 0, so the weapon is taken to be at rest.
    if (body == nullptr)
        if (const auto* universal = dynamic_cast<const UniversalWeapon*>(owner)) body = universal->Rigidbody();
    const float speed = body != nullptr ? glm::length(body->velocity()) : 0.0f;
    if (!(speed < settings.pickableVelocity)) return;
    // Cleared first, so the check ends with this drop. The pickable flag then brings in the
    // trigger through Weapon_OnIsPickableChanged.
    isDropped = false;
    if (owner != nullptr) owner->SetIsPickable(true);
}

void PickableWeaponComponent::Weapon_OnDrop() {
    isDropped = true;
    // The delay starts over with each drop; the weapon is not made pickable here but by
    // CheckDroppedTime.
    currentPickDelay = 0;
    SetPickedModelActive(false);
    if (rewriteScaleInHands) transform()->SetLocalScale(originalScale);
}

void PickableWeaponComponent::Weapon_OnIsPickableChanged(bool isPickable) {
    canBePicked = isPickable;
    if (isPickable) {
        TrySpawnPickTrigger();
        return;
    }
    // A pick under way ends with the trigger: an unpickable weapon is
    // never handed over.
    if (interactionComponent) StopInteraction();
    DeSpawnPickCollider();
    SetPickedModelActive(true);
    StopRewardedEffect();
    if (rewriteScaleInHands) transform()->SetLocalScale(inHandsScale);
}

::Behaviour::InteractedObjectData* PickableWeaponComponent::InteractedObjectData() {
    if (!interactedObjectData)
        interactedObjectData = std::make_unique<::Behaviour::InteractedObjectData>(
            Core::CommonObjectsData::GetInteractableData(::Behaviour::InteractionType::PickUpWeapon),
            SpawnUiTransform(), SpawnUiTransform());
    // A negative interactionTime keeps the pick time that came with the common data.
    if (interactionTime >= 0) interactedObjectData->pickTime = interactionTime;
    const Weapon* owner = weapon.Get();
    // Refreshed at each call although the data object is built once, since the reward state
    // changes after the first completed pick.
    interactedObjectData->SetAdsInteractionData(owner != nullptr && owner->IsPickableByReward() && !wasPickableOnce,
                                                Weapon::REWARDED_WEAPON_ADS_PLACE);
    return interactedObjectData.get();
}

// Refills and returns one shared member, so a later call overwrites what an earlier reference
// shows. A negative pickAnimationDelay means the delay from the weapon's settings.
const Core::PlayAnimationInfo& PickableWeaponComponent::PlayAnimationInfo() const {
    playAnimationInfo.animationType = Units::AnimationType::Interacting;
    playAnimationInfo.delayedAnimationInfo.animationType = Units::AnimationType::PickingWeapon;
    playAnimationInfo.delayedAnimationInfo.delay =
        pickAnimationDelay >= 0 ? pickAnimationDelay : SettingsOf(weapon.Get()).pickAnimationDelay;
    return playAnimationInfo;
}

const FYRNCommon::SoundManager::SoundKey& PickableWeaponComponent::InteractLoopSoundKey() const {
    // Static, so the returned reference stays valid when there is no sound config.
    static const FYRNCommon::SoundManager::SoundKey none;
    const auto* sounds = Core::Sounds::GameSoundsConfig::Instance();
    return sounds != nullptr ? sounds->takeWeaponLoopSound : none;
}

}  // namespace Combat
