#pragma once
// BaseObject: the root of every unit and destructible object. It is the
// model that owns the unit components and the runtime components, and the
// place where the rest of the game meets a unit: its identity, its physical
// handles, its targets, its move request, its kill and respawn paths, its
// world UI holder and its renderers.
//
// The spawn protocol, which every owner of a unit follows:
//   InitializeRuntimeComponents()   disposes the runtime components and
//                                   makes one per configuration
//   Initialize(preset or none)      resets the unit, initialises every unit
//                                   component in priority order
//                                   (Respawn() instead for a pooled unit
//                                   already initialised)
//   UnitSpawned(showUi)             every unit component, then every
//                                   runtime component
// Then any number of Kill and Respawn rounds; Kill tells every unit
// component, then every runtime component, and raises OnUnitKilled last;
// Respawn tells the unit components only. A unit marked self-initialising
// runs the protocol itself (at creation when also marked
// initialise-on-creation, else at its first frame start). The destruction
// of the scene object disposes the runtime components. The root never
// clears IsAlive on a kill: the death component does.
//
// Targets: the aim target (what the unit faces and aims at), the nearest
// unit to attack (the aim target once the nearest-unit finder reports it as
// attackable) and a forced unit to attack, which overrides the latter.
// UnitToAttack is the forced one when set, else the nearest one; TargetUnit
// is UnitToAttack when set, else the aim target. Targets compare with the
// engine's object equality: a destroyed unit counts as none.
//
// The world UI holder (unit_ui.hpp) and the weapon (i_weapon.hpp) are
// units' own declarations; the nearest-unit finder is the unit behaviour's
// FindNearestUnitComponent, which EnableReacting blocks and unblocks.
//
// Rules worth knowing:
// - TargetHintPoint with a position provider and no authored hint point
//   moves a child point made on first use, never the unit's own transform
//   (moving that would teleport the unit).
// - A unit with a target but no weapon walks with a walk radius of 0.
// - A damage-block component that is no damage blocker gives no blocker
//   and one error naming the unit's template.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/extensions/direction_extensions.hpp"
#include "core/object_model/model.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/renderer.hpp"
#include "units/model/damageable_info.hpp"
#include "units/model/drop_weapon_type.hpp"
#include "units/model/i_overridable_component.hpp"
#include "units/model/i_unit.hpp"
#include "units/model/i_unit_runtime_component.hpp"
#include "units/model/vocabulary/unit_type.hpp"
#include "units/unit_component.hpp"
#include "units/unit_model.hpp"
#include "units/unit_ui.hpp"

namespace Units {

class AnimationUnitComponent;
class CameraTargetUnitComponent;
class IAttackComponent;
class IDamageBlocker;
class IWeapon;
class Preset;
class UnitWeaponComponent;

using Direction = Helper::Direction;

class BaseObject : public ObjectModel::Model<BaseObject, UnitComponent<BaseObject>>, public IUnit {
    using ModelBase = ObjectModel::Model<BaseObject, UnitComponent<BaseObject>>;

public:
    using RuntimeComponentConfigs = std::vector<std::shared_ptr<IUnitRuntimeComponentConfig>>;

    // Settings of the unit's template.
    std::string oldUnitKey;
    std::string unitKey;
    std::string unitName;
    std::string unitNamePlural;
    Engine::Ref<UnitModel> unitModel;
    Engine::Ref<Engine::Transform> uiTransform;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::Transform> targetHintPoint;
    UnitType unitType = UnitType::None;
    bool isNeutral = false;
    glm::vec3 centerPositionOffset{0.0f};
    bool isSelfInitialize = false;
    bool isInitializeOnAwake = false;
    bool canReceiveShotsOnDefault = true;
    int priorityForEnemies = 0;
    bool isMoveToContactPoint = false;
    Engine::Ref<ObjectModel::BaseComponent> damageBlockComponentIfClothesEnabled;
    // The runtime component configurations; absent by default. Content names
    // each by its registered record type ({"type", "fields"}); a copied unit
    // holds copies of its template's, so overriding one unit leaves the
    // others alone.
    std::optional<RuntimeComponentConfigs> unitRuntimeComponentsConfigs;

    // Events, raised only when they have subscribers.
    Engine::Event<BaseObject*, BaseObject*> OnUnitKilled;  // (killed unit, killer or none)
    // Raised first when the unit's object is being destroyed, so that
    // whoever keeps state per unit drops it before the unit goes.
    Engine::Event<BaseObject*> OnUnitDestroyed;
    Engine::Event<Engine::Renderer*, bool> OnRendererChanged;
    Engine::Event<> OnRespawn;
    Engine::Event<bool> OnAnyEnemyNear;
    Engine::Event<bool, bool> OnNewTargetEnemy;  // (has target, is attack target)
    Engine::Event<> OnNearestUnitToAttackChanged;
    Engine::Event<> OnShowObjectUi;
    Engine::Event<int> OnPriorityChanged;  // nothing raises it
    Engine::Event<BaseObject*> OnAfterInitialization;
    Engine::Event<> OnWeaponDurabilityChanged;

    // Run-time state with plain access.
    bool IsAlive = true;
    bool CanReceiveShot = true;
    bool CanFireToNearestUnit = false;
    bool IsInitialized = false;
    bool IsSomeClothCrashed = false;
    bool CanMove = true;
    bool CanAttack = true;

protected:
    // Beside the flags above: an attack's step reads them together.
    bool isAnyUnitInTarget = false;

public:
    // A unit's turning measure (BaseUnit, which alone writes it): held here,
    // in the same 16 bytes as the flags above, as an attack's step reads it
    // with them, so that the step reads one line of its shooter.
    float RotationDotProduct = 1;
    DropWeaponType dropWeaponType = DropWeaponType::Drop;
    float DamageMultiplier = 1;
    glm::vec3 SpawnPosition{0.0f};
    DamageableInfo KillDamageableInfo;
    // Optional provider of the hint point's position; cleared at each
    // initialisation.
    std::function<glm::vec3()> GetTargetHintPointPosition;

    ~BaseObject() override;

    // Virtual operations, in slot order.
    void Awake() override;
    void OnValidate() override;
    // The object's own transform, which lives as long as the object's
    // components do (it goes last). Final, so that calls through a unit
    // need no virtual call.
    Engine::Transform* Transform() const final { return ownTransform != nullptr ? ownTransform : transform(); }
    const std::vector<std::unique_ptr<IUnitRuntimeComponent>>& RuntimeComponents() const override {
        return runtimeUnitComponents;
    }
    virtual const glm::vec3& LookDirection() const { return lookDirection; }
    virtual void SetLookDirection(const glm::vec3& value) { lookDirection = value; }
    virtual BaseObject* UnitToAttack() const { return unitToAttack.Get(); }
    virtual BaseObject* NearestUnitToAim() const { return nearestUnitToAim.Get(); }
    virtual std::string KeyForAnalytic() const { return unitKey; }
    virtual void InitializeRuntimeComponents();
    virtual void Kill(const std::string& killerName, BaseObject* killer, const DamageableInfo& lastAttackInfo);
    // Without a target (as at a patrol's or a routine's every step) the
    // request stands as it is. Inline, so that a caller whose unit is most
    // likely of this class takes that case in place.
    virtual bool TrySetTargetMoveDirection(const glm::vec3& direction) {
        if (!targetUnit.IsSet()) [[likely]] {
            targetMoveDirection = direction;
            return true;
        }
        return TrySetTargetMoveDirectionNearTarget(direction);
    }
    virtual void SetIsStunned(bool value) { isStunned = value; }
    virtual void Respawn();
    virtual void SetNearestUnit(BaseObject* unit, bool canAttack);
    virtual void Initialize(Preset* enemyPreset = nullptr);
    virtual void UnitSpawned(bool shouldShowCharacterUi);
    virtual void OnUnitToAttackChanged(BaseObject* unit) { (void)unit; }
    virtual void OnUnitToAimChanged(BaseObject* unit) { (void)unit; }
    virtual void OnAllNearUnitsExit() { currentDirection = Direction::Forward; }

    void Start() override;
    void OnDestroy() override;

    // Lifecycle.
    // Not alive, and no move request (the death component calls it).
    void StopMovement();
    // The collider off; the rigidbody's constraints cleared, and its
    // gravity off with its downward speed dropped: without its collider
    // nothing holds the body on the floor, and a dead body stays on the
    // floor it died on. Respawn gives the body back its authored gravity.
    void DisableCollider();
    // The model's scene object off.
    void UnitHidden();
    void EnableRagdoll(const glm::vec3& deathForce);
    void DisableRagdoll();

    // Runtime components.
    template <class T>
    T* GetUnitRuntimeComponent() const {
        return IUnit::GetUnitRuntimeComponent<T>();
    }
    void TryOverrideRuntimeComponentConfigs(const std::vector<std::shared_ptr<IOverridingData>>& overridingData);
    // Disposes every runtime component; the list keeps them.
    void ClearRuntimeComponents();

    // Targets.
    BaseObject* ForceUnitToAttack() const { return forceUnitToAttack.Get(); }
    void SetForceUnitToAttack(BaseObject* unit);
    BaseObject* NearestUnitToAttack() const { return nearestUnitToAttack.Get(); }
    BaseObject* TargetUnit() const { return targetUnit.Get(); }
    bool IsAnyUnitInTarget() const { return isAnyUnitInTarget; }
    void EnableReacting(bool isEnableReacting);
    int PriorityForEnemies() const { return priorityForEnemies; }
    bool IsNeutral() const { return isNeutral; }

    // Movement and physics.
    const glm::vec3& TargetMoveDirection() const { return targetMoveDirection; }
    void SetTargetMoveDirection(const glm::vec3& value) { targetMoveDirection = value; }
    bool IsStanding() const;
    Direction CurrentDirection() const { return currentDirection; }
    bool IsStunned() const { return isStunned; }
    // The rigidbody's position, else the transform's; setting it moves the
    // rigidbody through the physics move, else the transform.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::vec3 TransformPosition() const { return Transform()->position(); }
    // Moves the unit; with shouldFocusCameraImmediate the camera target is
    // shifted by the same horizontal step, so the camera does not glide.
    void SetPosition(const glm::vec3& position, bool shouldFocusCameraImmediate);
    glm::vec3 GetCenterPosition() const { return TransformPosition() + centerPositionOffset; }
    void AddForce(const glm::vec3& force);
    // Locking adds the blocker; unlocking removes it, or every blocker
    // when forced.
    void LockRotation(bool isLocked, const void* blocker, bool isForced = false);
    bool IsLockRotation() const { return !rotationBlockers.empty(); }
    Engine::Rigidbody* MainRigidbody() const { return rigidbody.Get(); }
    Engine::Collider* MainCollider() const { return collider.Get(); }
    std::vector<Engine::Collider*> GetCollidersToIgnore() const { return {collider.Get()}; }

    // Weapon shortcuts (none without a weapon component).
    IWeapon* CurrentWeapon() const;
    IWeapon* StartWeapon() const;
    IAttackComponent* AttackComponent() const;
    void ForceStopAttack();
    void ChangeWeaponDurability() { OnWeaponDurabilityChanged.Raise(); }
    DropWeaponType GetDropWeaponType() const { return dropWeaponType; }
    UnitWeaponComponent* GetUnitWeaponComponent() const { return unitWeaponComponent.Get(); }
    AnimationUnitComponent* GetAnimationUnitComponent() const { return animationUnitComponent.Get(); }

    // Presentation.
    UnitModel* GetUnitModel() const { return unitModel.Get(); }
    Engine::GameObject* Model() const;
    Engine::Transform* PelvisTransform() const;
    // The world UI holder: taken from the pool on first use while the unit
    // is alive and has a UI anchor; none otherwise.
    IUnitUi* UnitObjectUi();
    void EnableCharacterUi(bool isEnabled);
    void ShowObjectUi() { OnShowObjectUi.Raise(); }
    const std::vector<Engine::Ref<Engine::Renderer>>& AllCharacterRenderers() const { return allCharacterRenderers; }
    void AddCharacterRenderer(Engine::Renderer* renderer);
    void RemoveCharacterRenderer(Engine::Renderer* renderer);
    // The hint point; with a position provider it is first moved there.
    Engine::Transform* TargetHintPoint();
    void SetTargetHintPoint(Engine::Transform* point) { targetHintPoint = point; }

    // Identity and state.
    const std::string& UnitKey() const { return unitKey; }
    const std::string& OldUnitKey() const { return oldUnitKey; }
    const std::string& UnitName() const { return unitName; }
    const std::string& UnitNamePlural() const { return unitNamePlural; }
    UnitType GetUnitType() const { return unitType; }
    void SetUnitType(UnitType value) { unitType = value; }
    IDamageBlocker* DamageBlocker() const override;
    bool IsMoveToContactPoint() const { return isMoveToContactPoint; }

    BOOST_DESCRIBE_CLASS(BaseObject, (ModelBase),
                         (oldUnitKey, unitKey, unitName, unitNamePlural, unitRuntimeComponentsConfigs, unitModel,
                          uiTransform, rigidbody, collider, targetHintPoint, unitType, isNeutral, centerPositionOffset,
                          isSelfInitialize, isInitializeOnAwake, canReceiveShotsOnDefault, priorityForEnemies,
                          isMoveToContactPoint, damageBlockComponentIfClothesEnabled),
                         (), ())

protected:
    BaseObject() = default;

    // The unit components in order, skipping destroyed ones; stops when the
    // unit itself is destroyed during a call.
    template <class F>
    void ForEachComponent(F&& call);
    void RunSpawnProtocol();
    void DisposeRuntimeComponents();

    void SetUnitToAttack(BaseObject* unit);
    void SetNearestUnitToAim(BaseObject* unit);
    void SetNearestUnitToAttack(BaseObject* unit);
    void SetIsAnyUnitInTarget(bool value);
    void UpdateUnitToAttack();
    void UpdateTargetUnit();
    void UpdateIsAnyUnitInTarget();
    void OnForceUnitKilled(BaseObject* killed, BaseObject* killer);
    // TrySetTargetMoveDirection with a target set.
    bool TrySetTargetMoveDirectionNearTarget(const glm::vec3& direction);

    std::vector<std::unique_ptr<IUnitRuntimeComponent>> runtimeUnitComponents;
    // What a moving unit's every step reads (its own transform, its move
    // request, its targets), side by side on one cache line (the member
    // starts one, which makes the object line-aligned); the own transform
    // is a plain pointer (see Transform()), so that no life record is read
    // for it.
    alignas(64) Engine::Transform* ownTransform = nullptr;  // set at Awake and at initialisation
    glm::vec3 targetMoveDirection{0.0f};
    Engine::Ref<BaseObject> targetUnit;
    Engine::Ref<BaseObject> nearestUnitToAim;
    bool isStunned = false;
    Direction currentDirection = Direction::None;
    Engine::RigidbodyConstraints startConstraints = Engine::RigidbodyConstraints::None;
    bool startUsesGravity = true;
    glm::vec3 previousPosition{0.0f};
    glm::vec3 forwardToCheckRotation{0.0f, 0.0f, 1.0f};
    Engine::Ref<IUnitUi> unitObjectUi;
    Engine::Ref<BaseObject> unitToAttack;
    Engine::Ref<BaseObject> nearestUnitToAttack;
    Engine::Ref<BaseObject> forceUnitToAttack;
    Engine::Ref<UnitWeaponComponent> unitWeaponComponent;
    std::unordered_set<const void*> rotationBlockers;
    bool isUiEnabled = true;
    Engine::Ref<AnimationUnitComponent> animationUnitComponent;
    std::vector<Engine::Ref<Engine::Renderer>> allCharacterRenderers;
    glm::vec3 lookDirection{0.0f};

    // This unit's identity as a blocker of reacting.
    const void* BlockReactingId() const { return &blockReactingId_; }

private:
    char blockReactingId_ = 0;
    Engine::Ref<Engine::Transform> createdHintPoint_;
    bool reportedBadBlocker_ = false;
    // DamageBlocker's cast of the damage-block component, kept while the
    // field holds the same object (the Ref keeps its life record, so no
    // other object can take its identity).
    mutable Engine::Ref<ObjectModel::BaseComponent> blockerSource_;
    mutable IDamageBlocker* blocker_ = nullptr;
};

template <class F>
void BaseObject::ForEachComponent(F&& call) {
    Engine::Ref<BaseObject> self(this);
    for (const auto& component : UnitComponents()) {
        if (!self) return;
        if (UnitComponent<BaseObject>* c = component.Get()) call(*c);
    }
}

}  // namespace Units
