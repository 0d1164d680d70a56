/*
 * Implements how the parts feed and follow their zone. Collider contacts change the zone's
 * near-unit list, and the events raised from that drive animators, effects and the look target.
 * The damage part raises Attack itself and reads the list to hold back its cycle. Each part keeps
 * a subscribed flag, so a repeated Initialize adds no second handler and Dispose removes handlers
 * once. The base Initialize comes first because later callbacks reach the zone through
 * AttachedObject.
 */
#include "level_objects/zones/zone_components.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/animation/animator.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/base_object.hpp"

namespace LevelObjects {

// ---- trigger

void TriggerZoneComponent::Initialize(Zone* zone) {
    ZoneComponent::Initialize(zone);
    FyrnCommon::Colliders::TriggerEventsTracker* tracker = triggerEventsTracker.Get();
    if (tracker == nullptr) return;
    Engine::GameObject* object = tracker->gameObject();
    // The flag guards only the subscription; the switch off and on runs at each Initialize that
    // has a tracker. Units reported again by it do no harm, since the zone ignores those already
    // listed.
    object->SetActive(false);
    if (!subscribed) {
        tracker->OnEnter.Add(this, &TriggerZoneComponent::OnEnter);
        tracker->OnExit.Add(this, &TriggerZoneComponent::OnExit);
        subscribed = true;
    }
    object->SetActive(true);
}

void TriggerZoneComponent::Dispose() {
    if (!subscribed) return;
    subscribed = false;
    // The tracker may have been destroyed before this component, in which case there is nothing
    // left to unsubscribe from.
    if (FyrnCommon::Colliders::TriggerEventsTracker* tracker = triggerEventsTracker.Get()) {
        tracker->OnEnter.Remove(this, &TriggerZoneComponent::OnEnter);
        tracker->OnExit.Remove(this, &TriggerZoneComponent::OnExit);
    }
}

// Looks for the unit on the collider's own object first and on the rigidbody's object second,
// which covers child colliders of a compound body. The type test removes the mask's flags and
// wants nothing left: with a mask of A and B, a unit of type A passes, while one of type A and C
// leaves C and is refused.
Units::BaseObject* TriggerZoneComponent::UnitOf(Engine::Collider* other) const {
    if (other == nullptr) return nullptr;
    Units::BaseObject* unit = other->gameObject()->GetComponent<Units::BaseObject>();
    if (unit == nullptr)
        if (Engine::Rigidbody* body = other->attachedRigidbody())
            unit = body->gameObject()->GetComponent<Units::BaseObject>();
    if (unit == nullptr) return nullptr;
    if (Units::WithoutFlags(unit->unitType, unitTypeMask) != Units::UnitType::None) return nullptr;
    return unit;
}

void TriggerZoneComponent::OnEnter(Engine::Collider*, Engine::Collider* other) {
    Zone* zone = AttachedObject();
    Units::BaseObject* unit = UnitOf(other);
    if (zone != nullptr && unit != nullptr) zone->AddNearestObject(unit);
}

void TriggerZoneComponent::OnExit(Engine::Collider*, Engine::Collider* other) {
    Zone* zone = AttachedObject();
    Units::BaseObject* unit = UnitOf(other);
    if (zone != nullptr && unit != nullptr) zone->RemoveNearestObject(unit);
}

// ---- damage

void DamageZoneComponent::Initialize(Zone* zone) {
    ZoneComponent::Initialize(zone);
    // Hits are followed whether or not the periodic cycle is used, so this stands before the early
    // return below.
    if (Combat::DamageOverTimeZoneCollider* damage = damageOverTimeZone.Get(); damage != nullptr && !subscribed) {
        damage->OnDamaged.Add(this, &DamageZoneComponent::OnDamaged);
        subscribed = true;
    }
    if (!shouldActivateDamageZoneInPeriod) return;
    // Ends a cycle left from an earlier Initialize; two of them would switch the same collider
    // against each other.
    StopCycle();
    // The cycle works on these copies, so changing the public delays later has no effect until the
    // next Initialize.
    firstDelay = firstDelayToSetAttackState.RandomValue(false);
    activationDelay = delayToActivateZone;
    deactivationDelay = delayToDeactivateZone;
    attackDelay = delayToSetAttackState;
    activationRoutine = Cycle();
    if (!activationRoutine.IsDone()) AddRoutine(activationRoutine.State());
}

void DamageZoneComponent::Dispose() {
    if (subscribed) {
        subscribed = false;
        if (Combat::DamageOverTimeZoneCollider* damage = damageOverTimeZone.Get())
            damage->OnDamaged.Remove(this, &DamageZoneComponent::OnDamaged);
    }
    StopCycle();
}

// The cycle's loop has no exit, so cancelling is what ends it. The handle then goes back to a
// default task, as it was before any cycle.
void DamageZoneComponent::StopCycle() {
    activationRoutine.Cancel();
    activationRoutine = Engine::Task<>();
}

// Raises the zone's event directly, which does the same as SetAction; animations and effects
// answer it through their own subscriptions.
void DamageZoneComponent::OnDamaged() {
    if (!shouldSetAttackActionOnDamage) return;
    if (Zone* zone = AttachedObject()) zone->OnZoneActionChanged.Raise(ZoneAction::Attack);
}

void DamageZoneComponent::SetDamage(bool isOn) {
    Combat::DamageOverTimeZoneCollider* damage = damageOverTimeZone.Get();
    if (damage == nullptr) return;
    if (isOn)
        damage->EnableDamage();
    else
        damage->DisableDamage();
}

// Without a zone, or with the option off, there is no wait and the cycle runs on time alone.
bool DamageZoneComponent::MustWaitForUnit() const {
    const Zone* zone = AttachedObject();
    return shouldActivateZoneNearPlayer && zone != nullptr && !zone->IsAnyUnitNear();
}

Engine::Task<> DamageZoneComponent::Cycle() {
    // The waits for a unit are written in place: a routine of their own
    // would cost a frame on the heap at every round.
    SetDamage(false);
    while (MustWaitForUnit()) co_await Engine::NextFrame();
    co_await Engine::Delay(firstDelay);
    // With delays of 2 (first), 1 (activation), 3 (deactivation) and 4 (attack) seconds and no
    // waiting for units, Attack is raised at 2, damage is on from 3 to 6, and the next Attack
    // comes at 10. Units are checked only before the first delay and after damage goes off, so a
    // round that has begun runs through even if the last unit leaves.
    while (true) {
        if (shouldSetAttackActionOnDamageZoneActive)
            if (Zone* zone = AttachedObject()) zone->OnZoneActionChanged.Raise(ZoneAction::Attack);
        co_await Engine::Delay(activationDelay);
        SetDamage(true);
        co_await Engine::Delay(deactivationDelay);
        SetDamage(false);
        while (MustWaitForUnit()) co_await Engine::NextFrame();
        co_await Engine::Delay(attackDelay);
    }
}

// ---- animation

const int AnimationZoneComponent::StateHashKey = Engine::Animator::StringToHash(STATE_KEY);
const int AnimationZoneComponent::ActionHashKey = Engine::Animator::StringToHash(ACTION_KEY);
const int AnimationZoneComponent::ActionTriggerHashKey = Engine::Animator::StringToHash(ACTION_TRIGGER_KEY);

void AnimationZoneComponent::Initialize(Zone* zone) {
    ZoneComponent::Initialize(zone);
    if (zone == nullptr || subscribed) return;
    zone->OnZoneStateChanged.Add(this, &AnimationZoneComponent::OnStateChanged);
    zone->OnZoneActionChanged.Add(this, &AnimationZoneComponent::OnActionChanged);
    subscribed = true;
}

void AnimationZoneComponent::Execute() {
    Zone* zone = AttachedObject();
    // Defaults go to every animator present; shouldChangeActionRuntime filters only the later
    // state and action events.
    for (const ZoneAnimationInfo& info : animationInfos) {
        Engine::Animator* animator = info.animator.Get();
        if (animator == nullptr) continue;
        const int state = static_cast<int>(info.defaultZoneState);
        if (info.defaultStateDelay <= 0.0f) {
            animator->SetInteger(StateHashKey, state);
            continue;
        }
        // The delayed call holds a Ref instead of the raw pointer, because the animator may be
        // destroyed before the delay ends.
        Engine::Ref<Engine::Animator> target(animator);
        Engine::TweenPtr call = Engine::Tweens::DelayedCall(
            info.defaultStateDelay,
            [target, state] {
                if (Engine::Animator* a = target.Get()) a->SetInteger(StateHashKey, state);
            },
            true);
        if (zone != nullptr) call->SetLink(zone->gameObject());
        // Kept so that Dispose can kill calls still pending.
        defaultStateCalls.push_back(std::move(call));
    }
}

void AnimationZoneComponent::Dispose() {
    // Done before the subscribed check, since Execute can queue calls even when Initialize had no
    // zone to subscribe to.
    for (Engine::TweenPtr& call : defaultStateCalls)
        if (call) call->Kill();
    defaultStateCalls.clear();
    if (!subscribed) return;
    subscribed = false;
    if (Zone* zone = AttachedObject()) {
        zone->OnZoneStateChanged.Remove(this, &AnimationZoneComponent::OnStateChanged);
        zone->OnZoneActionChanged.Remove(this, &AnimationZoneComponent::OnActionChanged);
    }
}

void AnimationZoneComponent::OnStateChanged(ZoneState state) {
    for (const ZoneAnimationInfo& info : animationInfos)
        if (info.shouldChangeActionRuntime)
            if (Engine::Animator* animator = info.animator.Get())
                animator->SetInteger(StateHashKey, static_cast<int>(state));
}

void AnimationZoneComponent::OnActionChanged(ZoneAction action) {
    for (const ZoneAnimationInfo& info : animationInfos) {
        if (!info.shouldChangeActionRuntime) continue;
        if (Engine::Animator* animator = info.animator.Get()) {
            // The integer is set before the trigger, so a transition fired by the trigger already
            // sees the new action.
            animator->SetInteger(ActionHashKey, static_cast<int>(action));
            animator->SetTrigger(ActionTriggerHashKey);
        }
    }
}

// ---- effects

void EffectsZoneComponent::Initialize(Zone* zone) {
    ZoneComponent::Initialize(zone);
    if (zone == nullptr || subscribed) return;
    zone->OnZoneStateChanged.Add(this, &EffectsZoneComponent::OnStateChanged);
    zone->OnZoneActionChanged.Add(this, &EffectsZoneComponent::OnActionChanged);
    subscribed = true;
}

void EffectsZoneComponent::Execute() {
    // Plays directly, without a state event: the zone's own state stays as it is and no other
    // effects are stopped.
    if (shouldPlayEffectsOnStart) PlayStateEffects(defaultEffectsState);
}

void EffectsZoneComponent::Dispose() {
    if (!subscribed) return;
    subscribed = false;
    if (Zone* zone = AttachedObject()) {
        zone->OnZoneStateChanged.Remove(this, &EffectsZoneComponent::OnStateChanged);
        zone->OnZoneActionChanged.Remove(this, &EffectsZoneComponent::OnActionChanged);
    }
}

// Uses find, not operator[], because an inserted empty entry would make PlayStateEffects believe
// the state's effects had been made. The shared empty vector gives unknown states something to
// return by reference.
const std::vector<Engine::Ref<UI::EffectHandler>>& EffectsZoneComponent::HandlersOf(ZoneState state) {
    static const std::vector<Engine::Ref<UI::EffectHandler>> none;
    auto it = stateEffectHandlers.find(state);
    return it != stateEffectHandlers.end() ? it->second : none;
}

void EffectsZoneComponent::OnStateChanged(ZoneState state) {
    for (auto& [kept, handlers] : stateEffectHandlers) {
        // The same state can be raised again, as when a second unit arrives during Combat; its
        // effects are then replayed without being stopped first.
        if (kept == state) continue;
        for (const Engine::Ref<UI::EffectHandler>& handler : handlers)
            if (UI::EffectHandler* h = handler.Get()) h->StopEffect();
    }
    PlayStateEffects(state);
}

void EffectsZoneComponent::PlayStateEffects(ZoneState state) {
    auto effects = stateEffects.find(state);
    if (effects == stateEffects.end()) return;
    auto kept = stateEffectHandlers.find(state);
    // The presence of the entry, not its content, marks the effects as made. If every creation
    // returned null, an empty list is stored and later plays create nothing.
    if (kept != stateEffectHandlers.end()) {
        for (const Engine::Ref<UI::EffectHandler>& handler : kept->second)
            if (UI::EffectHandler* h = handler.Get()) h->PlayLoopingEffect(true);
        return;
    }
    std::vector<Engine::Ref<UI::EffectHandler>> made;
    for (const UI::EffectGenerationInfo& info : effects->second.infos)
        if (UI::EffectHandler* handler = info.CreateAndPlayEffect()) made.emplace_back(handler);
    stateEffectHandlers.emplace(state, std::move(made));
}

void EffectsZoneComponent::OnActionChanged(ZoneAction action) {
    auto effects = actionEffects.find(action);
    if (effects == actionEffects.end()) return;
    // The returned handlers are not kept, so each action creates its effects anew and this
    // component does not stop them.
    for (const UI::EffectGenerationInfo& info : effects->second.infos) info.CreateAndPlayEffect();
}

// ---- look-at

void LookAtZoneComponent::Initialize(Zone* zone) {
    ZoneComponent::Initialize(zone);
    if (zone == nullptr || subscribed) return;
    zone->OnNewNearestObject.Add(this, &LookAtZoneComponent::OnNewNearestObject);
    subscribed = true;
}

void LookAtZoneComponent::Dispose() {
    if (!subscribed) return;
    subscribed = false;
    if (Zone* zone = AttachedObject()) zone->OnNewNearestObject.Remove(this, &LookAtZoneComponent::OnNewNearestObject);
}

// A null unit, raised when the last one has left, clears the target.
void LookAtZoneComponent::OnNewNearestObject(Units::BaseObject* unit) {
    targetBaseObject = Engine::Ref<Units::BaseObject>(unit);
}

void LookAtZoneComponent::CustomUpdate(float deltaTime) {
    // Read again each frame: a target destroyed without an event also gives null, so the look
    // point stays put and the weights fall.
    Units::BaseObject* target = targetBaseObject.Get();
    if (target != nullptr)
        if (Engine::Transform* look = lookTransform.Get()) {
            // At speed 2 and a frame of 0.1 s, t is 0.2, so a target 5 units away brings the point
            // 1 unit closer. The clamp keeps a long frame from overshooting: a frame of 1 s would
            // give 2 and is cut to 1, which lands on the target.
            const float t = std::clamp(targetFollowSpeed * deltaTime, 0.0f, 1.0f);
            const glm::vec3 from = look->position();
            look->SetPosition(from + (target->Transform()->position() - from) * t);
        }
    const float goal = target != nullptr ? aimTargetWeight : MIN_CONSTRAINT_WEIGTH;
    const float t = std::clamp(aimWeightAcceleration * deltaTime, 0.0f, 1.0f);
    // Moving from 0.5 towards 1 with t at 0.2 gives 0.6, then 0.68: the steps shrink as the goal
    // nears.
    for (const Engine::Ref<Engine::AimConstraint>& entry : aimConstraints)
        if (Engine::AimConstraint* constraint = entry.Get()) constraint->weight += (goal - constraint->weight) * t;
}

}  // namespace LevelObjects
