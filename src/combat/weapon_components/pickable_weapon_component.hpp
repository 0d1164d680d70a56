#pragma once
// PickableWeaponComponent: lets the player take a weapon lying in a level
// by standing still beside it (the interaction of type PickUpWeapon).
//
// A dropped weapon (OnDrop) shows its ground model, takes back its lying
// scale and waits: once the weapon's pick delay (its common pickable
// settings) has passed, the first update in which its rigid body moves
// slower than the settings' pickableVelocity makes it pickable. A pickable
// weapon spawns its pick trigger (the weapon store's default description,
// or colliderInfo when isRewriteDefaultPickCollider) under colliderParent,
// on "OnlyPlayerCollision", a trigger; an unpickable one removes it, stops
// a pick under way and shows the held model. A weapon placed pickable gets its trigger at
// Initialize.
//
// The player character entering the trigger of a pickable weapon sets up
// the pick with its CharacterInteractionComponent (not while enemies are
// near); leaving, or the weapon not being pickable, stops it. A completed
// pick by a unit whose weapon component may pick: the weapon object goes
// off, the unit picks the weapon (rewarded when the pick needed the ad),
// the weapon becomes unpickable, its dropped flag clears, and OnPickUp is
// raised, in that order. A reward weapon (Weapon::IsPickableByReward) asks
// for the rewarded ad until its first successful pick. Other colliders are
// ignored. Nothing is saved.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "behaviour/model/i_interactable.hpp"
#include "combat/model/collider_info.hpp"
#include "combat/weapon_base_component.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/model/play_animation_info.hpp"

namespace Engine {
class Collider;
class Rigidbody;
}  // namespace Engine

namespace FyrnCommon::Colliders {
class TriggerEventsTracker;
}

namespace Behaviour {
class CharacterInteractionComponent;
class InteractedObjectData;
class PickProgress;
}  // namespace Behaviour

namespace Units {
class BaseObject;
}

namespace Combat {

class ColliderSpawner;

class PickableWeaponComponent : public WeaponBaseComponent,
                                public Core::IUpdate,
                                public ::Behaviour::IInteractable,
                                public Engine::DI::IInjectable {
public:
    bool isRewriteDefaultPickCollider = false;
    std::shared_ptr<Colliders::ColliderInfos::ColliderInfo> colliderInfo;
    Engine::Ref<Engine::Transform> colliderParent;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<::Behaviour::PickProgress> progressViewTemplate;
    Engine::Ref<Engine::Transform> uiTransform;
    bool shouldChangeModel = false;
    Engine::Ref<Engine::GameObject> groundModel;
    Engine::Ref<Engine::GameObject> pickedModel;
    float interactionTime = -1;
    bool rewriteScaleInHands = false;
    glm::vec3 inHandsScale{1.0f};
    float pickAnimationDelay = -1;

    // The weapon was picked up.
    Engine::Event<PickableWeaponComponent*> OnPickUp;

    PickableWeaponComponent();
    ~PickableWeaponComponent() override;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(ColliderSpawner* spawner);

    void Initialize(Weapon* weapon) override;
    void Equip(Units::BaseUnit* unit) override;
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }
    ::Behaviour::InteractedObjectData* InteractedObjectData() override;
    ::Behaviour::InteractionType InteractionType() const override { return ::Behaviour::InteractionType::PickUpWeapon; }
    const Core::PlayAnimationInfo& PlayAnimationInfo() const override;
    const FYRNCommon::SoundManager::SoundKey& InteractLoopSoundKey() const override;

    Engine::Transform* SpawnUiTransform() { return uiTransform ? uiTransform.Get() : transform(); }
    Engine::Transform* ColliderParent() const { return colliderParent.Get(); }
    bool WasPickableOnce() const { return wasPickableOnce; }
    bool CanBePicked() const { return canBePicked; }
    bool IsDroppedAndWaiting() const { return isDropped; }
    Engine::Collider* PickTrigger() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(PickableWeaponComponent, (WeaponBaseComponent),
                         (isRewriteDefaultPickCollider, colliderInfo, colliderParent, rigidbody, progressViewTemplate,
                          uiTransform, shouldChangeModel, groundModel, pickedModel, interactionTime,
                          rewriteScaleInHands, inHandsScale, pickAnimationDelay),
                         (), ())

private:
    void Follow();
    void Unfollow();
    void TrySpawnPickTrigger();
    void DeSpawnPickCollider();
    void TriggerEntered(Engine::Collider* trigger, Engine::Collider* other);
    void TriggerExited(Engine::Collider* trigger, Engine::Collider* other);
    void CheckCollision(Engine::Collider* other, bool isOn);
    void StopInteraction();
    void EquipWeapon(Units::BaseObject* unit, bool isComplete, bool isBeReward);
    void SetPickedModelActive(bool isPicked);
    void StopRewardedEffect();
    void CheckDroppedTime(float dt);
    void Weapon_OnDrop();
    void Weapon_OnIsPickableChanged(bool isPickable);

    ColliderSpawner* colliderSpawner = nullptr;
    bool isInjected = false;
    Engine::Ref<FyrnCommon::Colliders::TriggerEventsTracker> tracker;
    Engine::Ref<Engine::Collider> currentPickTrigger;
    bool isDropped = false;
    bool isInitialized = false;
    bool isFollowing = false;
    float currentPickDelay = 0;
    bool canBePicked = false;
    glm::vec3 originalScale{1.0f};
    Engine::Ref<::Behaviour::CharacterInteractionComponent> interactionComponent;
    std::unique_ptr<::Behaviour::InteractedObjectData> interactedObjectData;
    mutable Core::PlayAnimationInfo playAnimationInfo;
    bool wasPickableOnce = false;
    Engine::Subscription drop_;
    Engine::Subscription pickableChanged_;
};

}  // namespace Combat
