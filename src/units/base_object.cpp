/*
 * Carries a unit from spawn through death to respawn, and decides which other unit it attacks,
 * aims at and faces. RunSpawnProtocol creates the runtime components, then calls Initialize and
 * UnitSpawned; Kill and Respawn go through the unit's components before the listeners hear of
 * them. A forced target wins over the nearest one to attack, and the result wins over the aimed
 * one; the setters pass a change down this chain and raise the events. Component calls can destroy
 * the unit, so several methods hold a reference to it and stop once that reads empty.
 */
#include "units/base_object.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "behaviour/find_nearest_unit_component.hpp"
#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/model/common_objects_data.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/mathf.hpp"
#include "units/animation_unit_component.hpp"
#include "units/camera_target_unit_component.hpp"
#include "units/model/i_damage_blocker.hpp"
#include "units/model/i_weapon.hpp"
#include "units/unit_weapon_component.hpp"

namespace Units {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

BaseObject::~BaseObject() = default;

namespace {
// The listeners of a unit's kill and destruction come and go in the middle
// of a fight (the zones it stands in, the units that attack it, the level's
// handlers): their lists are made with room for the most a busy level
// gives them. The player is attacked by a horde, one listener per attacker.
constexpr int kKillListeners = 8;
constexpr int kPlayerKillListeners = 128;
constexpr int kDestroyListeners = 4;

}  // namespace

void BaseObject::Awake() {
    ModelBase::Awake();
    OnUnitKilled.Reserve(unitType == UnitType::Player ? kPlayerKillListeners : kKillListeners);
    OnUnitDestroyed.Reserve(kDestroyListeners);
    ownTransform = transform();
    if (targetHintPoint && unitModel && unitModel->pelvisTransform)
        targetHintPoint->SetParent(unitModel->pelvisTransform.Get());
    // A component is assigned, yet DamageBlocker() gives null: its cast to IDamageBlocker failed.
    // The flag keeps the error to one report per object.
    if (damageBlockComponentIfClothesEnabled && DamageBlocker() == nullptr && !reportedBadBlocker_) {
        reportedBadBlocker_ = true;
        CustomDebug::LogError("BaseObject: the damage-block component of " + gameObject()->name() + " (" + unitKey +
                              ") is no damage blocker; the unit has no blocker");
    }
    if (isSelfInitialize && isInitializeOnAwake) RunSpawnProtocol();
}

void BaseObject::OnValidate() { ModelBase::OnValidate(); }

void BaseObject::Start() {
    // Takes the case Awake left out, so a self-initializing unit runs the protocol in one of the
    // two, not both.
    if (isSelfInitialize && !isInitializeOnAwake) RunSpawnProtocol();
    previousPosition = TransformPosition();
}

// The runtime components come first because UnitSpawned walks their list. There is no preset here,
// so Initialize gets null.
void BaseObject::RunSpawnProtocol() {
    InitializeRuntimeComponents();
    Initialize(nullptr);
    UnitSpawned(true);
}

void BaseObject::OnDestroy() {
    // Raised before anything is torn down, so listeners still find the runtime components and the
    // forced target in place.
    OnUnitDestroyed.Raise(this);
    DisposeRuntimeComponents();
    // Unsubscribes by hand: SetForceUnitToAttack(nullptr) would also choose a new target and raise
    // target events on a unit that is going away.
    if (forceUnitToAttack) forceUnitToAttack->OnUnitKilled.Remove(this, &BaseObject::OnForceUnitKilled);
    forceUnitToAttack.Reset();
    if (createdHintPoint_) Engine::Destroy(createdHintPoint_->gameObject());
}

// Entries stay in the list after this, so a component can be disposed again, for example by
// ClearRuntimeComponents and then OnDestroy. Its Dispose must accept repeated calls.
void BaseObject::DisposeRuntimeComponents() {
    for (const auto& component : runtimeUnitComponents)
        if (component) component->Dispose();
}

void BaseObject::InitializeRuntimeComponents() {
    if (!unitRuntimeComponentsConfigs) return;
    // Components of an earlier run are disposed before the list drops and destroys them.
    DisposeRuntimeComponents();
    runtimeUnitComponents.clear();
    // A copy, so that a configuration list changed during the loop cannot
    // invalidate it.
    RuntimeComponentConfigs configs = *unitRuntimeComponentsConfigs;
    for (const auto& config : configs) {
        if (!config) continue;
        std::unique_ptr<IUnitRuntimeComponent> component = config->CreateComponent();
        if (!component) continue;
        // Initialized before it joins the list, so code that walks the list does not meet a
        // component that is not ready.
        component->Initialize(this);
        runtimeUnitComponents.push_back(std::move(component));
    }
}

void BaseObject::Initialize(Preset* enemyPreset) {
    (void)enemyPreset;
    SetForceUnitToAttack(nullptr);
    IsAlive = true;
    SetIsAnyUnitInTarget(false);
    if (rigidbody) {
        // Records the body as it is now, so its live settings must be in place when Initialize
        // runs. Respawn puts them back after DisableCollider has changed them.
        startConstraints = rigidbody->constraints;
        startUsesGravity = rigidbody->useGravity;
    }
    CanReceiveShot = canReceiveShotsOnDefault;
    if (ownTransform == nullptr) ownTransform = transform();
    SpawnPosition = TransformPosition();
    GetTargetHintPointPosition = nullptr;
    Engine::Ref<BaseObject> self(this);
    InitializeComponents();
    if (!self) return;
    // Looked up once the components are initialized. Until then the weapon shortcuts return null
    // and ForceStopAttack does nothing.
    unitWeaponComponent = GetUnitComponent<UnitWeaponComponent>();
    animationUnitComponent = GetUnitComponent<AnimationUnitComponent>();
    IsInitialized = true;
    OnAfterInitialization.Raise(this);
}

void BaseObject::UnitSpawned(bool shouldShowCharacterUi) {
    Engine::Ref<BaseObject> self(this);
    EnableCharacterUi(shouldShowCharacterUi);
    ForEachComponent([](UnitComponent<BaseObject>& c) { c.UnitSpawned(); });
    if (!self) return;
    KillDamageableInfo = DamageableInfo();
    // The list starts over from the model's mesh renderer before the runtime components get their
    // turn, so renderers they add stay listed.
    allCharacterRenderers.clear();
    if (unitModel && unitModel->meshRenderer) AddCharacterRenderer(unitModel->meshRenderer.Get());
    // Goes by index and tests size and self again on every round, since a component may change the
    // list or destroy the unit.
    for (std::size_t i = 0; i < runtimeUnitComponents.size() && self; ++i)
        if (runtimeUnitComponents[i]) runtimeUnitComponents[i]->UnitSpawned();
}

void BaseObject::Kill(const std::string& killerName, BaseObject* killer, const DamageableInfo& lastAttackInfo) {
    Engine::Ref<BaseObject> self(this);
    // A component may destroy the killer during the calls below; listeners then get null instead
    // of a dangling pointer.
    Engine::Ref<BaseObject> killerRef(killer);
    // The record as given, kept before any component may change its source.
    DamageableInfo info = lastAttackInfo;
    SetForceUnitToAttack(nullptr);
    EnableReacting(true);
    ForEachComponent([&](UnitComponent<BaseObject>& c) { c.Kill(killerName, info); });
    if (!self) return;
    for (std::size_t i = 0; i < runtimeUnitComponents.size() && self; ++i)
        if (runtimeUnitComponents[i]) runtimeUnitComponents[i]->Kill();
    if (!self) return;
    // Stored just before the event, so its listeners can read the final blow from the unit; the
    // components received it as an argument.
    KillDamageableInfo = info;
    OnUnitKilled.Raise(this, killerRef.Get());
    if (!self || !unitObjectUi) return;
    Engine::Ref<IUnitUi> ui = unitObjectUi;
    // Detached before its elements are destroyed, so UnitObjectUi() can make a new one meanwhile.
    // The callback holds its own reference and despawns the old UI, never the new one.
    unitObjectUi.Reset();
    ui->DestroyAllElements([ui] {
        if (ui) Engine::ObjectPool::Despawn(ui->gameObject());
    });
}

void BaseObject::Respawn() {
    Engine::Tweens::KillTarget(this);
    SetNearestUnitToAim(nullptr);
    SetNearestUnitToAttack(nullptr);
    SetForceUnitToAttack(nullptr);
    // The setters above return early when their value is already null and then pass nothing on, so
    // a target that was set directly has to be cleared here.
    SetUnitToAttack(nullptr);
    SetIsAnyUnitInTarget(false);
    SetIsStunned(false);
    // Forced, so it clears the blockers of all holders, including those that never got to unlock.
    LockRotation(false, nullptr, true);
    CanMove = true;
    SpawnPosition = TransformPosition();
    if (rigidbody) {
        rigidbody->constraints = startConstraints;
        rigidbody->useGravity = startUsesGravity;
    }
    if (unitModel) unitModel->transform()->SetLocalPosition(glm::vec3(0.0f));
    if (collider) collider->SetEnabled(true);
    if (unitModel) unitModel->gameObject()->SetActive(true);
    // Set before the components respawn, so they see a living unit and UnitObjectUi() can create
    // its UI again.
    IsAlive = true;
    Engine::Ref<BaseObject> self(this);
    ForEachComponent([](UnitComponent<BaseObject>& c) { c.Respawn(); });
    if (self) OnRespawn.Raise();
}

void BaseObject::StopMovement() {
    // Beyond ending movement, this marks the unit as dead: a character's physics step stops
    // turning and pushing it, and UnitObjectUi() creates no new UI.
    IsAlive = false;
    targetMoveDirection = glm::vec3(0.0f);
}

void BaseObject::DisableCollider() {
    if (collider) collider->SetEnabled(false);
    if (rigidbody) {
        rigidbody->constraints = Engine::RigidbodyConstraints::None;
        // Without its collider nothing holds the body up: it stops falling.
        if (rigidbody->useGravity) {
            rigidbody->useGravity = false;
            glm::vec3 velocity = rigidbody->velocity();
            // Removes only the falling part: a vertical speed of -3 becomes 0, while 2 stays 2.
            velocity.y = std::max(velocity.y, 0.0f);
            rigidbody->SetVelocity(velocity);
        }
    }
}

void BaseObject::UnitHidden() {
    if (unitModel) unitModel->gameObject()->SetActive(false);
}

void BaseObject::EnableRagdoll(const glm::vec3& deathForce) {
    if (!unitModel || !unitModel->ragdoll) return;
    unitModel->ragdoll->EnableRagdoll();
    unitModel->ragdoll->AddForce(deathForce);
}

void BaseObject::DisableRagdoll() {
    if (unitModel && unitModel->ragdoll) unitModel->ragdoll->DisableRagdoll();
}

void BaseObject::TryOverrideRuntimeComponentConfigs(
    const std::vector<std::shared_ptr<IOverridingData>>& overridingData) {
    if (!unitRuntimeComponentsConfigs) return;
    for (const auto& config : *unitRuntimeComponentsConfigs) {
        auto* overridable = dynamic_cast<IOverridableComponent*>(config.get());
        if (overridable == nullptr) continue;
        for (const auto& data : overridingData) {
            if (!data) continue;
            const IOverridingData& record = *data;
            // Compares the record's dynamic type exactly, so one derived from the expected type
            // does not match. The data goes to the configuration, not to components already
            // created.
            if (std::type_index(typeid(record)) == overridable->OverridingDataType())
                overridable->TryApplyOverridingData(data.get());
        }
    }
}

void BaseObject::ClearRuntimeComponents() { DisposeRuntimeComponents(); }

// Targets.

void BaseObject::SetUnitToAttack(BaseObject* unit) {
    if (unitToAttack == unit) return;
    unitToAttack = unit;
    // The target is updated before the hook and the event, so both see the new TargetUnit(). The
    // event's second argument is true for a target to attack and false for one to aim at.
    UpdateTargetUnit();
    OnUnitToAttackChanged(unit);
    UpdateIsAnyUnitInTarget();
    OnNewTargetEnemy.Raise(unit != nullptr, true);
}

void BaseObject::SetNearestUnitToAim(BaseObject* unit) {
    // Unlike the other target setters this has no early return, so repeating the same unit calls
    // the hook and raises the event again. The in-target flag is left for the caller to refresh.
    nearestUnitToAim = unit;
    UpdateTargetUnit();
    OnUnitToAimChanged(unit);
    OnNewTargetEnemy.Raise(unit != nullptr, false);
}

void BaseObject::SetNearestUnitToAttack(BaseObject* unit) {
    if (nearestUnitToAttack == unit) return;
    nearestUnitToAttack = unit;
    UpdateUnitToAttack();
    OnNearestUnitToAttackChanged.Raise();
}

void BaseObject::SetForceUnitToAttack(BaseObject* unit) {
    if (forceUnitToAttack == unit) return;
    // The kill listener moves along with the forced target, so one unit at a time is listened to.
    // With A forced and B nearest, the unit attacks A and returns to B when A is killed.
    if (forceUnitToAttack) forceUnitToAttack->OnUnitKilled.Remove(this, &BaseObject::OnForceUnitKilled);
    forceUnitToAttack = unit;
    if (forceUnitToAttack) forceUnitToAttack->OnUnitKilled.Add(this, &BaseObject::OnForceUnitKilled);
    UpdateUnitToAttack();
}

void BaseObject::OnForceUnitKilled(BaseObject* killed, BaseObject* killer) {
    (void)killer;
    // Runs while the killed unit raises its own kill event, so both branches remove a listener
    // from a list in use.
    if (forceUnitToAttack == killed)
        SetForceUnitToAttack(nullptr);
    else if (killed != nullptr)
        killed->OnUnitKilled.Remove(this, &BaseObject::OnForceUnitKilled);
}

void BaseObject::UpdateUnitToAttack() {
    SetUnitToAttack(forceUnitToAttack ? forceUnitToAttack.Get() : nearestUnitToAttack.Get());
}

void BaseObject::UpdateTargetUnit() { targetUnit = unitToAttack ? unitToAttack : nearestUnitToAim; }

void BaseObject::UpdateIsAnyUnitInTarget() {
    SetIsAnyUnitInTarget(static_cast<bool>(nearestUnitToAim) || static_cast<bool>(unitToAttack));
}

void BaseObject::SetIsAnyUnitInTarget(bool value) {
    // Listeners get the new value as the argument; the stored flag still holds the old one until
    // the next line.
    if (value != isAnyUnitInTarget) OnAnyEnemyNear.Raise(value);
    isAnyUnitInTarget = value;
    // Called for every false, even when nothing changed, so overrides must bear repeated calls.
    if (!isAnyUnitInTarget) OnAllNearUnitsExit();
}

void BaseObject::SetNearestUnit(BaseObject* unit, bool canAttack) {
    if (canAttack) {
        // A unit can be attacked only once it is the aimed one, so the aim has to be reported
        // first. With A aimed, (A, true) makes A the nearest to attack; (B, true) then clears that
        // and leaves the aim on A.
        if (nearestUnitToAim != unit) {
            if (!nearestUnitToAttack) return;
            SetNearestUnitToAttack(nullptr);
        } else {
            SetNearestUnitToAttack(unit);
        }
    } else {
        // No unit is left even to aim at, so the fire delay starts afresh for the next one.
        if (unit == nullptr)
            if (IAttackComponent* attack = AttackComponent()) attack->ResetFireDelay();
        SetNearestUnitToAim(unit);
    }
    UpdateIsAnyUnitInTarget();
}

void BaseObject::EnableReacting(bool isEnableReacting) {
    // Finder and animation are blocked under the same id, so unblocking lifts this method's block
    // and leaves those made under other ids.
    if (auto* finder = GetUnitComponent<::Behaviour::FindNearestUnitComponent>()) {
        if (isEnableReacting)
            finder->UnblockActivators(BlockReactingId());
        else
            finder->BlockActivators(BlockReactingId());
    }
    if (animationUnitComponent) {
        if (isEnableReacting)
            animationUnitComponent->UnblockFightState(BlockReactingId());
        else
            animationUnitComponent->BlockFightState(BlockReactingId());
    }
}

// Movement and physics.

bool BaseObject::TrySetTargetMoveDirectionNearTarget(const glm::vec3& direction) {
    bool canMove = true;
    if (BaseObject* target = TargetUnit()) {
        // While the unit attacks its nearest target it stands still. Toward a forced or merely
        // aimed one it walks until within the weapon's walk radius: with radius 2 it moves at
        // distance 5, and at 1.5 the request becomes zero and the result false.
        bool isNaturalTarget = unitToAttack && unitToAttack == nearestUnitToAttack;
        IWeapon* weapon = CurrentWeapon();
        float walkRadius = weapon != nullptr ? weapon->WalkRadius() : 0.0f;
        canMove = !isNaturalTarget && glm::distance(TransformPosition(), target->TransformPosition()) > walkRadius;
    }
    targetMoveDirection = canMove ? direction : glm::vec3(0.0f);
    return canMove;
}

bool BaseObject::IsStanding() const {
    return Engine::Mathf::Approximately(glm::dot(targetMoveDirection, targetMoveDirection), 0.0f);
}

glm::vec3 BaseObject::Position() const { return rigidbody ? rigidbody->position() : TransformPosition(); }

void BaseObject::SetPosition(const glm::vec3& position) {
    if (rigidbody)
        rigidbody->MovePosition(position);
    else
        Transform()->SetPosition(position);
}

void BaseObject::SetPosition(const glm::vec3& position, bool shouldFocusCameraImmediate) {
    // Read before the move, because the camera shift is the difference on the ground plane: from x
    // 1, z 1 to x 4, z 1 it is (3, 0).
    glm::vec3 old = Position();
    SetPosition(position);
    if (!shouldFocusCameraImmediate) return;
    if (auto* camera = GetUnitComponent<CameraTargetUnitComponent>())
        camera->ShiftCamera(glm::vec2(position.x - old.x, position.z - old.z));
}

void BaseObject::AddForce(const glm::vec3& force) {
    if (rigidbody) rigidbody->AddForce(force);
}

// Each blocker counts once however often it locks, and rotation stays locked until the last one is
// gone. The pointer serves only as a key here and is never followed.
void BaseObject::LockRotation(bool isLocked, const void* blocker, bool isForced) {
    if (isLocked)
        rotationBlockers.insert(blocker);
    else if (isForced)
        rotationBlockers.clear();
    else
        rotationBlockers.erase(blocker);
}

// Weapon shortcuts.

IWeapon* BaseObject::CurrentWeapon() const {
    return unitWeaponComponent ? unitWeaponComponent->CurrentWeapon() : nullptr;
}

IWeapon* BaseObject::StartWeapon() const { return unitWeaponComponent ? unitWeaponComponent->StartWeapon() : nullptr; }

IAttackComponent* BaseObject::AttackComponent() const {
    return unitWeaponComponent ? unitWeaponComponent->AttackComponent() : nullptr;
}

void BaseObject::ForceStopAttack() {
    if (animationUnitComponent) animationUnitComponent->StopAttack();
}

// Presentation.

Engine::GameObject* BaseObject::Model() const { return unitModel ? unitModel->gameObject() : nullptr; }

Engine::Transform* BaseObject::PelvisTransform() const {
    return unitModel ? unitModel->pelvisTransform.Get() : nullptr;
}

IUnitUi* BaseObject::UnitObjectUi() {
    // Created on first request, and again on the first request after Kill has let the old one go.
    if (IsAlive && !unitObjectUi && uiTransform) {
        if (const auto holder = Core::CommonObjectsData::UnitObjectUiTemplate())
            unitObjectUi = Engine::ObjectPool::Spawn(holder.Get(), uiTransform.Get());
        // Applies the visibility asked for earlier, perhaps before there was a UI to receive it.
        EnableCharacterUi(isUiEnabled);
    }
    return unitObjectUi.Get();
}

void BaseObject::EnableCharacterUi(bool isEnabled) {
    isUiEnabled = isEnabled;
    if (unitObjectUi) unitObjectUi->SetEnableUi(isEnabled);
}

void BaseObject::AddCharacterRenderer(Engine::Renderer* renderer) {
    if (renderer == nullptr) return;
    auto same = [&](const Engine::Ref<Engine::Renderer>& r) { return r.Get() == renderer; };
    if (std::find_if(allCharacterRenderers.begin(), allCharacterRenderers.end(), same) != allCharacterRenderers.end())
        return;
    allCharacterRenderers.emplace_back(renderer);
    OnRendererChanged.Raise(renderer, true);
}

void BaseObject::RemoveCharacterRenderer(Engine::Renderer* renderer) {
    // A null argument matches nothing; without the test it could match an entry whose renderer has
    // been destroyed.
    auto same = [&](const Engine::Ref<Engine::Renderer>& r) { return renderer != nullptr && r.Get() == renderer; };
    auto it = std::find_if(allCharacterRenderers.begin(), allCharacterRenderers.end(), same);
    if (it == allCharacterRenderers.end()) return;
    allCharacterRenderers.erase(it);
    OnRendererChanged.Raise(renderer, false);
}

Engine::Transform* BaseObject::TargetHintPoint() {
    if (!GetTargetHintPointPosition) return targetHintPoint ? targetHintPoint.Get() : Transform();
    // The provider first: it may make the point it aims.
    const glm::vec3 position = GetTargetHintPointPosition();
    // Every call moves and returns the same point, so a caller that needs the position later must
    // copy it.
    Engine::Transform* point = targetHintPoint.Get();
    if (point == nullptr) {
        if (!createdHintPoint_) {
            auto* created = Engine::GameObject::Create("TargetHintPoint");
            created->transform()->SetParent(Transform(), false);
            createdHintPoint_ = created->transform();
        }
        point = createdHintPoint_.Get();
    }
    point->SetPosition(position);
    return point;
}

IDamageBlocker* BaseObject::DamageBlocker() const {
    ObjectModel::BaseComponent* component = damageBlockComponentIfClothesEnabled.Get();
    if (component == nullptr) return nullptr;
    // The cast is repeated only when a different component is assigned. A failed cast is
    // remembered too, as null.
    if (damageBlockComponentIfClothesEnabled.RawLife() != blockerSource_.RawLife()) {
        blockerSource_ = damageBlockComponentIfClothesEnabled;
        blocker_ = dynamic_cast<IDamageBlocker*>(component);
    }
    return blocker_;
}

}  // namespace Units
