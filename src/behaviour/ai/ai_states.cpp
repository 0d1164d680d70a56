/*
 * Carries out the steps of a scripted AI routine: a state is entered, acts on its unit at once or
 * over later frames, and reports its end through BaseState::Exit. Longer states stay alive by an
 * event subscription, a delayed call or a place in the update loop, and drop these before they
 * report the end. That order matters, because the report can enter the next state before it
 * returns, and a routine may repeat the same object. One-shot states do their work inside Enter
 * and end there, also when the unit or component they need is absent, so that the routine goes on.
 */
#include "behaviour/ai/ai_states.hpp"

#include <glm/geometric.hpp>

#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "behaviour/ai/nearest_unit_activator.hpp"
#include "behaviour/ai/vector_divide.hpp"
#include "behaviour/model/i_ai_scene_event.hpp"
#include "combat/attacks/damage_over_time_zone_collider.hpp"
#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "core/model/common_objects_data.hpp"
#include "core/update/update_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/pool/object_pool.hpp"
#include "ui/animations/base_animation.hpp"
#include "units/animation_unit_component.hpp"
#include "units/base_unit.hpp"

namespace Behaviour {

namespace {

// Vectors no longer than this count as having no direction, which keeps the normalising divisions
// away from zero.
constexpr float kMinLength = 1e-5f;

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > kMinLength ? v / length : glm::vec3(0.0f);
}

// The transform that faces where the unit looks: its rotation transform
// when it turns one (a unit whose root stays put), else its own.
Engine::Transform* FacingTransform(Units::BaseObject& unit) {
    if (auto* moving = dynamic_cast<Units::BaseUnit*>(&unit))
        if (Engine::Transform* rotation = moving->RotationTransform()) return rotation;
    return unit.Transform();
}

// Gives log messages a name even without a unit or a scene object: "none" for a null unit, the
// unit key when there is no game object.
std::string UnitNameOf(const Units::BaseObject* unit) {
    if (unit == nullptr) return "none";
    const Engine::GameObject* object = unit->gameObject();
    return Engine::Log::Printable(object != nullptr ? object->name() : unit->UnitKey());
}

}  // namespace

// ---- AttackState

AttackState::~AttackState() { Release(); }

// Fires are counted by the weapon's reports, not by the requests. With attackCount 3, the first
// two reports leave 2 and 1 and each schedules another request; the third leaves 0 and ends the
// state.
void AttackState::Enter() {
    isRunning = true;
    currentFireCount = info.attackCount;
    Units::BaseObject* owner = unit.Get();
    weapon = owner != nullptr ? dynamic_cast<Combat::Weapon*>(owner->CurrentWeapon()) : nullptr;
    // A unit without a weapon, or whose current weapon is no Combat::Weapon, ends the state before
    // anything is subscribed.
    if (!weapon) {
        Exit();
        return;
    }
    auto* attack = dynamic_cast<Combat::BaseAttackComponent*>(weapon->AttackComponent());
    fireDelayLength = attack != nullptr ? attack->RandomizedFireDelay() : 0.0f;
    // Subscribed before the first request, since ForceFire may report its fire before it returns
    // and that report must be counted.
    weapon->OnFired.Add(this, &AttackState::OnWeaponFired);
    weapon->ForceFire();
    // The fire may have been reported at once and ended the state.
    if (!isRunning) return;
    // With attackCount 0 or less there is nothing to wait for, so the state ends after the single
    // request above.
    if (currentFireCount < 1) Exit();
}

void AttackState::OnWeaponFired(Combat::Weapon* firedWeapon) {
    (void)firedWeapon;
    if (!isRunning) return;
    --currentFireCount;
    if (currentFireCount < 1) {
        Exit();
        return;
    }
    // A report that arrives during a wait also counts, and restarts the wait, so no two requests
    // are pending together.
    if (fireDelay) fireDelay->Kill();
    fireDelay = DelayedCall(fireDelayLength, [this] {
        // Dropped before firing: the fire may be reported inside ForceFire, and that report stores
        // a new wait in the same field, which a later reset would lose.
        fireDelay.reset();
        if (Combat::Weapon* held = weapon.Get()) held->ForceFire();
    });
    auto* attack = weapon ? dynamic_cast<Combat::BaseAttackComponent*>(weapon->AttackComponent()) : nullptr;
    fireDelay->SetLink(attack != nullptr ? attack->gameObject() : weapon->gameObject());
}

// Shared clean-up of Exit, Stop and the destructor; it may run repeatedly, since each part is
// checked first. The handler is removed while the weapon reference is still set, as clearing it
// first would leave the subscription behind.
void AttackState::Release() {
    if (Combat::Weapon* held = weapon.Get()) held->OnFired.Remove(this, &AttackState::OnWeaponFired);
    weapon = nullptr;
    if (fireDelay) fireDelay->Kill();
    fireDelay.reset();
    isRunning = false;
}

// Releases first because BaseState::Exit may enter this same object again; releasing afterwards
// would tear down the new run.
void AttackState::Exit() {
    Release();
    BaseState::Exit();
}

void AttackState::Stop() { Release(); }

// ---- RunTowardsNearUnitState

RunTowardsNearUnitState::~RunTowardsNearUnitState() { Stop(); }

// Looks up the moving unit once for all later entries. Clone copies the unit but not this cast, so
// a cloned state has to be initialised before it can charge.
void RunTowardsNearUnitState::Initialize(const Engine::Ref<Units::BaseObject>& owner,
                                         Core::PausedDelayedCallsManager* delayedCalls) {
    BaseState::Initialize(owner, delayedCalls);
    baseUnit = dynamic_cast<Units::BaseUnit*>(owner.Get());
    reportedNotUnit = false;
}

// Only fixes the charge point and registers for updates; speed, damage zone and movement wait for
// Start in the first update. Exits taken before isRunning is set leave Stop nothing to undo.
void RunTowardsNearUnitState::Enter() {
    addSpeed = 0.0f;
    Units::BaseObject* owner = unit.Get();
    if (!baseUnit) {
        if (!reportedNotUnit) {
            reportedNotUnit = true;
            Engine::Log::Error("RunTowardsNearUnitState: the unit " + UnitNameOf(owner) +
                               " is no moving unit; the charge is skipped");
        }
        Exit();
        return;
    }
    Units::BaseObject* target = owner->TargetUnit();
    if (target == nullptr) {
        Exit();
        return;
    }
    const glm::vec3 position = owner->TransformPosition();
    glm::vec3 targetPosition = target->TransformPosition();
    // The target is brought to the runner's height, so that the charge runs level and height does
    // not count in the distance.
    targetPosition.y = position.y;
    const glm::vec3 offset = targetPosition - position;
    const float distance = glm::length(offset);
    const glm::vec3 direction = distance > kMinLength ? offset / distance : glm::vec3(0.0f);
    // With a range of 4 to 10, a target 3 away gives a run of 4 and a target 7 away a run of 10.
    // Both end beyond the target.
    const float runLength = distance < info.minMaxDistanceToRun.minValue ? info.minMaxDistanceToRun.minValue
                                                                         : info.minMaxDistanceToRun.maxValue;
    const glm::vec3 run = direction * runLength;
    targetPoint = position + run;
    // Also catches a target at the runner's own spot, where the direction is zero and so is the
    // run.
    if (glm::length(run) <= STOP_MAGNITUDE) {
        Exit();
        return;
    }
    isInitialized = false;
    isRunning = true;
    // The cast picks the IUpdate base of an object with several bases; the removal in Stop uses
    // the same cast, so both pass the same pointer.
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
}

// Runs once per charge, from the first update. The damage zone is optional: without a template or
// a spawned zone the unit still charges.
void RunTowardsNearUnitState::Start() {
    isInitialized = true;
    Units::BaseUnit* runner = baseUnit.Get();
    // The added amount is kept, not the old value, so Stop can subtract it and preserve changes
    // others made meanwhile. A multiplier of 2 with info.speedMultiplier 0.5 adds 1 and gives 3.
    addSpeed = runner->CurrentSpeedMultiplier * info.speedMultiplier;
    runner->CurrentSpeedMultiplier += addSpeed;
    const Core::AiBehaviourCommonData& common = Core::CommonObjectsData::AiBehaviourCommonData();
    if (Combat::DamageOverTimeZoneCollider* zoneTemplate = common.damageOverTimeZoneTemplate.Get()) {
        damageOverTimeZone = Engine::ObjectPool::Spawn(zoneTemplate, FacingTransform(*runner));
        if (Combat::DamageOverTimeZoneCollider* zone = damageOverTimeZone.Get()) {
            zone->SetDelayToTakeDamage(info.delayToTakeDamage);
            zone->SetDamage(info.damage);
            zone->EnableDamage();
        }
    }
    runner->TrySetTargetMoveDirection(NormalizedOrZero(targetPoint - runner->TransformPosition()));
}

void RunTowardsNearUnitState::CustomUpdate(float deltaTime) {
    (void)deltaTime;
    Units::BaseUnit* runner = baseUnit.Get();
    // The unit is gone: clean up without reporting an end, so no next state is entered for it.
    if (runner == nullptr) {
        Stop();
        return;
    }
    if (!isInitialized) Start();
    const glm::vec3 ahead = targetPoint - runner->TransformPosition();
    Engine::RaycastHit hit;
    Engine::Transform* facing = FacingTransform(*runner);
    // The offset is not normalised, so the dot product is the distance left along the facing
    // direction. A point 5 away straight ahead gives 5; one directly to the side gives 0 and ends
    // the charge.
    if (glm::dot(ahead, facing->forward()) <= STOP_DIRECTIONALITY ||
        info.sphereCastInfo.RaycastToObstacle(*facing, hit, Engine::QueryTriggerInteraction::Ignore)) {
        Exit();
        return;
    }
    // Aimed anew from the current position, so a runner pushed off its line still heads for the
    // fixed charge point.
    runner->TrySetTargetMoveDirection(NormalizedOrZero(ahead));
}

void RunTowardsNearUnitState::Exit() {
    Stop();
    BaseState::Exit();
}

// Undoes what Enter and Start did, without reporting an end. The isRunning test makes repeated
// calls harmless, such as the destructor after Exit, and keeps the speed from being lowered twice.
void RunTowardsNearUnitState::Stop() {
    if (!isRunning) return;
    isRunning = false;
    // States can be destroyed after the update manager, so its existence is checked before
    // unregistering.
    if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
    if (Units::BaseUnit* runner = baseUnit.Get()) {
        // If the charge was stopped before its first update, addSpeed is still 0 and this changes
        // nothing.
        runner->CurrentSpeedMultiplier -= addSpeed;
        runner->TrySetTargetMoveDirection(glm::vec3(0.0f));
    }
    addSpeed = 0.0f;
    if (Combat::DamageOverTimeZoneCollider* zone = damageOverTimeZone.Get()) {
        zone->DisableDamage();
        Engine::ObjectPool::Despawn(zone);
    }
    damageOverTimeZone = nullptr;
}

// ---- GoToRandomPosition

GoToRandomPosition::~GoToRandomPosition() { Leave(); }

void GoToRandomPosition::Enter() {
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // The getter fills targetPosition directly; the rotation is required by the call but not used
    // by the walk.
    if (!info.randomPositionGetter || !info.randomPositionGetter->TryGetPosition(targetPosition, rotation) || !unit) {
        Exit();
        return;
    }
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    isRegistered = true;
}

void GoToRandomPosition::CustomUpdate(float deltaTime) {
    (void)deltaTime;
    Units::BaseObject* owner = LiveUnit();
    if (owner == nullptr) {
        Leave();
        return;
    }
    // While something is aimed at, the walk is suspended, not ended: the direction is left alone
    // and arrival is not tested. It resumes towards the same position.
    if (owner->NearestUnitToAim() != nullptr) return;
    const glm::vec3 offset = targetPosition - owner->TransformPosition();
    const float distance = glm::length(offset);
    if (distance >= STOP_DISTANCE) {
        // The distance is at least STOP_DISTANCE here, so the division is sound: an offset of (3,
        // 0, 4) has length 5 and gives (0.6, 0, 0.8).
        owner->TrySetTargetMoveDirection(DividedBy(offset, distance));
        return;
    }
    // Halted before Exit, because the next state may set its own move direction inside that call.
    owner->TrySetTargetMoveDirection(glm::vec3(0.0f));
    Exit();
}

// The flag pairs one removal with one registration, so Exit, Stop and the destructor can all call
// this in any order.
void GoToRandomPosition::Leave() {
    if (!isRegistered) return;
    isRegistered = false;
    if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void GoToRandomPosition::Exit() {
    Leave();
    BaseState::Exit();
}

void GoToRandomPosition::Stop() { Leave(); }

// ---- DelayState

DelayState::~DelayState() { Stop(); }

void DelayState::Enter() {
    // Entering again replaces a wait still running, so an older call cannot end the new one early.
    if (tween) tween->Kill();
    tween = DelayedCall(info.delay, [this] {
        // Cleared before Exit, which may enter this object again and store a new wait here.
        tween.reset();
        Exit();
    });
    if (Units::BaseObject* owner = unit.Get()) tween->SetLink(owner->gameObject());
}

void DelayState::Stop() {
    if (tween) tween->Kill();
    tween.reset();
}

// ---- WaitUntilAttackState

WaitUntilAttackState::~WaitUntilAttackState() { Unsubscribe(); }

void WaitUntilAttackState::Enter() {
    // Drops handlers left from an earlier entry, so that one attack is not handled twice.
    Unsubscribe();
    baseUnit = dynamic_cast<Units::BaseUnit*>(unit.Get());
    Units::BaseUnit* owner = baseUnit.Get();
    if (owner == nullptr) {
        Exit();
        return;
    }
    if (info.waitType == WaitType::StartAttack) {
        // A listed attack already under way counts as the awaited start, as its start event has
        // passed.
        if (owner->IsAttacking && info.IsListed(owner->CurrentAttackType)) {
            Stop();
            return;
        }
        owner->OnAttackStarted.Add(this, &WaitUntilAttackState::OnAttack);
        return;
    }
    if (info.shouldWaitOnlyIfAttackStarted && owner->IsAttacking) {
        Stop();
        return;
    }
    owner->OnAttackEnded.Add(this, &WaitUntilAttackState::OnAttack);
}

// Serves both events, though an entry subscribes to at most one. Unlisted types leave the
// subscription in place and the wait goes on.
void WaitUntilAttackState::OnAttack(Units::AnimationAttackType type) {
    if (info.IsListed(type)) Stop();
}

// Removes the handler from both events, since which one was chosen is not recorded. The destructor
// calls this instead of Stop, so destruction does not report an end.
void WaitUntilAttackState::Unsubscribe() {
    if (Units::BaseUnit* owner = baseUnit.Get()) {
        owner->OnAttackStarted.Remove(this, &WaitUntilAttackState::OnAttack);
        owner->OnAttackEnded.Remove(this, &WaitUntilAttackState::OnAttack);
    }
}

// Unsubscribing needs baseUnit, so it is cleared afterwards; and it is cleared before Exit, which
// may enter this object again and set it anew.
void WaitUntilAttackState::Stop() {
    Unsubscribe();
    baseUnit = nullptr;
    Exit();
}

// ---- ChangeUnitSettingsState

void ChangeUnitSettingsState::Enter() {
    Units::BaseObject* owner = unit.Get();
    if (owner == nullptr) {
        Exit();
        return;
    }
    // The fire detectors of the unit (its nearest-unit finder's fire
    // activator lies on a child of the unit).
    std::vector<NearestUnitActivator*> activators;
    owner->gameObject()->GetComponentsInChildren<NearestUnitActivator>(activators, true);
    Units::AnimationUnitComponent* animation = owner->GetAnimationUnitComponent();
    if (animation == nullptr) animation = owner->GetUnitComponent<Units::AnimationUnitComponent>();
    auto* navMesh = owner->GetUnitComponent<MoveByNavMeshComponent>();
    // The unit's own address is the key for blocking and unblocking, so a later state on the same
    // unit can lift what an earlier one blocked.
    const void* blocker = owner;
    if (info.isEnableAttack) {
        for (NearestUnitActivator* activator : activators)
            if (activator->shouldFight) activator->Unblock(blocker);
        if (animation != nullptr) animation->UnblockFightState(blocker);
        owner->CanAttack = true;
    } else {
        for (NearestUnitActivator* activator : activators)
            if (activator->shouldFight) activator->Block(blocker);
        if (animation != nullptr) animation->BlockFightState(blocker);
        owner->CanAttack = false;
    }
    // Applied whether attacks are enabled or disabled. Nothing here is undone when the state ends
    // or is stopped; another state has to set the opposite.
    if (navMesh != nullptr) navMesh->SetIsLocked(info.shouldLockNavMeshMovement);
    owner->LockRotation(info.isLockRotation, blocker, false);
    owner->SetTargetMoveDirection(glm::vec3(0.0f));
    Exit();
}

// ---- ChangeUnitState

void ChangeUnitState::Enter() {
    if (Units::BaseObject* owner = unit.Get()) {
        Units::AnimationUnitComponent* animation = owner->GetAnimationUnitComponent();
        if (animation == nullptr) animation = owner->GetUnitComponent<Units::AnimationUnitComponent>();
        if (animation != nullptr) info.changeAnimationStateInfo.ProcessChange(animation);
    }
    Exit();
}

// ---- ShowDirectionToHit

namespace {

// The arrow's length: the horizontal distance to the cast's hit, or to the
// end of the cast in the open.
void AdjustLength(RunDirection& arrow, const Engine::Transform& caster, const Core::SphereCastInfo& cast) {
    Engine::Transform* lengthObject = arrow.DistanceChangeObject().Get();
    if (lengthObject == nullptr) return;
    const glm::vec3 position = caster.position();
    Engine::RaycastHit hit;
    const glm::vec3 end = cast.RaycastToObstacle(caster, hit, Engine::QueryTriggerInteraction::Ignore)
                              ? hit.point
                              : position + caster.forward() * cast.raycastDistance;
    glm::vec3 scale = lengthObject->localScale();
    // Height is left out: a caster at the origin and a hit at (3, 1, 4) give a length of 5. The
    // other two scale axes keep their values.
    scale.z = glm::length(glm::vec2(end.x - position.x, end.z - position.z));
    lengthObject->SetLocalScale(scale);
}

// Returns the arrow to its pool once the last hide animation has finished, or at once when it has
// none, as no callback would then come.
void HideAndReturn(const Engine::Ref<RunDirection>& arrowRef) {
    RunDirection* arrow = arrowRef.Get();
    if (arrow == nullptr) return;
    std::vector<UI::BaseAnimation*> animations;
    for (const Engine::Ref<UI::BaseAnimation>& animation : arrow->ShowHideAnimations())
        if (animation) animations.push_back(animation.Get());
    if (animations.empty()) {
        Engine::ObjectPool::Despawn(arrow);
        return;
    }
    // The callbacks share this counter, which holds the number of non-null animations. With two,
    // the first to finish leaves 1 and returns; the second leaves 0 and despawns the arrow.
    auto pending = std::make_shared<int>(static_cast<int>(animations.size()));
    for (UI::BaseAnimation* animation : animations)
        animation->Hide(false, [arrowRef, pending] {
            if (--*pending > 0) return;
            if (RunDirection* hidden = arrowRef.Get()) Engine::ObjectPool::Despawn(hidden);
        });
}

}  // namespace

// The delayed call captures references and a copy of the cast settings, not this state, so the
// arrow keeps working after the state has ended or been destroyed.
void ShowDirectionToHit::Enter() {
    Units::BaseObject* owner = unit.Get();
    RunDirection* arrowTemplate = Core::CommonObjectsData::AiBehaviourCommonData().runDirectionTemplate.Get();
    RunDirection* arrow = owner != nullptr && arrowTemplate != nullptr
                              ? Engine::ObjectPool::Spawn(arrowTemplate, FacingTransform(*owner))
                              : nullptr;
    runDirection = arrow;
    if (arrow != nullptr) {
        for (const Engine::Ref<UI::BaseAnimation>& animation : arrow->ShowHideAnimations())
            if (UI::BaseAnimation* shown = animation.Get()) shown->Show();
        Engine::Ref<RunDirection> arrowRef(arrow);
        Engine::Ref<Engine::Transform> caster(FacingTransform(*owner));
        const Core::SphereCastInfo cast = info.sphereCastInfo;
        // Sized once here, so the arrow does not show the length of its last use until the first
        // tween update.
        AdjustLength(*arrow, *caster, cast);
        Engine::TweenPtr hide = DelayedCall(info.delayToHide, [arrowRef] { HideAndReturn(arrowRef); });
        hide->SetLink(owner->gameObject());
        hide->OnUpdate([arrowRef, caster, cast] {
            if (arrowRef && caster) AdjustLength(*arrowRef.Get(), *caster.Get(), cast);
        });
    }
    Exit();
}

// ---- CallSceneEventState

void CallSceneEventState::Enter() {
    // An unset event is passed over silently, while a component of the wrong kind is logged; both
    // still reach Exit, so the routine is not held up.
    if (Engine::Behaviour* component = info.sceneEvent.Get()) {
        if (auto* sceneEvent = dynamic_cast<IAiSceneEvent*>(component))
            sceneEvent->Invoke();
        else
            Engine::Log::Error("CallSceneEventState: the scene event of " + UnitNameOf(unit.Get()) +
                               " is no AI scene event");
    }
    Exit();
}

// ---- ForceCompleteWeaponRecharge

void ForceCompleteWeaponRecharge::Enter() {
    if (auto* owner = dynamic_cast<Units::BaseUnit*>(unit.Get()))
        if (auto* attack = dynamic_cast<Combat::BaseAttackComponent*>(owner->AttackComponent()))
            attack->CompleteFireDelay();
    Exit();
}

// Written out because this state has no info and so does not inherit CloneAs.
std::shared_ptr<BaseState> ForceCompleteWeaponRecharge::Clone() const {
    auto copy = std::make_shared<ForceCompleteWeaponRecharge>();
    copy->unit = unit;
    copy->pausedDelayedCallsManager = pausedDelayedCallsManager;
    return copy;
}

}  // namespace Behaviour
